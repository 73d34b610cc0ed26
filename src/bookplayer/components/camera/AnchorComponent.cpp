/*
 * Shifts a node towards or away from one side of the screen according to how far the screen's
 * shape departs from 16:9. The shift is worked out afresh on Reset, on being enabled and when the
 * orientation changes, and OnFrame repeats it if the screen's size has changed and "safe_area" is
 * on. It starts from the position in the node's data, so repeated calls do not add up.
 */
#include "bookplayer/Player.h"
#include "bookplayer/components/BaseComponent.h"
#include "bookplayer/components/camera/CameraComponent.h"
#include "bookplayer/model/Node.h"
#include "bookplayer/model/Scene.h"

namespace BookPlayer {

// The kind "anchor": keeps a node as far inside one side of the screen as it is on a 16:9 one,
// scaled by "zoom".
class AnchorComponent : public BaseComponent {
 public:
  using ScreenOrientation = ScreenOrientationManager::ScreenOrientation;

  void Initialize(Hashtable data) override {
    side = data.Get("side", "");
    zoom = data.GetFloat("zoom", 0);
    safeAreaEnabled = data.Get("safe_area", node->scene->type == Scene::Type::HUD);
  }

  void Reset() override {
    if (CameraComponent* camera = SceneCamera()) UpdatePosition(camera->screenOrientation);
  }

  void UpdatePosition(ScreenOrientation orientation) {
    // A node without a side or with zoom 0 stays where it is.
    if (side.empty() || zoom == 0) return;
    safeArea = Screen();
    auto [shorter, longer] = std::minmax(safeArea.z, safeArea.w);
    float ratio = shorter > 0 ? longer / shorter : DesignAspect;
    // On a 4:3 screen this is 26 * (1 - 0.75) = 6.5 inwards; on a 20:9 one it is -6.5, which is
    // outwards.
    float inset = DesignHalfWidth * (1 - ratio / DesignAspect);
    Ref<SceneObject> parent = Object().Parent();
    float k = parent ? parent->WorldScale().x : 1;
    // Landscape shifts only along x and portrait only along y, so "top" does nothing in landscape
    // and "left" nothing in portrait.
    Vec2 offset =
        orientation == ScreenOrientation::Landscape ? Vec2(inset * k, 0) : Vec2(0, -inset * k);
    // The safe area is the whole screen, so the edges themselves do not move.
    if (side == "left") offset.y = 0;
    if (side == "right") offset = {-offset.x, 0};
    if (side == "top") offset.x = 0;
    if (side == "bottom") offset = {0, -offset.y};
    // An unknown side gives no shift, but the node still returns to its position from the data.
    if (side != "left" && side != "right" && side != "top" && side != "bottom") offset = {};
    Object().SetLocalPosition(node->data.Get("position", Vec3(0)));
    Object().SetPosition(Object().Position() + Vec3(offset * zoom, 0));
  }

  std::string side;
  float zoom = 0;
  bool safeAreaEnabled = false;
  // Left, bottom, width and height, in pixels.
  Vec4 safeArea;

 private:
  static constexpr float DesignAspect = 1.7777778f, DesignHalfWidth = 26;

  static Vec4 Screen() {
    return {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
  }

  CameraComponent* SceneCamera() const {
    return node && node->scene ? node->scene->sceneCamera.Get() : nullptr;
  }

  void OnEnable() override {
    if (!SceneCamera() || !node->player->screenOrientationManager) return;
    auto& orientation = *node->player->screenOrientationManager;
    orientation.onOrientationChange.Add(this, &AnchorComponent::UpdatePosition);
    UpdatePosition(orientation.Orientation());
  }

  void OnDisable() override {
    if (node && node->player && node->player->screenOrientationManager) {
      node->player->screenOrientationManager->onOrientationChange.RemoveAllOf(this);
    }
  }

  void OnFrame() override {
    // safeArea doubles as a record of the screen size last used, which makes this a cheap test for
    // a resize.
    if (!safeAreaEnabled || side.empty() || zoom == 0 || safeArea == Screen()) return;
    if (SceneCamera()) UpdatePosition(node->player->screenOrientationManager->Orientation());
  }

  ENGINE_COMPONENT(AnchorComponent, BaseComponent);
};

namespace {

const ComponentKind<AnchorComponent> kind("anchor");

}  // namespace

}  // namespace BookPlayer
