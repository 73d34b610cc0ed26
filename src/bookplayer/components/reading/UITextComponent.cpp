/*
 * Shows a block of text on a card, lets it scroll when it is taller than its box, and switches
 * between a collapsed and an expanded layout. Initialize reads both layouts, Current picks the one
 * in force, and Build lays out words, card, collider and scroll range from it; a change of text
 * size or layout goes through Build again. Drags and momentum change `progress`, which SetProgress
 * turns into an offset of the words while their box stays still. During the fade between layouts
 * isActive is false, which blocks dragging, resizing and another switch.
 */
#include "bookplayer/components/reading/UITextComponent.h"

#include "bookplayer/Player.h"
#include "bookplayer/components/camera/CameraComponent.h"
#include "bookplayer/components/controls/ScrollComponent.h"
#include "bookplayer/model/BookData.h"
#include "bookplayer/model/Node.h"
#include "bookplayer/model/Scene.h"
#include "bookplayer/resources/MaterialPool.h"
#include "engine/physics/colliders/Collider3D.h"
#include "engine/render/Texture.h"
#include "ui/tween/TweenUI.h"

namespace BookPlayer {
namespace {

const ComponentKind<UITextComponent> kind("ui_text");

// Padding in book data counts in steps of the text grid.
constexpr float PaddingUnit = 14;
// How much of a pull past an end the words follow.
constexpr float Elastic = 1.f / 3;
// The card behind the words reaches this far past the text box on every side, in design units, and
// its rounded corners are this wide.
constexpr float CardOverhang = 35.5f, CardCorner = 68.5f;
constexpr const char* FadeTag = "fade";

// A white card with rounded corners, which the nine cells of the background stretch between them;
// with a soft shadow below it when asked.
std::shared_ptr<Texture> CardTexture(bool shadow) {
  // Each variant is shared for as long as something holds it, and drawn again when asked for after
  // that.
  static std::weak_ptr<Texture> made[2];
  if (auto kept = made[shadow].lock()) return kept;
  constexpr int Side = 64;
  constexpr float Radius = 30, Edge = 1.2f, ShadowDrop = 3, ShadowSoftness = 4;
  Image image({Side, Side});
  // Signed distance from the edge of a rounded square, negative inside. With an inset of 2 and
  // this radius no straight side remains, so the shape is a circle whose quarters serve as the
  // card's corners; its centre gives -30.
  auto distance = [](Vec2 p, float inset) {
    Vec2 q = glm::abs(p - Vec2(Side / 2.f)) - Vec2(Side / 2.f - inset - Radius);
    return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.f) - Radius;
  };
  for (int y = 0; y < Side; ++y) {
    for (int x = 0; x < Side; ++x) {
      Vec2 p(x + 0.5f, y + 0.5f);
      // Half covered right on the edge, with the change from full to none spread over 1.2 pixels.
      float card = std::clamp(0.5f - distance(p, 2) / Edge, 0.f, 1.f);
      float below = 0;
      if (shadow) {
        below = 0.25f *
                std::clamp(0.5f - distance(p + Vec2(0, ShadowDrop), 2) / ShadowSoftness, 0.f, 1.f);
      }
      // The card lies over the shadow, which shows through where the card does not cover. Outside
      // the card a full shadow has alpha 0.25 and light 0.0875.
      float alpha = card + below * (1 - card);
      // Premultiplied: the shadow is a soft grey.
      float light = card + below * (1 - card) * 0.35f;
      image.At(x, y) = Color32::From(Color(light, light, light, alpha));
    }
  }
  std::shared_ptr<Texture> texture = Texture::Create(std::move(image));
  made[shadow] = texture;
  return texture;
}

// Top, right, bottom, left.
Vec4 PaddingOf(const Value& value) {
  if (value.Is<Vec4>()) return value.As<Vec4>() * PaddingUnit;
  Vec4 padding(0);
  int i = 0;
  for (const Value& item : ListOf(value)) {
    // Entries past the fourth are ignored and absent ones stay 0: [1, 2] gives 14 on top and 28 on
    // the right.
    if (i == 4) break;
    padding[i++] = item.ToFloat() * PaddingUnit;
  }
  return padding;
}

}  // namespace

void BoxedText::Draw(Batcher& batcher) {
  Ref<SceneObject> above = Object().Parent();
  // Without a parent there is no space to place the clip in, so the words are drawn unclipped.
  if (!above) return WorldText::Draw(batcher);
  // The box is clipped in the parent's space, because the words' own object moves when they scroll
  // and would carry the clip along.
  batcher.PushClip(above->LocalToWorld(), box);
  WorldText::Draw(batcher);
  batcher.PopClip();
}

// Turns a short language code into the key that book content uses; codes not in the table pass
// through unchanged.
std::string UITextComponent::ContentLocale(const std::string& locale) {
  static const std::map<std::string, std::string, std::less<>> names = {
      {"pt", "pt_Pt"}, {"de", "de_DE"}, {"es", "es_ES"}, {"fr", "fr_FR"}, {"it", "it_IT"}};
  auto found = names.find(locale);
  return found == names.end() ? locale : found->second;
}

void UITextComponent::Initialize(Hashtable data) {
  // A size below 1 means that the reader has chosen none, and Build then takes the layout's own.
  customFontSize = -1;
  formats::Color32 card = data.Get("background_color", formats::Color32{255, 255, 255, 255});
  backgroundColor = {card.r, card.g, card.b, 255};
  size = data.Get("size", Vec2(0));
  padding = PaddingOf(data["padding"]);
  hasShadow = data.Get("shadow", false);
  const Value& content = data["content"];
  // Content is either a table by locale, with "default" as the fallback, or one plain text for
  // every locale.
  if (Hashtable byLocale = TableOf(content)) {
    std::string locale = ContentLocale(node->player->locale);
    text = byLocale.Get(byLocale.ContainsKey(locale) ? locale : "default", std::string());
  } else {
    text = content.Or(std::string());
  }
  int given = NumberOf(data["font_size"], 0);
  // The smallest size falls back to "font_size". Further down, the expanded limits fall back to
  // the collapsed ones, so a book need give them once.
  fontSizeMin = NumberOf(data["font_size_min"], given);
  fontSizeMax = NumberOf(data["font_size_max"], 50);
  fontSizeStep = NumberOf(data["font_size_step"], 2);
  fontSize = AppFontSize;
  expandFontSizeMin = NumberOf(data["expand_font_size_min"], fontSizeMin);
  expandFontSizeMax = NumberOf(data["expand_font_size_max"], fontSizeMax);
  expandFontSizeStep = NumberOf(data["expand_font_size_step"], fontSizeStep);
  expandFontSize =
      std::max(std::min(NumberOf(data["expand_font_size"], AppFontSize), expandFontSizeMax),
               expandFontSizeMin);
  expandPadding = PaddingOf(data["expand_padding"]);
  expandPosition = data.Get("expand_position", Vec2(0));
  expandSize = data.Get("expand_size", Vec2(0));
  expandSpeed = std::max(data.GetFloat("expand_speed", 0), 0.f);
  roundedCorners = data.Get("rounded_corners", false);
  hasBackground = data.Get("has_background", false);
  hasExpandBackground = data.Get("has_expanded_background", false);
  textAnchor = Choose(data["text_align"],
                      {{"Left", TextAlignment::TopLeft},
                       {"Center", TextAlignment::Top},
                       {"Right", TextAlignment::TopRight}},
                      TextAlignment::TopLeft);
  // Top, right, bottom, left.
  extents = {size.x - (padding[1] + padding[3]), size.y - (padding[0] + padding[2])};
  // The padded box sits off centre by half the difference of opposite paddings. For a width of 300
  // with 28 on the left and none on the right, the words get 272 and their middle moves 14 to the
  // right. Vertically y points up, so more padding on top moves the middle down.
  deltaPosition = {(padding[3] - padding[1]) / 2, (padding[2] - padding[0]) / 2};
  const Vec4& e = expandPadding;
  expandExtents = {expandSize.x - (e[1] + e[3]), expandSize.y - (e[0] + e[2])};
  expandDeltaPosition = {(e[3] - e[1]) / 2, (e[2] - e[0]) / 2};
  isExpanded = false;
  // Comes last, when the fields that CreateMesh and Build read have been set.
  MeshComponent::Initialize(data);
}

void UITextComponent::CreateMesh(Hashtable) {
  // The words live on a child object, so they can slide while the card and the node stay put. Both
  // this and the mesh are made once; a later call goes straight to Build.
  if (!words) {
    Ref<SceneObject> object = SceneObject::Create("Words", Object());
    object->SetLayer(Object().Layer());
    words = object->AddComponent<BoxedText>();
    words->SetAlignment(textAnchor);
    words->SetWrap(true);
    words->SetTags(false);
    words->SetOrder(rendererSortingOrder);
    words->SetColor(Color(0.2f, 0.16f, 0.25f));
    bool popup = node->scene->type == Scene::Type::Popup;
    words->SetMaterial(
        std::make_shared<Material>(MaterialPool::FindShader(popup ? "TextFadePopup" : "TextFade")));
    // A player without a "default" font falls back to the engine's own.
    auto font = node->player->fonts.find("default");
    words->SetFont(font == node->player->fonts.end() ? Font::Default() : font->second);
  }
  if (!mesh) {
    mesh = Mesh::Create();
    auto card = std::make_shared<Material>(MaterialPool::FindShader("Default"));
    // The shadow is part of the rounded texture, so it does not appear on a card with plain
    // corners.
    if (roundedCorners) card->SetMainTexture(CardTexture(hasShadow));
    materials = {card};
  }
  Build();
}

UITextComponent::Layout UITextComponent::Current() const {
  // The collapsed layout is centred on the node, so its centre is zero.
  if (!isExpanded) {
    return {fontSize, fontSizeMin, fontSizeMax,   fontSizeStep, hasBackground,
            size,     extents,     deltaPosition, Vec2(0)};
  }
  // The expanded place is given by its top left corner with y downwards, and becomes a centre with
  // y upwards: position (100, 50) and size (200, 100) give (200, -100) in design units.
  Vec2 centre = Vec2(expandPosition.x + expandSize.x / 2, -(expandPosition.y + expandSize.y / 2)) *
                WorldPerDesign;
  return {expandFontSize,     expandFontSizeMin,   expandFontSizeMax,
          expandFontSizeStep, hasExpandBackground, expandSize,
          expandExtents,      expandDeltaPosition, centre};
}

// Brings everything that depends on the layout, the text or its size up to date. Call it after
// changing any of them; both the words and the mesh must exist.
void UITextComponent::Build() {
  Layout layout = Current();
  if (customFontSize < 1) customFontSize = layout.fontSize;
  Vec2 box = layout.extents * WorldPerDesign;
  Vec2 middle = layout.centre + layout.deltaPosition * WorldPerDesign;
  words->SetText(text);
  words->SetFontSize(static_cast<float>(customFontSize) * WorldPerDesign);
  words->SetSize(box);
  // The visible window, in the space of this object. Scrolling does not move it; the position set
  // below is replaced by SetProgress further on.
  words->box = Rect::FromCorners(middle - box / 2.f, middle + box / 2.f);
  words->Object().SetLocalPosition(Vec3(middle, -0.001f));
  BuildBackground(layout);
  if (Ref<BoxCollider3D> box3 = meshCollider.As<BoxCollider3D>()) {
    // The card's whole width takes a drag, so that a finger at the edge of the words still holds.
    Vec2 catching = isExpanded ? layout.size : Vec2(size.x + 2 * CardOverhang, size.y);
    box3->SetCenter(Vec3(layout.centre, 0));
    box3->SetSize({catching * WorldPerDesign, 0.01f});
  }
  // Must follow the changes of text, font size and width above, since wrapping decides the height.
  float height = words->Layout().Area().height;
  minValue = 0;
  // The scroll range is what does not fit: a text 5 high in a box of 3 gives 2.
  maxValue = std::max(0.f, height - box.y);
  // A leftover this small is rounding. Making it exactly 0 lets other methods test for a text that
  // fits by comparing minValue and maxValue.
  if (maxValue < 0.001f) maxValue = 0;
  // Forced because the same progress means another offset once the range has changed, and because
  // the switch of layouts builds while isActive is false.
  SetProgress(progress, true);
  UpdateScrollVisibility();
  UpdateClipping();
}

// Lays the card out in the layout's own place, with its overhang, as nine separate quads.
void UITextComponent::BuildBackground(const Layout& layout) {
  // Three columns and rows of cells: the corners keep their size, the middle stretches.
  Vec2 size = layout.size;
  // Edges of the columns from left to right. A width of 400 gives -235.5, -167, 167 and 235.5.
  float xs[] = {-(size.x + 2 * CardOverhang) / 2, -(size.x + 2 * CardOverhang) / 2 + CardCorner,
                (size.x + 2 * CardOverhang) / 2 - CardCorner, (size.x + 2 * CardOverhang) / 2};
  float ys[] = {-(size.y + 2 * CardOverhang) / 2, -(size.y + 2 * CardOverhang) / 2 + CardCorner,
                (size.y + 2 * CardOverhang) / 2 - CardCorner, (size.y + 2 * CardOverhang) / 2};
  // The middle row and column take the texture at exactly 0.5, so they stretch its centre while
  // the corners show its four quarters.
  constexpr float Texture[] = {0, 0.5f, 0.5f, 1};
  std::vector<Vertex> vertices;
  std::vector<int> triangles;
  // Colour comes from the book, alpha from the component's current colour; UpdateVisibility mixes
  // them the same way.
  Color32 tint{backgroundColor.r, backgroundColor.g, backgroundColor.b, color.a};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      int first = static_cast<int>(vertices.size());
      for (auto [dx, dy] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
        Vertex vertex;
        vertex.position =
            Vec3(layout.centre + Vec2(xs[column + dx], ys[row + dy]) * WorldPerDesign, 0);
        vertex.uv = {Texture[column + dx], Texture[row + dy]};
        vertex.color = tint;
        vertices.push_back(vertex);
      }
      // Two triangles over the four corners just added, both wound the same way.
      for (int i : {1, 0, 2, 2, 0, 3}) triangles.push_back(first + i);
    }
  }
  mesh->SetVertices(vertices);
  // A layout without a background keeps its vertices but draws nothing.
  if (!layout.hasBackground) triangles.clear();
  mesh->SetTriangles(triangles);
}

// Empty on purpose for the base's hook: the collider is made in Reset and sized in Build.
void UITextComponent::CreateCollider() {}

void UITextComponent::SetRendererSortingOrder(int order) {
  MeshComponent::SetRendererSortingOrder(order);
  // The words have an order of their own to keep level with the card; they may not exist yet when
  // this is called.
  if (words) words->SetOrder(order);
}

void UITextComponent::UpdateVisibility(bool shown, float opacity) {
  MeshComponent::UpdateVisibility(shown, opacity);
  // The card keeps its own colour, and takes only the node's opacity.
  if (mesh) mesh->SetColor({backgroundColor.r, backgroundColor.g, backgroundColor.b, color.a});
  if (!words) return;
  // Fully faded words are switched off rather than drawn invisibly.
  words->SetEnabled(shown && opacity != 0);
  words->SetAlpha(opacity * DefaultOpacity());
  // What changed while it was hidden, such as its size, shows once it is seen again.
  if (shown) Build();
}

void UITextComponent::Reset() {
  MeshComponent::Reset();
  // Removed at once, so that the old box does not take pointers beside the new one.
  if (meshCollider) meshCollider->DestroyComponentNow();
  Ref<BoxCollider3D> box = Object().AddComponent<BoxCollider3D>();
  box->SetSize({size.x * WorldPerDesign, size.y * WorldPerDesign, 0.01f});
  meshCollider = box;
  // The count is put back after the three AddEvent calls, so that nothing they may add to it
  // remains, and is then set to 1 through the setter.
  int held = colliderReferenceCount;
  AddEvent(PointerEventType::BeginDrag, this, &UITextComponent::BeginDrag);
  AddEvent(PointerEventType::Drag, this, &UITextComponent::Drag);
  AddEvent(PointerEventType::EndDrag, this, &UITextComponent::EndDrag);
  colliderReferenceCount = held;
  SetColliderReferenceCount(1);
  clipFadeCurrent = clipFadeTarget = Vec4(NoFade);
  customFontSize = -1;
  // Must come before SetExpanded, which does nothing while this is false.
  isActive = true;
  SetExpanded(false);
  speed = 0;
  scrolling = false;
  progress = 0;
  UpdateScrollVisibility();
  if (words) Build();
}

void UITextComponent::OnEnable() {
  MeshComponent::OnEnable();
  if (!words) return;
  SetExpanded(false);
  ShowLayoutChildren();
  Build();
  savedPosition = Object().Position();
  // On appearing, the edges take their fade at once instead of easing into it.
  clipFadeCurrent = clipFadeTarget;
  if (const auto& material = words->SharedMaterial())
    material->SetVector("_ClipFade", clipFadeCurrent);
}

void UITextComponent::OnDestroy() {
  MeshComponent::OnDestroy();
  // The fade's callbacks use this component, so they must not outlive it.
  TweenUI::Stop(this, FadeTag);
}

// Fades the node out, swaps the layout while nothing is seen, and fades it in again. A request for
// the layout already in force, or one made while isActive is false, is dropped.
void UITextComponent::SetExpanded(bool value) {
  if (value == isExpanded || !isActive) return;
  isActive = false;
  TweenUI::Stop(this, FadeTag);
  // The time is shared by the two fades: 0.6 gives 0.3 out and 0.3 in.
  float half = expandSpeed / 2;
  TweenUI::Value(half)
      ->From(node->Opacity())
      ->To(0)
      ->OnUpdate(this, [this](float opacity) { node->SetOpacity(opacity); })
      ->OnFinal(this, [this] { isActive = true; })
      ->OnComplete(this,
                   [this, value, half] {
                     isActive = false;
                     // Has to change before the two calls below, as both read it. The reader's
                     // text size is dropped too, so the new layout starts with its own.
                     isExpanded = value;
                     ShowLayoutChildren();
                     customFontSize = -1;
                     Build();
                     (isExpanded ? onExpand : onCollapse)();
                     TweenUI::Value(half)
                         ->From(0)
                         ->To(1)
                         ->OnUpdate(this, [this](float opacity) { node->SetOpacity(opacity); })
                         ->OnFinal(this,
                                   [this] {
                                     // Any drag or momentum from the old layout ends here, before
                                     // the text takes input again.
                                     scrolling = false;
                                     speed = 0;
                                     isActive = true;
                                     onCompleteAnimation();
                                   })
                         ->Tags({FadeTag})
                         ->Start(this);
                   })
      ->Tags({FadeTag})
      ->Start(this);
}

void UITextComponent::ShowLayoutChildren() {
  for (const Ref<BaseBehaviour>& child : node->children) {
    auto* shown = dynamic_cast<Node*>(child.Get());
    if (!shown) continue;
    // A child without the mark counts as part of the collapsed layout. Each child node is thus
    // shown in exactly one of the two.
    bool visible = TableOf(shown->data).Get("ui_text_expanded", false) == isExpanded;
    shown->SetVisible(visible);
    // Brings a child back to full opacity in case it had been faded.
    if (visible) shown->SetOpacity(1);
  }
}

// Gives the shader the box in screen terms. It depends on the camera as well as on the node, so
// OnFrame repeats it.
void UITextComponent::UpdateClipping() {
  if (!words || !node->scene->sceneCamera || !node->scene->sceneCamera->renderCamera) return;
  const Camera& camera = *node->scene->sceneCamera->renderCamera;
  SceneObject& object = Object();
  float scale = object.WorldScale().x;
  Vec3 at = object.Position();
  auto onScreen = [&](Vec2 corner) {
    Vec3 viewport = camera.WorldToViewport(at + Vec3(corner * scale, 0));
    // Moves viewport places from 0 to 1 onto -1 to 1: 0.75 becomes 0.5.
    return Vec2(viewport) * 2.f - 1.f;
  };
  Vec2 low = onScreen(words->box.Min()), high = onScreen(words->box.Max());
  const auto& material = words->SharedMaterial();
  material->SetVector("_TextClipRect", Vec4(low, high));
  // The corners above are scaled but not turned, so the rotation is handed over separately.
  material->SetFloat("_Angle", -ToEuler(object.Rotation()).z);
  UpdateClippingFade();
}

// Decides for each edge of the box whether words run out past it and should fade there. It sets
// the target alone; OnFrame eases the shown value towards it.
void UITextComponent::UpdateClippingFade() {
  if (!words) return;
  Rect clip = words->box;
  Rect area = words->Layout().Area();
  Vec2 at = Vec2(words->Object().LocalPosition());
  Rect textRect = Rect::FromCorners(area.Min() + at, area.Max() + at);
  auto fade = [](bool within) { return within ? NoFade : EdgeFade; };
  // In the order left, bottom, right, top. At the start of a long text the top edge stays sharp
  // while the bottom one fades. The small allowances keep rounding from fading an edge, and the
  // right one is the widest.
  clipFadeTarget = {fade(clip.Min().x <= textRect.Min().x + 0.05f),
                    fade(clip.Min().y <= textRect.Min().y + 0.05f),
                    fade(clip.Max().x >= textRect.Max().x - 1),
                    fade(clip.Max().y >= textRect.Max().y - 0.05f)};
}

// Progress runs from 0 at the start of the text to 1 at its end and may go beyond while it is
// pulled. Changes up to 0.001 are ignored unless forced.
void UITextComponent::SetProgress(float value, bool force) {
  if (!force && (!isActive || std::abs(value - progress) <= 0.001f)) return;
  progress = value;
  // Past an end the words follow by a third: 1.3 is shown as 1.1. `progress` itself keeps the full
  // 1.3, from which OnFrame springs back.
  float v = value < 0 ? value * Elastic : value > 1 ? 1 + (value - 1) * Elastic : value;
  SetScrollPosition(minValue + v * (maxValue - minValue));
  for (const Ref<ScrollButtonComponent>& thumb : {scrollButton, expandedScrollButton}) {
    if (thumb) thumb->SetProgress(v);
  }
}

void UITextComponent::UpdateScrollVisibility() {
  for (const Ref<ScrollButtonComponent>& thumb : {scrollButton, expandedScrollButton}) {
    if (!thumb) continue;
    // With nothing to scroll, the object around the thumb is switched off.
    if (Ref<SceneObject> above = thumb->Object().Parent()) above->SetActive(minValue != maxValue);
    // The track of the other layout stays hidden with that layout.
    if (Ref<ScrollComponent> track = thumb->scrollPanel;
        track && (thumb == expandedScrollButton) == isExpanded) {
      track->node->SetVisible(true);
      track->node->SetOpacity(1);
    }
  }
}

void UITextComponent::SetScrollPosition(float f) {
  if (!words) return;
  Layout layout = Current();
  // A larger offset lifts the words and brings later lines into the box. The edges must be judged
  // again, since the text has moved against them.
  words->Object().SetLocalPosition(
      Vec3(layout.centre + layout.deltaPosition * WorldPerDesign + Vec2(0, f), -0.001f));
  UpdateClippingFade();
}

// Undoes the sum in SetScrollPosition, leaving the offset alone.
float UITextComponent::ScrollPosition() const {
  if (!words) return 0;
  Layout layout = Current();
  return words->Object().LocalPosition().y - layout.centre.y -
         layout.deltaPosition.y * WorldPerDesign;
}

void UITextComponent::IncreaseTextSize() { ChangeSize(Current().fontSizeStep); }
void UITextComponent::DecreaseTextSize() { ChangeSize(-Current().fontSizeStep); }

void UITextComponent::ChangeSize(int step) {
  if (!isActive) return;
  Layout layout = Current();
  // Steps start from the layout's size until the reader has chosen one.
  int current = customFontSize < 1 ? layout.fontSize : customFontSize;
  // The smallest wins over the largest when a book gives them crosswise.
  int changed = std::max(std::min(current + step, layout.fontSizeMax), layout.fontSizeMin);
  // At a limit nothing changes and no new layout is made: with a step of 2 and a largest size of
  // 21, 20 goes to 21 and then stays.
  if (changed == current) return;
  customFontSize = changed;
  Build();
}

void UITextComponent::OnFrame() {
  if (!isActive) return;
  UpdateClipping();
  SceneObject& object = Object();
  Vec3 at = object.Position(), scale = object.WorldScale();
  if (Ref<CameraComponent> camera = node->scene->sceneCamera) {
    // The camera's place and zoom are added in, so a moving camera counts as movement of the text.
    at += camera->Object().Position() + Vec3(0, 0, camera->Zoom());
  }
  Vec3 moved = at - savedPosition, grown = scale - savedScale;
  if (glm::dot(moved, moved) >= 1e-10f || glm::dot(grown, grown) >= 1e-10f) {
    // A change of scale calls for a new layout; a mere move does not.
    if (glm::dot(grown, grown) >= 1e-10f && words) Build();
    savedPosition = at;
    savedScale = scale;
  }
  Vec4 towards = clipFadeTarget - clipFadeCurrent;
  if (glm::dot(towards, towards) >= 1e-10f && words) {
    // Covers a share of what remains, about 0.42 in a frame of 1/60 second. The clamp keeps a long
    // frame from overshooting.
    clipFadeCurrent += towards * std::clamp(Time::Delta() * 25, 0.f, 1.f);
    words->SharedMaterial()->SetVector("_ClipFade", clipFadeCurrent);
  }
  if (scrolling) {
    // While a finger holds the text, speed is a smoothed measure of progress per frame: from 0, a
    // step of 0.04 gives 0.02. It is what the text coasts with after release.
    speed += ((progress - prevProgress) - speed) * 0.5f;
    prevProgress = progress;
    return;
  }
  float pull = std::clamp(Time::Delta() * 10, 0.f, 1.f);
  speed *= 0.95f;
  float u = progress + speed;
  if (u < 0) {
    // Past an end the text is drawn back by a share of the excess, and momentum fades faster. At
    // 1.2 with a pull of 0.5 it returns to 1.1.
    u -= u * pull;
    speed *= 0.9f;
  } else if (u > 1) {
    u -= (u - 1) * pull;
    speed *= 0.9f;
  }
  if (u != progress) SetProgress(u);
  // Ends the coasting, which would otherwise shrink without quite reaching zero.
  if (std::abs(speed) < 0.001f) speed = 0;
}

// Measured in the parent's space, which the node's own turning does not affect; Drag accounts for
// that turn itself. Without a camera there is no answer, and the drag event is ignored.
std::optional<Vec3> UITextComponent::PointerInParent(const PointerEvent& event) const {
  if (!node->scene->sceneCamera || !node->scene->sceneCamera->renderCamera) return std::nullopt;
  const Camera& camera = *node->scene->sceneCamera->renderCamera;
  // The depth handed over is the camera's distance to the plane z = 0: a camera at -10 gives 10.
  Vec3 world = camera.ScreenToWorld(Vec3(event.position, -camera.Object().Position().z));
  Ref<SceneObject> above = Object().Parent();
  if (!above) return world;
  return Vec3(glm::inverse(above->LocalToWorld()) * Vec4(world, 1));
}

void UITextComponent::BeginDrag(const PointerEvent& event) {
  // Drag divides by the scroll range, so a text that fits does not start one.
  if (minValue == maxValue || !isActive) return;
  std::optional<Vec3> at = PointerInParent(event);
  if (!at) return;
  pressPosition = *at;
  // prevProgress starts level with progress, so the first frame of the drag does not measure a
  // jump.
  pressProgress = prevProgress = progress;
  scrolling = true;
}

void UITextComponent::Drag(const PointerEvent& event) {
  if (!scrolling || !isActive) return;
  std::optional<Vec3> at = PointerInParent(event);
  if (!at) return;
  // Taken from where the finger came down, not from the last event, so errors do not add up.
  Vec3 moved = *at - pressPosition;
  float a = -glm::radians(ToEuler(Object().LocalRotation()).z);
  // The part of the move along the text's own upward direction. Unturned, this is moved.y; turned
  // by 90 degrees, it is -moved.x.
  float along = moved.x * std::sin(a) + moved.y * std::cos(a);
  // With a range of 2, moving up by 0.5 adds 0.25 to the progress.
  SetProgress(pressProgress + along / (maxValue - minValue));
}

// The speed is left as it is, so OnFrame carries the text on from here.
void UITextComponent::EndDrag(const PointerEvent&) { scrolling = false; }

}  // namespace BookPlayer
