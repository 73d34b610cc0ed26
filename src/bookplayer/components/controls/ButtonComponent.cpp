/*
 * Draws a button with a usual and a pressed look and carries out its action when clicked. The data
 * is turned into a type, two meshes and their materials; Reset then attaches the pointer listeners
 * and whatever helper a panel needs. Down, Enter, Exit and Up only change the look, while
 * ClickEvent checks that the player is free and calls Perform, which branches on the type. Looks
 * are swapped in SetActive, and for a settings button the same flag also tells that its sounds are
 * off, so presses do not touch it.
 */
#include "bookplayer/components/controls/ButtonComponent.h"

#include "bookplayer/components/reading/UITextComponent.h"

#include "bookplayer/Player.h"
#include "bookplayer/actions/touch/SwipeAction.h"
#include "bookplayer/components/controls/PhysicsRaycaster2D.h"
#include "bookplayer/components/reading/KaraokeComponent.h"
#include "bookplayer/host/PlayerStoreBinding.h"
#include "bookplayer/hud/PanelMovement.h"
#include "bookplayer/hud/PanelToggle.h"
#include "bookplayer/model/Node.h"
#include "bookplayer/model/Project.h"
#include "bookplayer/model/Scene.h"
#include "bookplayer/resources/AssetsManager.h"
#include "bookplayer/resources/AudioManager.h"
#include "bookplayer/resources/MaterialPool.h"
#include "ui/tween/TweenUI.h"

namespace BookPlayer {
namespace {

const ComponentKind<ButtonComponent> kind("button", &BaseBehaviour::buttonComponent);

using Type = ButtonComponent::Type;

// An unknown or missing name gives None: such a button still reacts to touch, but Perform does
// nothing for it.
Type TypeOf(const Value& name) {
  return Choose(name,
                {{"EXIT", Type::Exit},
                 {"CONTENTS", Type::Contents},
                 {"SETTINGS", Type::Settings},
                 {"MAIN_MENU", Type::MainMenu},
                 {"READ_TO_ME", Type::ReadToMe},
                 {"READ_MYSELF", Type::ReadMyself},
                 {"PREV", Type::Previous},
                 {"NEXT", Type::Next},
                 {"URL", Type::Url},
                 {"PANEL", Type::Panel},
                 {"TOGGLE_PANEL", Type::TogglePanel},
                 {"SWIPE_LEFT", Type::SwipeLeft},
                 {"SWIPE_RIGHT", Type::SwipeRight},
                 {"POPUP_COMPLETE", Type::PopupComplete},
                 {"POPUP_CLOSE", Type::PopupClose},
                 {"RATE", Type::Rate},
                 {"SOCIAL", Type::Social},
                 {"UI_TEXT_EXPAND", Type::UITextExpand},
                 {"UI_TEXT_COLLAPSE", Type::UITextCollapse},
                 {"UI_TEXT_FONT_P", Type::UITextSizePlus},
                 {"UI_TEXT_FONT_M", Type::UITextSizeMinus}},
                Type::None);
}

}  // namespace

// --- Building ---

void ButtonComponent::Initialize(Hashtable data) {
  MeshComponent::Initialize(data);
  for (const Value& tag : ListOf(data["tags"])) tags.push_back(tag.Or(std::string()));
  linkedPanelIds = ItemsOf<int>(data["linked_panels"]);
  // Any number other than 0 counts as 1, which Reset turns into a panel moving from the centre.
  fadeType = data.Get("fade_type", 0) == 0 ? 0 : 1;
  Vec2 offset = data.Get("movement", Vec2(0));
  movement = {offset, 0};
  anchored = data.Get("anchored", false);
  // -1 means that no scene was named, and SwitchToContents then picks one.
  targetScene = NumberOf(data["target_scene"], -1);
  url = data.Get("url", "");
  safeAreaEnabled = data.Get("safe_area", node->scene->type == Scene::Type::HUD);
}

void ButtonComponent::CreateMesh(Hashtable data) {
  // Read before the early return, because a panel without a look of its own still needs its type
  // in Reset.
  type = TypeOf(data["ui_type"]);
  if (!TableOf(data["normal"])) return;
  CreateSubMesh(data, "normal", true);
  CreateSubMesh(data, "active", false);
  mesh = normalMesh;
  materials = normalMaterials;
}

// The flag also tells which look is being read: true fills the usual one, false the pressed one. A
// missing table leaves that look empty, which SetActive allows for.
void ButtonComponent::CreateSubMesh(Hashtable data, const char* key, bool withCollider) {
  Hashtable state = TableOf(data[key]);
  if (!state) return;
  Hashtable table = LocaleTable(state);
  bool normal = withCollider;
  if (normal) {
    normalMaterials = ReadMaterials(table);
  } else {
    // The pressed look's deliveries go to its own copies, never to those of the usual look.
    activeMaterials = ReadMaterials(table, {this, &ButtonComponent::ActiveMaterialUpdated});
  }
  (normal ? normalMesh : activeMesh) = ReadMesh(table);
  // Only after ReadMesh has had its use of the table.
  RemoveGeometry(table);
}

void ButtonComponent::CreateRenderer(Hashtable data) {
  if (normalMesh) MeshComponent::CreateRenderer(data);
}

// --- The look ---

void ButtonComponent::SetActive(bool value) {
  if (active == value) return;
  // The state changes even if there is nothing to draw it with; a button without a pressed mesh
  // just keeps its usual look.
  active = value;
  if ((value && !activeMesh) || !meshRenderer || !mesh) return;
  mesh = value ? activeMesh : normalMesh;
  const Materials& chosen = value ? activeMaterials : normalMaterials;
  // Copies made by SetMask come first, as the pooled materials know nothing of the mask.
  const Materials& own = value ? activeMaterialsClone : materialsClone;
  meshRenderer->SetMesh(mesh);
  meshRenderer->SetMaterials(!own.empty() ? own : chosen);
  // The color is kept in the mesh, so the one coming in has to be given the current color.
  mesh->SetColor(color);
}

// The button's number among the scene's karaoke texts and buttons, counted from 1 in the order of
// the children. After one karaoke text and one other button it is 3. It is worked out once and
// then remembered, so later changes to the children do not alter it.
int ButtonComponent::GetKaraokeIndex() {
  if (karaokeIndex >= 0) return karaokeIndex;
  karaokeIndex = 1;
  for (const Ref<BaseBehaviour>& child : node->scene->children) {
    if (!child) continue;
    if (child->karaokeComponent) ++karaokeIndex;
    if (child->buttonComponent) {
      if (child->buttonComponent.Get() == this) break;
      ++karaokeIndex;
    }
  }
  return karaokeIndex;
}

void ButtonComponent::AutoAnchor(ScreenOrientationManager::ScreenOrientation orientation,
                                 bool animated) {
  if (!anchored) return;
  SceneObject& object = Object();
  Vec3 before = object.Position();
  // Starting from the position in the data keeps the shifts of earlier calls from adding up.
  object.SetLocalPosition(node->data.Get("position", Vec3(0)));
  Vec3 point = object.Position();

  auto [shorter, longer] = std::minmax({Screen::Width(), Screen::Height()});
  float ratio = shorter > 0 ? static_cast<float>(longer) / shorter : DesignAspect;
  // How much farther the sides lie than in the design. A ratio a quarter above DesignAspect gives
  // a quarter of DesignHalfWidth; a narrower screen gives a negative value, which pulls the button
  // in.
  float widening = DesignHalfWidth * (ratio / DesignAspect - 1);
  auto away = [](float value, float by) { return value < 0 ? value - by : value + by; };
  // Portrait draws the button towards the middle by PortraitShift in x and pushes it out in y. A
  // coordinate of exactly 0 is left alone, so centred buttons stay centred.
  if (orientation == ScreenOrientationManager::ScreenOrientation::Portrait) {
    if (point.x != 0) point.x = away(point.x, -PortraitShift);
    if (point.y != 0) point.y = away(point.y, PortraitShift + widening);
  } else if (point.x != 0) {
    point.x = away(point.x, widening);
  }

  Vec2 change = Vec2(point) - Vec2(before);
  if (animated && glm::dot(change, change) >= 1e-10f && object.IsActive()) {
    // The object was moved to find the target, so it goes back for the tween to start where the
    // user last saw it.
    object.SetPosition(before);
    TweenUI::Move(*this, AnchorSeconds)
        ->To(point.x, point.y)
        ->Tags({node->scene->tweenTag})
        ->OnComplete(this, [this] { UpdatePanelMovementPosition(); })
        ->Start();
  } else {
    object.SetPosition(point);
    // The panel's positions are copied from the object and must be taken after the move; the
    // animated branch does so on completion.
    UpdatePanelMovementPosition();
  }
}

void ButtonComponent::SetMask(Vec4 maskRect) {
  if (!clipping) return;
  // The copies are made once and reused by later masks. An empty entry gets a blank material,
  // which keeps the list in step with the original and lets the loop below use it without a test.
  if (!activeMaterials.empty() && activeMaterialsClone.empty()) {
    for (const auto& pooled : activeMaterials) {
      activeMaterialsClone.push_back(pooled ? pooled->Clone() : std::make_shared<Material>());
    }
    // If the pressed look is on screen now, it has to change over to the copies at once.
    if (active && meshRenderer && mesh == activeMesh)
      meshRenderer->SetMaterials(activeMaterialsClone);
  }
  for (const auto& material : activeMaterialsClone) {
    material->SetKeyword("MASK", true);
    material->SetVector("_MaskRect", maskRect);
  }
  MeshComponent::SetMask(maskRect);
  // The mask made the usual look's own copies; the pressed look keeps its own.
  if (active && meshRenderer && mesh == activeMesh && !activeMaterialsClone.empty()) {
    meshRenderer->SetMaterials(activeMaterialsClone);
  }
}

// --- Touches ---

void ButtonComponent::Reset() {
  // The button's own listeners are added after the base class has done its reset.
  MeshComponent::Reset();
  isOver = false;
  Listen();
  // One switched-off tag among several is enough, and empty tags are passed over.
  bool anyOff = std::ranges::any_of(tags, [this](const std::string& tag) {
    return !tag.empty() && !node->player->audioManager->Get(tag);
  });
  active = !active;
  SetActive(type == Type::Settings && !tags.empty() && anyOff);
  if (node->scene->sceneCamera && node->player->screenOrientationManager) {
    AutoAnchor(node->player->screenOrientationManager->Orientation(), false);
  }
  if (type == Type::Panel) {
    // A repeated Reset finds the component made earlier instead of adding a second one.
    panelMovement = Object().GetOrAddComponent<PanelMovement>();
    panelMovement->node = node;
    panelMovement->linkedPanelIds = linkedPanelIds;
    panelMovement->Listen();
    // Follows AutoAnchor, so the closed position is the anchored one.
    UpdatePanelMovementPosition();
  }
  if (type == Type::TogglePanel) {
    Ref<PanelToggle> toggle = Object().GetOrAddComponent<PanelToggle>();
    toggle->node = node;
    toggle->type = fadeType == 0 ? PanelToggle::Type::Fade : PanelToggle::Type::MoveFromCenter;
    toggle->Listen();
  }
}

void ButtonComponent::UpdatePanelMovementPosition() {
  if (!panelMovement) return;
  // The open position is relative to wherever the button now rests: closed at y -10 with a
  // movement of 6, it opens at -4. Buttons that are not panels have no panelMovement and leave
  // above.
  panelMovement->closedPosition = Object().LocalPosition();
  panelMovement->openPosition = panelMovement->closedPosition + movement;
}

void ButtonComponent::Listen() {
  // Without a usual mesh there is nothing to touch, so no listeners are added.
  if (!normalMesh) return;
  int before = colliderReferenceCount;
  AddEvent(PointerEventType::Down, this, &ButtonComponent::DownEvent);
  AddEvent(PointerEventType::Enter, this, &ButtonComponent::EnterEvent);
  AddEvent(PointerEventType::Exit, this, &ButtonComponent::ExitEvent);
  AddEvent(PointerEventType::Up, this, &ButtonComponent::UpEvent);
  AddEvent(PointerEventType::Click, this, &ButtonComponent::ClickEvent);
  // The button holds its collider once, however many of its listeners there are.
  SetColliderReferenceCount(before + 1);
}

void ButtonComponent::DownEvent(const PointerEvent&) {
  // The page lights up for settings buttons too, although their own look waits for the click.
  LightPage(true);
  if (type == Type::Settings) return;
  SetActive(true);
  // Means that a press began here and has not been lifted. ExitEvent leaves it set, so a finger
  // that slides off and back lights the button again.
  isOver = true;
}

void ButtonComponent::LightPage(bool pressed) {
  Scene& scene = *node->scene;
  if (scene.type != Scene::Type::ReadPage && scene.type != Scene::Type::Contents) return;
  // The page's material is told which numbered area to light. Numbers start at 1, so -1 stands for
  // none.
  float index = static_cast<float>(GetKaraokeIndex());
  for (const std::shared_ptr<Material>& page : {scene.LeftPage(), scene.RightPage()}) {
    if (!page) continue;
    if (pressed) {
      page->SetFloat("_Active", index);
    } else if (page->GetFloat("_Active") == index) {
      page->SetFloat("_Active", -1);
    }
  }
}

void ButtonComponent::EnterEvent(const PointerEvent&) {
  if (type != Type::Settings && isOver) SetActive(true);
}

void ButtonComponent::ExitEvent(const PointerEvent&) {
  if (type != Type::Settings) SetActive(false);
}

void ButtonComponent::UpEvent(const PointerEvent&) {
  LightPage(false);
  if (type == Type::Settings) return;
  SetActive(false);
  isOver = false;
}

void ButtonComponent::ClickEvent(const PointerEvent& event) {
  // Runs before the checks below, so it happens even when the click is then refused.
  OnPointerDownAction();
  Player& owner = *node->player;
  // While the player is loading, busy or turning a page, a click is dropped and not kept for
  // later.
  if (owner.loading || owner.busy || owner.assetsManager->Loading || owner.IsFlipping()) return;
  if (event.dragging) return;
  isOver = false;
  if (node->scene->type == Scene::Type::HUD && owner.audioManager->Get("SoundFX")) {
    // The two volumes multiply: 0.5 from the store and 0.8 for the tag play at 0.4. Without a
    // store the first one is 1.
    float volume = owner.playerStoreBinding ? owner.playerStoreBinding->SoundFXVolume() : 1;
    owner.audioManager->PlaySoundShot(owner.clickSound,
                                      volume * owner.audioManager->VolumeByTag("SoundFX"));
  }
  Perform();
}

bool ButtonComponent::IsPageScene() const {
  const auto& pages = node->project->pages;
  return std::ranges::find(pages, node->scene) != pages.end();
}

void ButtonComponent::Perform() {
  Player& owner = *node->player;
  Ref<PlayerStoreBinding> binding = owner.playerStoreBinding;
  switch (type) {
    case Type::Exit:
      if (binding) binding->SwitchBackToStore();
      break;
    case Type::Contents:
      SwitchToContents();
      break;
    case Type::Settings:
      // Here active means muted, so the flag turns first and the sound takes its opposite: with a
      // single tag that is on, active becomes true and the tag is set to false.
      SetActive(!active);
      for (const std::string& tag : tags) owner.audioManager->Set(tag, !active);
      break;
    case Type::MainMenu:
      owner.SwitchToMainMenu();
      break;
    case Type::ReadToMe:
    case Type::ReadMyself:
      ChooseReader(type == Type::ReadMyself);
      break;
    case Type::Previous:
      owner.PreviousPage();
      break;
    case Type::Next:
      owner.NextPage();
      break;
    case Type::Url:
      if (binding && !url.empty()) binding->OpenURL(url);
      break;
    case Type::SwipeLeft:
    case Type::SwipeRight:
      // With no current page, or no active swipe on it, the button does nothing.
      if (Ref<Scene> page = owner.GetCurrentPage()) {
        auto active = [](const SwipeAction& swipe) { return swipe.IsActive(); };
        if (Ref<SwipeAction> swipe = page->FindAction<SwipeAction>(active)) {
          swipe->Swipe(type == Type::SwipeLeft ? SwipeAction::Direction::Left
                                               : SwipeAction::Direction::Right);
        }
      }
      break;
    case Type::PopupComplete:
    case Type::PopupClose:
      // Both close the popup; the last argument tells whether it counts as completed.
      owner.HidePopup({}, type == Type::PopupComplete);
      break;
    case Type::Rate:
      if (binding) {
        // Touches stay off until the store calls back, and RatingDone turns them on again. They
        // are switched off only when there is a store to do so.
        PhysicsRaycaster2D::touchesEnabled = false;
        // The page index is taken now, at the click, and not when the answer arrives.
        binding->Rate({this, [this, page = owner.GetCurrentPageIndex()] { RatingDone(page); }});
      }
      break;
    case Type::Social:
      if (binding) {
        PhysicsRaycaster2D::touchesEnabled = false;
        binding->OpenSocialPage(url, {this, [] { PhysicsRaycaster2D::touchesEnabled = true; }});
      }
      break;
    case Type::UITextExpand:
    case Type::UITextCollapse:
      if (Ref<UITextComponent> text = NearestText()) text->SetExpanded(type == Type::UITextExpand);
      break;
    case Type::UITextSizePlus:
    case Type::UITextSizeMinus:
      if (Ref<UITextComponent> text = NearestText()) {
        if (type == Type::UITextSizePlus) {
          text->IncreaseTextSize();
        } else {
          text->DecreaseTextSize();
        }
      }
      break;
    default:
      break;
  }
}

// Looks at the button's own node first and then at one parent after another. The result is empty
// when no text is found, so callers test it.
Ref<UITextComponent> ButtonComponent::NearestText() const {
  for (Ref<BaseBehaviour> at = node; at; at = at->parent) {
    if (Ref<UITextComponent> text = at->GetComponent<UITextComponent>()) return text;
  }
  return {};
}

void ButtonComponent::RatingDone(int pageIndex) {
  // Comes before any return, since otherwise a refused rating would leave the whole book without
  // touch.
  PhysicsRaycaster2D::touchesEnabled = true;
  Player& owner = *node->player;
  Project& book = *node->project;
  Ref<PlayerStoreBinding> binding = owner.playerStoreBinding;
  if (!binding || !binding->IsRated() || node->scene->filter != Scene::Filter::RateBefore) return;
  Ref<Scene> target;
  for (const Ref<Scene>& scene : book.scenes) {
    if (scene && scene->filter == Scene::Filter::RateAfter) {
      target = scene;
      break;
    }
  }
  if (!target && !book.pages.empty()) {
    // The page after the one where the rating began, kept within the book: from index 9 of 10
    // pages it stays 9, and from -1 it becomes 0.
    int next = std::clamp(pageIndex + 1, 0, static_cast<int>(book.pages.size()) - 1);
    target = book.pages[next];
  }
  if (!target) return;
  // The thanks come at once, without the usual turn of the page.
  Scene::Transition usual = std::exchange(target->transition, Scene::Transition::None);
  // The transition was changed on the scene itself, so the callback must put the usual one back or
  // later visits would lack it too.
  owner.SwitchToScene(target, {target.Get(), [target, usual] { target->transition = usual; }},
                      true);
}

void ButtonComponent::ChooseReader(bool readMyself) {
  Player& owner = *node->player;
  owner.readMyself = readMyself;
  // Narration and tips are opposites: reading alone turns the voice off and the tips on.
  owner.audioManager->Set("narration", !readMyself);
  owner.audioManager->Set("tips", readMyself);
  Project& book = *node->project;
  // Must come before the lines below, which use the first page and the number of pages.
  book.UpdatePages();
  if (book.pages.empty()) return;
  bool onFirst = owner.GetCurrentScene() == book.pages.front();
  // From the first page the choice leads on to the second; from anywhere else it leads to the
  // first. A book of one page stays on it.
  owner.SwitchToPage(onFirst && book.pages.size() > 1 ? 1 : 0);
}

void ButtonComponent::SwitchToContents() {
  Player& owner = *node->player;
  Project& book = *node->project;
  Ref<Scene> candidate;
  if (targetScene < 0) {
    if (!book.pages.empty()) {
      // Wraps round at the end: from index 9 of 10 the next is 0. The max below catches a
      // remainder that an index under -1 would make negative.
      int next = (owner.GetCurrentPageIndex() + 1) % static_cast<int>(book.pages.size());
      candidate = book.pages[std::max(next, 0)];
    }
  } else {
    candidate = book.FindScene(targetScene);
  }
  // Reached when the named scene does not exist or the book has no pages; the first contents scene
  // then serves.
  if (!candidate) {
    for (const Ref<Scene>& scene : book.scenes) {
      if (scene && scene->type == Scene::Type::Contents) candidate = scene;
      if (candidate) break;
    }
  }
  if (!candidate) return;
  auto at = std::ranges::find(book.scenes, candidate);
  auto isPage = [&book](const Ref<Scene>& scene) {
    return std::ranges::find(book.pages, scene) != book.pages.end();
  };
  // Walks forward from the candidate to the first scene that is a page or the main menu, passing
  // over those that are neither. If none follows, it ends on the last scene.
  while (at != book.scenes.end() && std::next(at) != book.scenes.end() && !isPage(*at) &&
         (*at)->type != Scene::Type::MainMenu) {
    ++at;
  }
  // A candidate that is not in the book's list of scenes gives the end of the list, and nothing
  // happens.
  if (at != book.scenes.end()) owner.SwitchToScene(*at);
}

// --- Hooks ---

void ButtonComponent::AudioStateChange(const std::string& tag, bool) {
  // Changes to tags that this button does not control are ignored.
  if (std::ranges::find(tags, tag) == tags.end()) return;
  AudioManager& audio = *node->player->audioManager;
  // Reads the tags afresh instead of trusting the reported one: with two tags, the button looks
  // unmuted only once both are on.
  SetActive(!std::ranges::all_of(tags, [&audio](const std::string& t) { return audio.Get(t); }));
}

void ButtonComponent::OnEnable() {
  MeshComponent::OnEnable();
  if (!node || !node->player) return;
  Player& owner = *node->player;
  if (type == Type::Settings && !tags.empty()) {
    owner.audioManager->onChange.Add(this, &ButtonComponent::AudioStateChange);
  }
  if (Ref<ScreenOrientationManager> orientation = owner.screenOrientationManager) {
    orientation->onOrientationChange.Add(this, &ButtonComponent::OrientationChanged);
    // Turns of the screen were not heard while the button was disabled, so it is placed at once,
    // without a tween.
    AutoAnchor(orientation->Orientation(), false);
  }
  UpdatePanelMovementPosition();
}

void ButtonComponent::OnDisable() {
  MeshComponent::OnDisable();
  if (!node || !node->player) return;
  Player& owner = *node->player;
  // Removed whatever the type is, although only settings buttons add it.
  if (owner.audioManager) owner.audioManager->onChange.RemoveAllOf(this);
  if (Ref<ScreenOrientationManager> orientation = owner.screenOrientationManager) {
    orientation->onOrientationChange.RemoveAllOf(this);
  }
}

void ButtonComponent::OnDestroy() {
  MeshComponent::OnDestroy();
  normalMesh = activeMesh = nullptr;
  // Only the button's own copies are dropped here; the pooled materials they came from are left
  // alone.
  activeMaterialsClone.clear();
}

}  // namespace BookPlayer
