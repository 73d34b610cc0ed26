/*
 * Polls the touches each frame and passes one finger through press, move and release, firing
 * "MouseDown", "MouseMove" and "MouseUp" on the way. Press and move can have another action make a
 * copy at the finger's point in the world. The copy and its maker's id are kept, since the
 * relations back to that maker decide whether the copy follows and whether release removes it.
 */
#include "bookplayer/actions/touch/Touches.h"
#include "bookplayer/components/camera/CameraComponent.h"
#include "bookplayer/model/Project.h"
#include "bookplayer/model/Scene.h"
#include "engine/input/Input.h"

namespace BookPlayer {

// Follows one finger anywhere on the screen. A relation into the entry "Return" of an instantiating
// action puts a copy under it, which "Update" makes follow the finger and "Destroy" removes.
class ScreenTapAction : public BaseAction {
  void Start() override {
    BaseAction::Start();
    _active = true;
    _fingerId = NoFinger;
  }

  // The finger and its copy are kept: the copy still follows and can still be removed on release,
  // but "MouseUp" no longer fires.
  void StopPlaying() override { _active = false; }

  void Update() override {
    for (Touch touch : Input::Touches()) {
      if (touch.fingerId == _fingerId) {
        touch.IsOver() ? TouchUp() : TouchMove(touch.position);
      } else if (touch.phase == TouchPhase::Began && _fingerId == NoFinger) {
        TouchDown(touch);
      }
    }
  }

  void TouchDown(const Touch& touch) {
    const Ref<Scene>& display = project->hudScene;
    if (!_active || (display && display->sceneCamera && display->sceneCamera->isTouchDown)) return;
    _fingerId = touch.fingerId;
    _position = touch.position;
    // A copy left from an earlier touch is taken up again instead of making a second one.
    RunInstantiate("MouseDown", !_held);
  }

  void TouchMove(Vec2 position) {
    if (!_held || std::exchange(_position, position) == position) return;
    if (_followOnMove) _held->SetPosition(WorldPoint());
    // A move may make a further copy, which becomes the held one; the earlier copy stays where it
    // is.
    RunInstantiate("MouseMove", true);
  }

  void TouchUp() {
    _fingerId = NoFinger;
    if (_held && LeadsToMaker("MouseUp", "Destroy")) std::exchange(_held, nullptr)->Remove();
    if (_active) InvokeRelations("MouseUp");
  }

  void RunInstantiate(std::string_view exit, bool mayMake) {
    for (const Relation& relation : relations) {
      if (!mayMake || relation.exitPoint != exit || relation.inPoint != "Return") continue;
      Ref<IInstantiator> maker = TargetOf(relation).As<IInstantiator>();
      Ref<IInstance> made = maker ? maker->Instantiate(WorldPoint()) : nullptr;
      // If a maker gives nothing, the next relation gets its turn; the first copy made ends the
      // search.
      if (!made) continue;
      _held = made;
      _makerId = relation.actionId;
      _followOnMove = LeadsToMaker("MouseMove", "Update");
      break;
    }
    InvokeRelations(exit);
  }

  // Compares the action id as well, so relations to other actions don't steer the copy.
  bool LeadsToMaker(std::string_view exit, std::string_view entry) const {
    return std::ranges::any_of(relations, [&](const Relation& relation) {
      return relation.actionId == _makerId && relation.exitPoint == exit &&
             relation.inPoint == entry;
    });
  }

  Vec3 WorldPoint() const {
    Ref<Camera> own = scene->sceneCamera ? scene->sceneCamera->renderCamera : nullptr;
    return (own ? own : Camera::Main())->ScreenToWorld({_position, Depth});
  }

  static constexpr int NoFinger = -1;
  // In front of the camera.
  static constexpr float Depth = 20;

  bool _active = false, _followOnMove = false;
  int _fingerId = NoFinger, _makerId = 0;
  Vec2 _position;
  Ref<IInstance> _held;
};

namespace {

const ActionKind<ScreenTapAction> kind("ScreenTap");

}  // namespace
}  // namespace BookPlayer
