/*
 * Shows a block of text inside a padded box and lets a finger scroll it when it is taller than
 * that box. Initialize reads sizes and the text for the reader's locale, CreateMesh makes a child
 * object for the words, and Build lays them out and measures how far they can move. Scrolling
 * hangs on one number, progress: dragging and gliding both go through SetProgress, which turns it
 * into a shift of the child and passes it to the thumbs. While the finger is down OnFrame measures
 * its speed, and afterwards it uses that speed to glide and to spring back.
 */
#include "bookplayer/components/UITextComponent.h"

#include "bookplayer/Player.h"
#include "bookplayer/components/CameraComponent.h"
#include "bookplayer/components/ScrollComponent.h"
#include "bookplayer/model/BookData.h"
#include "bookplayer/model/Node.h"
#include "bookplayer/model/Scene.h"
#include "engine/physics/Collider3D.h"

namespace BookPlayer {
namespace {

const ComponentKind<UITextComponent> kind("ui_text");

// Padding in book data counts in steps of the text grid.
constexpr float PaddingUnit = 14;
// How much of a pull past an end the words follow.
constexpr float Elastic = 1.f / 3;

// Top, right, bottom, left.
Vec4 PaddingOf(const Value& value) {
  // Sides the list leaves out stay 0 and entries past the fourth are ignored; a list of 2, 1 gives
  // 28 on top, 14 on the right and 0 elsewhere.
  Vec4 padding(0);
  int i = 0;
  for (const Value& item : ListOf(value)) {
    if (i == 4) break;
    padding[i++] = item.ToFloat() * PaddingUnit;
  }
  return padding;
}

}  // namespace

void BoxedText::Draw(Batcher& batcher) {
  // The clip is set in the parent's space because the words' own object moves when scrolled; in
  // its own space the window would travel along with the text.
  Ref<SceneObject> above = Object().Parent();
  if (!above) return WorldText::Draw(batcher);
  batcher.PushClip(above->LocalToWorld(), box);
  WorldText::Draw(batcher);
  batcher.PopClip();
}

// A locale without an entry here is returned unchanged, so "en" looks for a key "en". The keys
// match letter for letter, including the lower-case t in "pt_Pt".
std::string UITextComponent::ContentLocale(const std::string& locale) {
  static const std::map<std::string, std::string, std::less<>> names = {
      {"pt", "pt_Pt"}, {"de", "de_DE"}, {"es", "es_ES"}, {"fr", "fr_FR"}, {"it", "it_IT"}};
  auto found = names.find(locale);
  return found == names.end() ? locale : found->second;
}

void UITextComponent::Initialize(Hashtable data) {
  customFontSize = -1;
  size = data.Get("size", Vec2(0));
  padding = PaddingOf(data["padding"]);
  const Value& content = data["content"];
  // The content is either one string for every locale or a table by locale. A table without the
  // wanted key falls back to "default", and without that to an empty text.
  if (Hashtable byLocale = TableOf(content)) {
    std::string locale = ContentLocale(node->player->locale);
    text = byLocale.Get(byLocale.ContainsKey(locale) ? locale : "default", std::string());
  } else {
    text = content.Or(std::string());
  }
  int given = NumberOf(data["font_size"], 0);
  fontSizeMin = NumberOf(data["font_size_min"], given);
  fontSizeMax = NumberOf(data["font_size_max"], 50);
  fontSizeStep = NumberOf(data["font_size_step"], 2);
  fontSize = AppFontSize;
  textAnchor = Choose(data["text_align"],
                      {{"Left", TextAlignment::TopLeft},
                       {"Center", TextAlignment::Top},
                       {"Right", TextAlignment::TopRight}},
                      TextAlignment::TopLeft);
  // Top, right, bottom, left.
  extents = {size.x - (padding[1] + padding[3]), size.y - (padding[0] + padding[2])};
  // The centre of the padded area, measured from the centre of the box. With 28 on the left and
  // nothing on the right it is 14 to the right; with 28 on top and nothing below it is 14 down.
  deltaPosition = {(padding[3] - padding[1]) / 2, (padding[2] - padding[0]) / 2};
  MeshComponent::Initialize(data);
}

void UITextComponent::CreateMesh(Hashtable) {
  // The child is made once; a later call finds it and only lays the text out again.
  if (!words) {
    Ref<SceneObject> object = SceneObject::Create("Words", Object());
    object->SetLayer(Object().Layer());
    words = object->AddComponent<BoxedText>();
    words->SetAlignment(textAnchor);
    words->SetWrap(true);
    words->SetTags(false);
    words->SetOrder(rendererSortingOrder);
    words->SetColor(Color(0.2f, 0.16f, 0.25f));
    auto font = node->player->fonts.find("default");
    words->SetFont(font == node->player->fonts.end() ? Font::Default() : font->second);
  }
  Build();
}

void UITextComponent::Build() {
  // Anything below 1 means that no size has been chosen, and the default takes its place.
  if (customFontSize < 1) customFontSize = fontSize;
  Vec2 box = extents * WorldPerDesign;
  // Text, font size and width must be in place before Layout is asked for the height, since
  // wrapping depends on them.
  words->SetText(text);
  words->SetFontSize(static_cast<float>(customFontSize) * WorldPerDesign);
  words->SetSize(box);
  words->box = Rect::FromCorners(deltaPosition * WorldPerDesign - box / 2.f,
                                 deltaPosition * WorldPerDesign + box / 2.f);
  words->Object().SetLocalPosition(Vec3(deltaPosition * WorldPerDesign, -0.001f));
  float height = words->Layout().Area().height;
  minValue = 0;
  // The overhang is the whole scroll range: words 10 high in a box of 6 can move 4. A sliver is
  // rounded to exactly 0, because other methods compare minValue with maxValue to learn whether
  // there is anything to scroll.
  maxValue = std::max(0.f, height - box.y);
  if (maxValue < 0.001f) maxValue = 0;
  // Forced, because progress itself has not changed and would be ignored, while the words were
  // just put back at their resting place. A text read halfway stays halfway after a change of
  // size.
  SetProgress(progress, true);
  UpdateScrollVisibility();
}

// Left empty because Reset builds the collider, from the full size and not the padded one.
void UITextComponent::CreateCollider() {}

void UITextComponent::SetRendererSortingOrder(int order) {
  MeshComponent::SetRendererSortingOrder(order);
  // The words are drawn by a child with an order of its own, which has to follow.
  if (words) words->SetOrder(order);
}

void UITextComponent::UpdateVisibility(bool shown, float opacity) {
  MeshComponent::UpdateVisibility(shown, opacity);
  if (!words) return;
  words->SetEnabled(shown && opacity != 0);
  words->SetAlpha(opacity * DefaultOpacity());
}

void UITextComponent::Reset() {
  MeshComponent::Reset();
  // The old collider goes at once, so that a repeated Reset does not leave two on the object.
  if (meshCollider) meshCollider->DestroyComponentNow();
  Ref<BoxCollider3D> box = Object().AddComponent<BoxCollider3D>();
  box->SetSize({size.x * WorldPerDesign, size.y * WorldPerDesign, 0.01f});
  meshCollider = box;
  int held = colliderReferenceCount;
  AddEvent(PointerEventType::BeginDrag, this, &UITextComponent::BeginDrag);
  AddEvent(PointerEventType::Drag, this, &UITextComponent::Drag);
  AddEvent(PointerEventType::EndDrag, this, &UITextComponent::EndDrag);
  // Putting the count back first cancels whatever the three listeners did to it, so the text holds
  // its collider once.
  colliderReferenceCount = held;
  SetColliderReferenceCount(1);
  customFontSize = -1;
  isActive = true;
  speed = 0;
  scrolling = false;
  progress = 0;
  UpdateScrollVisibility();
  // Comes last, as it uses the cleared font size and progress: the text returns to its default
  // size and its top.
  if (words) Build();
}

void UITextComponent::SetProgress(float value, bool force) {
  if (!force && (!isActive || std::abs(value - progress) <= 0.001f)) return;
  // The raw value is kept and only the shown one is damped, so a pull to 1.3 is stored as 1.3 but
  // drawn at 1.1. OnFrame needs the raw value to spring back.
  progress = value;
  float v = value < 0 ? value * Elastic : value > 1 ? 1 + (value - 1) * Elastic : value;
  SetScrollPosition(minValue + v * (maxValue - minValue));
  for (const Ref<ScrollButtonComponent>& thumb : {scrollButton, expandedScrollButton}) {
    if (thumb) thumb->SetProgress(v);
  }
}

void UITextComponent::UpdateScrollVisibility() {
  for (const Ref<ScrollButtonComponent>& thumb : {scrollButton, expandedScrollButton}) {
    if (!thumb) continue;
    if (Ref<SceneObject> above = thumb->Object().Parent()) above->SetActive(minValue != maxValue);
    if (Ref<ScrollComponent> track = thumb->scrollPanel) {
      track->node->SetVisible(true);
      track->node->SetOpacity(1);
    }
  }
}

void UITextComponent::SetScrollPosition(float f) {
  if (!words) return;
  words->Object().SetLocalPosition(Vec3(deltaPosition * WorldPerDesign + Vec2(0, f), -0.001f));
}

float UITextComponent::ScrollPosition() const {
  return words ? words->Object().LocalPosition().y - deltaPosition.y * WorldPerDesign : 0;
}

void UITextComponent::IncreaseTextSize() { ChangeSize(fontSizeStep); }
void UITextComponent::DecreaseTextSize() { ChangeSize(-fontSizeStep); }

// Steps from the size in use and stops at the bounds: from 24 a step of 2 gives 26, while at a
// largest size of 50 nothing changes and the layout is not redone.
void UITextComponent::ChangeSize(int step) {
  if (!isActive) return;
  int current = customFontSize < 1 ? fontSize : customFontSize;
  // The smallest wins over the largest when a book gives them crosswise.
  int changed = std::max(std::min(current + step, fontSizeMax), fontSizeMin);
  if (changed == current) return;
  customFontSize = changed;
  Build();
}

void UITextComponent::OnFrame() {
  if (!isActive) return;
  if (scrolling) {
    // Moves halfway towards the last frame's change, which smooths out a jerky finger: with a
    // steady 0.04 per frame, speed goes from 0 to 0.02 and then 0.03.
    speed += ((progress - prevProgress) - speed) * 0.5f;
    prevProgress = progress;
    return;
  }
  // The share of an overshoot taken back in this frame, about a sixth at 60 frames a second.
  // Capped at 1, so a long frame lands on the end instead of swinging beyond it.
  float pull = std::clamp(Time::Delta() * 10, 0.f, 1.f);
  speed *= 0.95f;
  float u = progress + speed;
  if (u < 0) {
    u -= u * pull;
    speed *= 0.9f;
  } else if (u > 1) {
    u -= (u - 1) * pull;
    speed *= 0.9f;
  }
  if (u != progress) SetProgress(u);
  if (std::abs(speed) < 0.001f) speed = 0;
}

std::optional<Vec3> UITextComponent::PointerInParent(const PointerEvent& event) const {
  if (!node->scene->sceneCamera || !node->scene->sceneCamera->renderCamera) return std::nullopt;
  const Camera& camera = *node->scene->sceneCamera->renderCamera;
  // The depth is the camera's z negated, so a camera at z -10 asks for the point 10 away.
  Vec3 world = camera.ScreenToWorld(Vec3(event.position, -camera.Object().Position().z));
  Ref<SceneObject> above = Object().Parent();
  if (!above) return world;
  return Vec3(glm::inverse(above->LocalToWorld()) * Vec4(world, 1));
}

void UITextComponent::BeginDrag(const PointerEvent& event) {
  // Refusing a range of 0 here also keeps Drag from dividing by it.
  if (minValue == maxValue || !isActive) return;
  std::optional<Vec3> at = PointerInParent(event);
  if (!at) return;
  pressPosition = *at;
  // Both start from the present progress, so the first frame of the drag sees no jump.
  pressProgress = prevProgress = progress;
  scrolling = true;
}

void UITextComponent::Drag(const PointerEvent& event) {
  if (!scrolling || !isActive) return;
  std::optional<Vec3> at = PointerInParent(event);
  if (!at) return;
  Vec3 moved = *at - pressPosition;
  // Takes the part of the movement that runs along the text's own upward direction, so a rotated
  // box scrolls along its lines' stacking. For a box turned by 90 degrees, a move of -2 in x
  // counts as 2.
  float a = -glm::radians(ToEuler(Object().LocalRotation()).z);
  float along = moved.x * std::sin(a) + moved.y * std::cos(a);
  // Measured from the press and not from the last event, so errors do not add up. With a range of
  // 4, moving up by 1 adds 0.25.
  SetProgress(pressProgress + along / (maxValue - minValue));
}

// The speed is left as it is, for OnFrame to glide on with.
void UITextComponent::EndDrag(const PointerEvent&) { scrolling = false; }

}  // namespace BookPlayer
