#include "bookplayer/actions/BaseAction.h"
#include "bookplayer/components/motion/SplineComponent.h"
#include "bookplayer/model/Node.h"
#include "bookplayer/model/Scene.h"
#include "ui/tween/TweenUI.h"

namespace BookPlayer {

// Runs its "object" along the splines of its "objects", one after the other, each in "time";
// with "local" it turns with the path, with "loop" it starts over, with "pingpong" it comes back.
class MoveByPathAction : public BaseAction {
  // The end of a path is never quite reached, so the way there still has a direction.
  static constexpr float Furthest = 0.999f;

  void Initialize(const Hashtable& data) override {
    BaseAction::Initialize(data);
    _local = data.Get("local", false);
    _loop = data.Get("loop", false);
    _pingPong = data.Get("pingpong", false);
    _flip = data.Get("flip", false);
  }

  void Start() override {
    StopPlaying();
    BaseAction::Start();
    if (targetNode && !_initialized) {
      _initialRotation = targetNode->Object().LocalAngles();
      _initialized = true;
    }
    PlayOnSpline(0, false);
  }

  void StopPlaying() override {
    BaseAction::StopPlaying();
    TweenUI::Stop(this);
    _restartPending = false;
  }

  // A run that takes no time may go round again only in the next frame: it would otherwise go
  // round for ever in this one.
  void Update() override {
    if (!_restartPending || Time::Frame() == _restartFrame) return;
    _restartPending = false;
    PlayOnSpline(0, false);
  }

  void StartOver() {
    if (!_loop) return Complete();
    if (_restartFrame == Time::Frame()) {
      _restartPending = true;
      return;
    }
    _restartFrame = Time::Frame();
    PlayOnSpline(0, false);
  }

  void PlayOnSpline(int index, bool reverse) {
    int count = static_cast<int>(targetNodes.size());
    if (count == 0) return;
    // Entries without a path are passed over.
    while (index >= 0 && index < count &&
           !(targetNodes[index] && targetNodes[index]->Object().GetComponent<SplineComponent>())) {
      index += reverse ? -1 : 1;
    }
    if (reverse && index < 0) return StartOver();
    if (index >= count) {
      if (_pingPong) return PlayOnSpline(count - 1, true);
      return StartOver();
    }
    if (index < 0) return StartOver();

    Ref<SplineComponent> spline = targetNodes[index]->Object().GetComponent<SplineComponent>();
    Vec3 reference(0, _flip && reverse ? -1 : 1, 0);
    TweenUI::Value(time)
        ->From(reverse ? 1.f : 0.f)
        ->To(reverse ? 0.f : 1.f)
        ->OnUpdate(this,
                   [this, spline, reference](float v) {
                     if (!spline || !targetNode) return;
                     float at =
                         spline->LengthToIndex(std::clamp(v, 0.f, Furthest) * spline->totalLength);
                     targetNode->Object().SetPosition(spline->GetPointAt(at));
                     if (!_local) return;
                     float turn = ToEuler(spline->GetRotationAt(at, reference)).z;
                     targetNode->Object().SetLocalAngles(
                         {_initialRotation.x, _initialRotation.y, _initialRotation.z + turn});
                   })
        ->OnComplete(this,
                     [this, index, reverse] { PlayOnSpline(index + (reverse ? -1 : 1), reverse); })
        ->Tags({scene->tweenSceneTag})
        ->Start(this);
  }

  bool _local = false, _loop = false, _pingPong = false, _flip = false, _initialized = false;
  Vec3 _initialRotation;
  bool _restartPending = false;
  int64_t _restartFrame = -1;
};

namespace {

const ActionKind<MoveByPathAction> move("Move");

}  // namespace

}  // namespace BookPlayer
