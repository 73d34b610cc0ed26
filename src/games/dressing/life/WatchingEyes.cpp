#include "engine/animation/Constraints.h"
#include "games/dressing/cloth/DraggableCloth.h"
#include "games/dressing/flow/DressingEvents.h"
#include "games/dressing/flow/Messages.h"
#include "kit/Kit.h"
#include "kit/transform/Gaze.h"

namespace Dressing {

using namespace Messages;

struct WatchingObject {
  // The centre of an eye, and the point that its pupil follows.
  Ref<SceneObject> pointParent, point;

  ENGINE_RECORD(WatchingObject, Fields(pointParent, point));
};

// Eyes that follow the cloth being moved, and rest when it stops.
class WatchingEyes : public Component {
 public:
  static constexpr float WeightSeconds = 0.5f;

  void EnableWatching() {
    Ref<DraggableCloth> moving = Hub().CurrentMovingCloth();
    if (!moving) return;
    _target = &moving->Object();
    ToggleConstraints(true);
    ChangeConstraintsWeight(1, WeightSeconds, {});
  }

  void Watch() {
    _semiMinorAxisDistance = kit::Gaze::SemiMinorAxis(_semiMajorAxisDistance, _eccentricity);
    if (!_target) return;
    kit::Gaze gaze{_semiMajorAxisDistance, _semiMinorAxisDistance};
    float t = Clamp(Time::Delta() * _speed, 0.f, 1.f);
    for (const WatchingObject& eye : _watchingObjects) {
      if (!eye.pointParent || !eye.point) continue;
      Vec3 centre = eye.pointParent->Position();
      _angleInRadians = kit::Gaze::Angle(centre, _target->Position());
      Vec3 goal = gaze.Goal(centre, _angleInRadians);
      eye.point->SetPosition(kit::Gaze::Step(eye.point->Position(), goal, t));
    }
  }

  void DisableWatching() {
    _target = {};
    ChangeConstraintsWeight(0, WeightSeconds, {this, [this] { ToggleConstraints(false); }});
  }

  void ResetWatchingEyesState() {
    _target = {};
    for (const Ref<PositionConstraint>& constraint : _positionConstraints)
      if (constraint) constraint->SetWeight(0);
  }

  void ChangeConstraintsWeight(float newValue, float duration, Callback<> onComplete) {
    _weightTweeners.resize(_positionConstraints.size());
    for (size_t i = 0; i < _positionConstraints.size(); ++i) {
      Ref<PositionConstraint> constraint = _positionConstraints[i];
      _weightTweeners[i].Kill();
      if (!constraint) continue;
      _weightTweeners[i] =
          Tweens::To(constraint, &Constraint::Weight, &Constraint::SetWeight, newValue, duration)
              .Ease(Ease::InOutSine);
      if (onComplete) _weightTweeners[i].OnComplete(onComplete);
    }
  }

  void ToggleConstraints(bool newState) {
    for (const Ref<PositionConstraint>& constraint : _positionConstraints)
      if (constraint) constraint->SetEnabled(newState);
  }

  void InitializeWatchingEyesComponents() {
    _semiMinorAxisDistance = kit::Gaze::SemiMinorAxis(_semiMajorAxisDistance, _eccentricity);
    for (const Ref<PositionConstraint>& constraint : _positionConstraints)
      if (constraint) constraint->SetWeight(0);
    _weightTweeners.assign(_positionConstraints.size(), Tween());
    ToggleConstraints(false);
  }

 private:
  DressingEvents& Hub() {
    if (!_dressingEvents) _dressingEvents = DressingEvents::Instance;
    return *_dressingEvents;
  }

  void OnFirstFrame() override {
    InitializeWatchingEyesComponents();
    Hub().MoveStart.Add(this, &WatchingEyes::EnableWatching);
    Hub().Move.Add(this, &WatchingEyes::Watch);
    Hub().MoveEnd.Add(this, &WatchingEyes::DisableWatching);
    Signals::Get<WatchingEyesDisableSignal>().AddListener(this,
                                                          &WatchingEyes::ResetWatchingEyesState);
  }

  void OnDestroy() override {
    if (_dressingEvents) {
      _dressingEvents->MoveStart.Remove(this, &WatchingEyes::EnableWatching);
      _dressingEvents->Move.Remove(this, &WatchingEyes::Watch);
      _dressingEvents->MoveEnd.Remove(this, &WatchingEyes::DisableWatching);
    }
    Signals::Get<WatchingEyesDisableSignal>().RemoveListener(this,
                                                             &WatchingEyes::ResetWatchingEyesState);
  }

  float _speed = 1;
  float _semiMajorAxisDistance = 5;
  float _eccentricity = 1;
  std::vector<Ref<PositionConstraint>> _positionConstraints;
  std::vector<WatchingObject> _watchingObjects;
  Ref<SceneObject> _target;
  float _semiMinorAxisDistance = 0;
  float _angleInRadians = 0;
  std::vector<Tween> _weightTweeners;
  Ref<DressingEvents> _dressingEvents;

  ENGINE_COMPONENT(WatchingEyes, Component,
                   Fields(_speed, _semiMajorAxisDistance, _eccentricity, _positionConstraints,
                          _watchingObjects),
                   Operations(EnableWatching, DisableWatching, ResetWatchingEyesState));
};

}  // namespace Dressing
