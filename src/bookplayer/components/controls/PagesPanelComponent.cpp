// The strip of page pictures that the heads-up display slides out.
#include "bookplayer/Player.h"
#include "bookplayer/actions/touch/KeepPageStill.h"
#include "bookplayer/components/camera/CameraComponent.h"
#include "bookplayer/components/drawing/MeshComponent.h"
#include "bookplayer/model/Node.h"
#include "bookplayer/model/Project.h"
#include "bookplayer/model/Scene.h"
#include "bookplayer/resources/AssetsManager.h"
#include "bookplayer/resources/MaterialPool.h"
#include "engine/physics/colliders/Collider3D.h"

namespace BookPlayer {

// Builds a strip of page pictures from the project's scene list and slides it along one axis under
// the finger. The panel handles the drags and owns the scroller object; the items are children of
// the scroller, each with its own quad, collider and tap handling. The drag handlers write
// scrollTargetPosition, and OnFrame is what moves the scroller to it, so they share that target,
// the speed and the scroll area. BeginDrag must come before Drag, because it measures the area and
// fixes the starting point. Page changes just raise updateRequired, and the next frame lays the
// pictures out again.
class PagesPanelComponent;

// One page's picture in the strip. A short tap on it opens that page.
class PagesPanelItem : public Component, public IPhysicsRaycastable {
 public:
  Ref<Scene> GetScene() const override { return node ? node->scene : nullptr; }
  // Over its panel, so that a tap finds it first.
  int GetSortingOrder() const override;
  // A tap is no farther, in pixels, and no longer, in seconds.
  static constexpr float TapPixels = 10, TapSeconds = 0.25f;

  void Initialize(float width, float height, int layer, int order);
  void SetImageTexture(std::shared_ptr<Texture> texture) {
    if (_material) _material->SetMainTexture(std::move(texture));
  }
  void SetButtonTexture(std::shared_ptr<Texture> texture) {
    if (_material) _material->SetTexture("_ButtonTex", std::move(texture));
  }
  void SetActive(bool value) {
    active = value;
    if (_material) _material->SetFloat("_Active", value ? 1 : 0);
  }
  void SetRenderSortingOrder(int order) {
    if (_renderer) _renderer->SetOrder(order);
  }

  // The panel's own node, shared by its items, so GetScene gives the scene that holds the strip
  // and not the page in the picture.
  Ref<Node> node;
  // The page to open, kept as an id and looked up at the time of the tap; if the project has no
  // such scene, the tap does nothing.
  int sceneId = 0;
  Ref<PagesPanelComponent> panelComponent;
  bool active = false;
  double pressTime = 0;
  Vec2 pressPosition;

 private:
  void OnFrame() override;
  void Down(const PointerEvent& event) {
    SetActive(true);
    // Click measures both the distance and the duration of the tap from these two values.
    pressPosition = event.position;
    pressTime = Time::RealNow();
  }
  // The picture of the current page is lit again by OnFrame, so clearing needs no test for it.
  void Cleared(const PointerEvent&) { SetActive(false); }
  void Click(const PointerEvent& event);

  std::shared_ptr<Material> _material;
  std::shared_ptr<Mesh> _mesh;
  Ref<MeshRenderer> _renderer;

  ENGINE_COMPONENT(PagesPanelItem, Component);
};

// The kind "pages_panel": a picture of every page, in a strip that the finger scrolls, with
// elastic ends, and that keeps gliding after a flick.
class PagesPanelComponent : public MeshComponent, public IPagesListener {
 public:
  void Initialize(Hashtable data) override;
  void Reset() override;
  void OnPagesChanged() override { updateRequired = true; }
  // The pictures are drawn in the panel's own place among the book's meshes: only a touch finds
  // them before the panel.
  void SetRendererSortingOrder(int order) override {
    MeshComponent::SetRendererSortingOrder(order);
    for (const Ref<PagesPanelItem>& item : items) {
      if (item) item->SetRenderSortingOrder(order);
    }
  }

  bool updateRequired = true, anchored = false, horizontal = false, scrolling = false;
  Vec2 size, step, start;
  std::vector<Ref<PagesPanelItem>> items;
  Ref<SceneObject> scroller;
  Ref<Scene> currentScene;
  // All in the panel's space. startPosition is where the scroller would have stood at the press
  // had the ends not been elastic, and speed is a movement per frame, not per second.
  Vec3 pressPosition, startPosition, scrollTargetPosition, speed;
  // Runs from 0 to the scroll range on the moving axis and has no extent on the other, so clamping
  // to it also holds the strip at 0 crosswise.
  Rect scrollArea;

 protected:
  void CreateMesh(Hashtable) override {}
  void CreateRenderer(Hashtable) override {}
  void CreateCollider() override {}
  void OnEnable() override {
    MeshComponent::OnEnable();
    updateRequired = true;
  }

 private:
  static constexpr float DesignAspect = 1.7777778f, DesignHalfWidth = 26;
  // Of the scroll speed, kept each frame after a flick; and how fast the strip settles.
  static constexpr float SpeedKept = 0.8f, Settling = 8;

  void OnFrame() override;
  void Layout();
  void CreateThumbnail(int index, int id);
  std::optional<Vec3> PointerInPanel(const PointerEvent& event) const;
  float Along(Vec3 v) const { return horizontal ? v.x : v.y; }
  void SetAlong(Vec3& v, float value) const { (horizontal ? v.x : v.y) = value; }
  float RangeEnd() const { return horizontal ? scrollArea.width : scrollArea.height; }
  void BeginDrag(const PointerEvent& event);
  void Drag(const PointerEvent& event);
  void EndDrag(const PointerEvent&);

  std::shared_ptr<Texture> _frame;

  ENGINE_COMPONENT(PagesPanelComponent, MeshComponent);
};

namespace {

const ComponentKind<PagesPanelComponent> kind("pages_panel");

}  // namespace

// --- The strip ---

void PagesPanelComponent::Initialize(Hashtable data) {
  Player& owner = *node->player;
  owner.assetsManager->Register<Texture>(node->project, data.Get("image", ""),
                                         {this, [this](std::shared_ptr<Texture> texture) {
                                            // The loop serves the items that already exist when
                                            // the frame arrives; keeping it in _frame lets
                                            // CreateThumbnail give it to items made afterwards.
                                            _frame = texture;
                                            if (texture) texture->SetRepeats(false);
                                            for (const Ref<PagesPanelItem>& item : items) {
                                              if (item) item->SetButtonTexture(texture);
                                            }
                                          }});
  anchored = data.Get("anchored", false);
  size = data.Get("size", Vec2(0));
  Vec2 gap = data.Get("step", Vec2(0));
  // The larger gap chooses the axis. From here on, step is the distance between picture centres
  // and not the gap: pictures 10 wide with a gap of 2 have their first centre at 5 + 2 = 7 and the
  // next at 7 + 12 = 19, which leaves the gap before the first one too.
  horizontal = std::abs(gap.x) > std::abs(gap.y);
  if (gap == Vec2(0)) {
    start = size / 2.f;
    step = Vec2(0);
  } else if (horizontal) {
    start = {size.x / 2 + gap.x, 0};
    step = {size.x + gap.x, 0};
  } else {
    start = {0, size.y / 2 + gap.y};
    step = {0, size.y + gap.y};
  }
  sortingOrder = renderOrder = node->data.Get("render_order", 0);
  // Must be set before the pictures are made, since CreateThumbnail passes it to their renderers.
  rendererSortingOrder = sortingOrder;

  scroller = SceneObject::Create("scroller", Object());
  int index = 0;
  for (const Value& entry : ListOf(node->project->data["scenes"])) {
    Hashtable scene = TableOf(entry);
    std::string type = scene.Get("type", "");
    // A skipped scene doesn't advance the index, so it leaves no hole in the strip.
    if (!scene.Get("has_thumbnail", false) || type == "mainmenu" || type == "popup" ||
        type == "contents" || type == "hud") {
      continue;
    }
    CreateThumbnail(index++, scene.Get("id", 0));
  }
  Object().SetLayer(LayerOf(*node->scene));

  int count = static_cast<int>(items.size());
  // Lengthens the touch box along the strip by at least 20 pictures' worth on each side, but by no
  // more than 100 in total: a step of 2 adds 2 * 2 * 20 = 80, while a step of 12 would add 480 and
  // is cut to 100.
  auto extra = [count](float along) { return std::min(along * 2 * std::max(count, 20), 100.f); };
  Ref<BoxCollider3D> box = Object().AddComponent<BoxCollider3D>();
  box->SetSize({size.x + 2 + (horizontal ? extra(step.x) : 0),
                size.y + 2 + (horizontal ? 0 : extra(step.y)), 0});
  box->SetEnabled(false);
  meshCollider = box;
  // The count is put back after the listeners are added, so adding them leaves it as it was; Reset
  // then sets it to 1.
  int held = colliderReferenceCount;
  AddEvent(PointerEventType::BeginDrag, this, &PagesPanelComponent::BeginDrag);
  AddEvent(PointerEventType::Drag, this, &PagesPanelComponent::Drag);
  AddEvent(PointerEventType::EndDrag, this, &PagesPanelComponent::EndDrag);
  colliderReferenceCount = held;
}

void PagesPanelComponent::CreateThumbnail(int index, int id) {
  Ref<SceneObject> object = SceneObject::Create(fmt::format("Scene-{}", id), scroller);
  object->SetLocalPosition(Vec3(start + step * float(index), 0));
  Ref<PagesPanelItem> item = object->AddComponent<PagesPanelItem>();
  item->panelComponent = this;
  item->node = node;
  item->sceneId = id;
  item->Initialize(size.x, size.y, LayerOf(*node->scene), rendererSortingOrder);
  if (_frame) item->SetButtonTexture(_frame);
  node->player->assetsManager->Register<Texture>(node->project, fmt::format("screen-{}", id),
                                                 {this, [item](std::shared_ptr<Texture> texture) {
                                                    // The picture may arrive after the item is gone,
                                                    // hence the test.
                                                    if (item)
                                                      item->SetImageTexture(std::move(texture));
                                                  }});
  items.push_back(item);
}

void PagesPanelComponent::Reset() {
  MeshComponent::Reset();
  if (anchored && Screen::Height() > 0) {
    // The extra half width of this screen over a 16:9 one, in world units. At 2340 x 1080 it is 26
    // * (2.1667 / 1.7778 - 1), about 5.7, so a panel at x = -20 goes to about -25.7. On a 4:3
    // screen it is -6.5 and the panel moves inwards, to -13.5.
    float shift = DesignHalfWidth * (float(Screen::Width()) / Screen::Height() / DesignAspect - 1);
    Vec3 at = Object().Position();
    at.x += at.x < 0 ? -shift : shift;
    Object().SetPosition(at);
  }
  SetColliderReferenceCount(1);
}

void PagesPanelComponent::Layout() {
  currentScene = node->player->GetCurrentScene();
  int shown = 0;
  for (const Ref<PagesPanelItem>& item : items) {
    if (!item) continue;
    Ref<Scene> scene = node->project->Find<Scene>(item->sceneId);
    bool visible = scene && scene->isEnabled;
    item->Object().SetActive(visible);
    item->SetActive(scene && scene == currentScene);
    // Only visible pictures advance the place, so the strip closes up over disabled pages.
    if (visible) item->Object().SetLocalPosition(Vec3(start + step * float(shown++), 0));
  }
  updateRequired = false;
}

void PagesPanelComponent::OnFrame() {
  // Comparing scenes here catches page turns, which need not raise updateRequired.
  if (updateRequired || node->player->GetCurrentScene() != currentScene) Layout();
  if (!scroller) return;
  Vec3 p = scroller->LocalPosition(), t = scrollTargetPosition;
  Vec3 apart = p - t;
  // At rest there is nothing to do. Both tests are needed: a strip that has reached its target may
  // still have speed to spend.
  if (glm::dot(apart, apart) < 1e-10f && speed == Vec3(0)) return;
  if (scrolling) {
    // Under the finger the strip jumps straight to its target, and the jump becomes the speed. A
    // finger held still for a frame brings the speed to zero, so letting go then gives no glide.
    speed = t - p;
    scroller->SetLocalPosition(t);
    return;
  }
  speed *= SpeedKept;
  // The speed pushes the target on, not the strip itself. A last movement of 1 carries the target
  // 0.8 + 0.64 + ..., about 4 further, unless an end stops it. The signs are reversed because
  // scrolling forward moves the scroller to negative positions.
  t.x = std::clamp(t.x + speed.x, -(scrollArea.x + scrollArea.width), -scrollArea.x);
  t.y = std::clamp(t.y + speed.y, -(scrollArea.y + scrollArea.height), -scrollArea.y);
  scrollTargetPosition = t;
  if (glm::dot(speed, speed) < 1e-10f) speed = Vec3(0);
  // Covers a share of the remaining distance, about 13% a frame at 60 frames a second. The limit
  // of 1 keeps a long frame from overshooting the target.
  scroller->SetLocalPosition(p + (t - p) * std::min(Settling * Time::Delta(), 1.f));
}

std::optional<Vec3> PagesPanelComponent::PointerInPanel(const PointerEvent& event) const {
  if (!node->scene->sceneCamera || !node->scene->sceneCamera->renderCamera) return std::nullopt;
  const Camera& camera = *node->scene->sceneCamera->renderCamera;
  // The depth is the camera's distance to the plane z = 0, for a camera at negative z. The result
  // is in the space of the panel and not of the scroller, so the strip's own movement doesn't
  // shift the finger's coordinates during a drag.
  Vec3 world = camera.ScreenToWorld(Vec3(event.position, -camera.Object().Position().z));
  return Vec3(glm::inverse(Object().LocalToWorld()) * Vec4(world, 1));
}

void PagesPanelComponent::BeginDrag(const PointerEvent& event) {
  std::optional<Vec3> at = PointerInPanel(event);
  if (!at) return;
  scrollTargetPosition = scroller->LocalPosition();
  pressPosition = *at;
  scrolling = true;

  const Camera& camera = *node->scene->sceneCamera->renderCamera;
  Mat4 toPanel = glm::inverse(Object().LocalToWorld());
  float depth = -camera.Object().Position().z;
  Vec3 low = toPanel * Vec4(camera.ViewportToWorld({0, 0, depth}), 1);
  Vec3 high = toPanel * Vec4(camera.ViewportToWorld({1, 1, depth}), 1);
  float visible = std::abs(Along(high - low));
  float stepAlong = horizontal ? step.x : step.y, sizeAlong = horizontal ? size.x : size.y;
  // The strip's length, with a gap at both ends, less what the screen shows. Ten pictures of 10
  // with gaps of 2 take 2 + 12 * 10 = 122; if 52 are visible, the range is 70. A strip that fits
  // has a range of 0 and can only be stretched.
  float range = std::max(0.f, (stepAlong - sizeAlong) + stepAlong * items.size() - visible);
  scrollArea = horizontal ? Rect{0, 0, range, 0} : Rect{0, 0, 0, range};

  // Undoes the halving that Drag applies past the ends, so a strip caught while stretched doesn't
  // jump. An offset of -3 starts as -6, which Drag turns back into -3 if the finger hasn't moved.
  float offset = -Along(scrollTargetPosition);
  if (offset < 0) offset = 2 * offset;
  if (offset > range) offset = range + 2 * (offset - range);
  startPosition = scrollTargetPosition;
  SetAlong(startPosition, -offset);
  KeepPageStill(*node->scene);
}

void PagesPanelComponent::Drag(const PointerEvent& event) {
  if (!scrolling) return;
  std::optional<Vec3> at = PointerInPanel(event);
  if (!at) return;
  Vec3 raw = *at - pressPosition + startPosition;
  float offset = -Along(raw), range = RangeEnd();
  // Past either end the strip follows half the finger's movement: with a range of 70, an offset of
  // 80 becomes 75.
  if (offset < 0) offset /= 2;
  if (offset > range) offset = range + (offset - range) / 2;
  scrollTargetPosition = Vec3(0, 0, raw.z);
  SetAlong(scrollTargetPosition, -offset);
  KeepPageStill(*node->scene);
}

void PagesPanelComponent::EndDrag(const PointerEvent&) {
  scrolling = false;
  // Brings a stretched target back within the range; OnFrame then eases the strip to it.
  scrollTargetPosition.x =
      -std::clamp(-scrollTargetPosition.x, scrollArea.x, scrollArea.x + scrollArea.width);
  scrollTargetPosition.y =
      -std::clamp(-scrollTargetPosition.y, scrollArea.y, scrollArea.y + scrollArea.height);
}

// --- One picture ---

void PagesPanelItem::Initialize(float width, float height, int layer, int order) {
  _material = std::make_shared<Material>(MaterialPool::FindShader("PagesPanelItem"));
  // Centred on the object, so the positions set by CreateThumbnail and Layout are the centres of
  // the pictures.
  _mesh = Mesh::CreateQuad(Rect{-width / 2, -height / 2, width, height});
  _renderer = Object().AddComponent<MeshRenderer>();
  std::shared_ptr<Material> only[] = {_material};
  _renderer->SetMaterials(only);
  _renderer->SetMesh(_mesh);
  _renderer->SetOrder(order);
  Object().SetLayer(layer);
  Ref<MeshCollider> collider = Object().AddComponent<MeshCollider>();
  collider->SetMesh(_mesh);
  auto& trigger = *Object().GetOrAddComponent<EventTrigger>();
  trigger.On(PointerEventType::Down).Add(this, &PagesPanelItem::Down);
  for (PointerEventType cleared : {PointerEventType::Up, PointerEventType::Enter,
                                   PointerEventType::Exit, PointerEventType::BeginDrag}) {
    trigger.On(cleared).Add(this, &PagesPanelItem::Cleared);
  }
  trigger.On(PointerEventType::Click).Add(this, &PagesPanelItem::Click);
}

int PagesPanelItem::GetSortingOrder() const {
  return panelComponent ? panelComponent->GetSortingOrder() + 1 : 0;
}

void PagesPanelItem::OnFrame() {
  if (node && node->player)
    SetActive(node->player->GetCurrentScene().Get() != nullptr &&
              node->player->GetCurrentScene()->id == sceneId);
}

void PagesPanelItem::Click(const PointerEvent& event) {
  // Both tests must pass, so neither a scroll that ends on the picture nor a long press opens the
  // page.
  bool near = glm::distance(event.position, pressPosition) <= TapPixels;
  bool quick = Time::RealNow() - pressTime <= TapSeconds;
  if (!near || !quick || !node) return;
  if (Ref<Scene> scene = node->project->Find<Scene>(sceneId)) node->player->SwitchToScene(scene);
}

}  // namespace BookPlayer
