/*
 * Builds one button for each popup scene with a button picture, and shows its state by choosing a
 * quarter of that picture. `Initialize` creates the buttons hidden, `SetTexture` reveals them, and
 * the other calls find them by scene id, change a flag and redraw. A click on an enabled button
 * asks the player to show its popup.
 */
#include "bookplayer/hud/PopupButtons.h"

#include "bookplayer/Player.h"
#include "bookplayer/model/Project.h"
#include "bookplayer/model/Scene.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/layout/LayoutElement.h"

namespace BookPlayer {

// --- One button ---

void PopupButton::UpdateState() {
  // The setters only store their flags, so this has to follow them. A disabled button keeps to the
  // left column even under a finger; an enabled one that is held and passed shows the rect at
  // (0.5, 0).
  Ref<RawImage> image = GetComponent<RawImage>();
  if (!image) return;
  constexpr float Half = 0.5f;
  // Rows count from the bottom: the upper row is the look before the popup was won.
  image->SetUvRect({hovered && !_disabled ? Half : 0, _passed ? 0 : Half, Half, Half});
  image->SetColor(Color::White.WithAlpha(_disabled ? DisabledAlpha : 1));
}

void PopupButton::OnPointerDown(PointerEvent&) {
  hovered = pressed = true;
  UpdateState();
}

void PopupButton::OnPointerUp(PointerEvent&) {
  hovered = pressed = false;
  UpdateState();
}

void PopupButton::OnPointerEnter(PointerEvent&) {
  // A finger that slides off and back while held shows the pressed look again; `OnPointerExit`
  // leaves `pressed` alone for this.
  hovered = pressed;
  UpdateState();
}

void PopupButton::OnPointerExit(PointerEvent&) {
  hovered = false;
  UpdateState();
}

void PopupButton::OnPointerClick(PointerEvent&) {
  if (!_disabled && player && popup) player->ShowPopup(popup);
}

// --- The bar ---

void PopupButtons::Initialize() {
  // Set even if there is no project, so that the map is then empty rather than absent.
  buttons.emplace();
  if (!player || !player->project) return;
  for (const Ref<Scene>& scene : player->project->scenes) {
    if (!scene || scene->type != Scene::Type::Popup || !scene->data.ContainsKey("popup-button")) {
      continue;
    }
    SceneObject& object = *SceneObject::Create(fmt::format("popup-{}", scene->id), Object());
    object.SetActive(false);
    object.SetLocalScale(Vec3(1));
    object.SetLocalPosition({});
    Ref<RectTransform> rect = object.GetOrAddComponent<RectTransform>();
    rect->SetAnchors(Vec2(0.5f), Vec2(0.5f));
    rect->SetSizeDelta(Vec2(ButtonSize));
    Ref<LayoutElement> layout = object.AddComponent<LayoutElement>();
    // Axis 0 is the width and 1 the height; minimum and preferred are equal, so the layout has no
    // smaller size to fall back to.
    layout->SetMin(0, ButtonSize);
    layout->SetMin(1, ButtonSize);
    layout->SetPreferred(0, ButtonSize);
    layout->SetPreferred(1, ButtonSize);
    object.AddComponent<RawImage>();
    Ref<PopupButton> button = object.AddComponent<PopupButton>();
    button->player = player;
    button->popup = scene;
    (*buttons)[scene->id] = button;
  }
}

void PopupButtons::Unload() {
  // This clears every child of the bar, not just those in the map.
  for (Ref<SceneObject> child : Object().Children()) {
    if (child) child->Destroy();
  }
  buttons.reset();
}

Ref<PopupButton> PopupButtons::Find(int id) const {
  if (!buttons) return nullptr;
  auto found = buttons->find(id);
  return found != buttons->end() ? found->second : nullptr;
}

void PopupButtons::SetTexture(int id, std::shared_ptr<Texture> texture) {
  Ref<PopupButton> button = Find(id);
  if (!button) return;
  button->GetComponent<RawImage>()->SetTexture(texture);
  button->UpdateState();
  // A null texture hides the button again.
  button->Object().SetActive(texture != nullptr);
}

void PopupButtons::ResetAll() {
  if (!buttons) return;
  for (auto& [id, button] : *buttons) {
    if (!button) continue;
    button->SetPassed(false);
    // Each button then stays dimmed and deaf to clicks until `SetEnabled` is called with its id.
    button->SetDisabled(true);
    button->UpdateState();
  }
}

void PopupButtons::SetEnabled(int id) {
  if (Ref<PopupButton> button = Find(id)) {
    button->SetDisabled(false);
    button->UpdateState();
  }
}

void PopupButtons::SetPassed(int id) {
  if (Ref<PopupButton> button = Find(id)) {
    button->SetPassed(true);
    button->UpdateState();
  }
}

}  // namespace BookPlayer
