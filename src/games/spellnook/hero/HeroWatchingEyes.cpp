#include "engine/animation/Constraints.h"
#include "engine/tween/Tweens.h"
#include "games/spellnook/common/SpellnookScenesManager.h"
#include "games/spellnook/dressing/DressingTypes.h"
#include "games/spellnook/hub/MenuEvents.h"

namespace Spellnook {

// One eye: its middle, and the point that its pupil follows.
struct WatchingObject {
  Ref<SceneObject> pointParent, point;
  ENGINE_RECORD(WatchingObject, Fields(pointParent, point));
};

// The hero's pupils follow what the child carries: an element out of the panel, or a cloth in the
// dressing room. Each pupil slides along an ellipse about its eye's middle towards the thing; the
// ellipse is `_defaultSemiMajorAxisDistance` wide either way at scale 1, and flatter the greater
// `_eccentricity` (at 1 the pupils move only sideways).
class HeroWatchingEyes : public Component {
 public:
  void EnableWatching() {
    if (InDressingRoom() && !(Dressing() && Dressing()->currentMovingCloth)) return;
    CalculateEllipsoidAxisDistances();
    _target = Target();
    ToggleConstraints(true);
    ChangeConstraintsWeight(1, WeightSeconds);
  }
  void Watch() {
    _semiMinorAxisDistance = MinorAxis(_semiMajorAxisDistance);
    for (const WatchingObject& eye : _watchingObjects) {
      if (!eye.pointParent || !eye.point) continue;
      Vec3 c = eye.pointParent->Position(), p = eye.point->Position();
      if (!_target) _target = Target();
      if (!_target) return;
      float theta = SignedAngleToX(_target->Position() - c);
      _angleInRadians = glm::radians(theta);
      Vec3 goal{c.x + _semiMajorAxisDistance * std::cos(_angleInRadians),
                c.y + _semiMinorAxisDistance * std::sin(_angleInRadians), c.z};
      eye.point->SetPosition(Lerp(p, goal, Clamp01(Time::Delta() * _speed)));
    }
  }
  void DisableWatching() {
    _target = {};
    ChangeConstraintsWeight(0, WeightSeconds, [this] { ToggleConstraints(false); });
  }
  void CalculateEllipsoidAxisDistances() {
    _semiMajorAxisDistance = _defaultSemiMajorAxisDistance * Object().LocalScale().y;
    _semiMinorAxisDistance = MinorAxis(_semiMajorAxisDistance);
  }
  void ToggleConstraints(bool enabled) {
    for (const Ref<PositionConstraint>& constraint : _positionConstraints)
      if (constraint) constraint->SetEnabled(enabled);
  }
  // Each constraint's tween calls `onComplete` when it ends, so once a constraint.
  void ChangeConstraintsWeight(float newValue, float duration,
                               std::function<void()> onComplete = {}) {
    for (size_t i = 0; i < _positionConstraints.size(); ++i) {
      Ref<PositionConstraint> constraint = _positionConstraints[i];
      if (!constraint) continue;
      _weightTweeners[i].Kill();
      _weightTweeners[i] = Tweens::Value<float>(this, constraint->Weight(), newValue, duration,
                                                [constraint](float weight) {
                                                  if (constraint) constraint->SetWeight(weight);
                                                })
                               .Ease(Ease::InOutSine)
                               .OnComplete(this, [onComplete] {
                                 if (onComplete) onComplete();
                               });
    }
  }

  // The angle in degrees between the direction and the x axis, above it positive.
  static float SignedAngleToX(Vec3 direction) {
    float length = glm::length(direction);
    if (length < 1e-15f) return 0;
    float angle = glm::degrees(std::acos(std::clamp(direction.x / length, -1.f, 1.f)));
    return direction.y >= 0 ? angle : -angle;
  }

 private:
  static constexpr float WeightSeconds = 0.5f;

  void OnFirstFrame() override {
    CalculateEllipsoidAxisDistances();
    _weightTweeners.resize(_positionConstraints.size());
    for (const Ref<PositionConstraint>& constraint : _positionConstraints)
      if (constraint) constraint->SetWeight(0);
    ToggleConstraints(false);
    if ((_dressingEvents = DressingEvents::Instance)) {
      _dressingEvents->MoveDragStart.Add(this, &HeroWatchingEyes::EnableWatching);
      _dressingEvents->Move.Add(this, &HeroWatchingEyes::Watch);
      _dressingEvents->MoveDragEnd.Add(this, &HeroWatchingEyes::DisableWatching);
    }
    if ((_menuEvents = MenuEvents::Instance)) {
      _menuEvents->ElementDragStart.Add(this, &HeroWatchingEyes::EnableWatching);
      _menuEvents->ElementDrag.Add(this, &HeroWatchingEyes::Watch);
      _menuEvents->ElementDragEnd.Add(this, &HeroWatchingEyes::DisableWatching);
    }
    if (SpellnookScenesManager::Instance)
      SpellnookScenesManager::Instance->LoadSceneCompleted.Add(this,
                                                               &HeroWatchingEyes::DisableWatching);
  }
  void OnDestroy() override {
    if (_dressingEvents) {
      _dressingEvents->MoveDragStart.Remove(this, &HeroWatchingEyes::EnableWatching);
      _dressingEvents->Move.Remove(this, &HeroWatchingEyes::Watch);
      _dressingEvents->MoveDragEnd.Remove(this, &HeroWatchingEyes::DisableWatching);
    }
    if (_menuEvents) {
      _menuEvents->ElementDragStart.Remove(this, &HeroWatchingEyes::EnableWatching);
      _menuEvents->ElementDrag.Remove(this, &HeroWatchingEyes::Watch);
      _menuEvents->ElementDragEnd.Remove(this, &HeroWatchingEyes::DisableWatching);
    }
    if (SpellnookScenesManager::Instance)
      SpellnookScenesManager::Instance->LoadSceneCompleted.Remove(
          this, &HeroWatchingEyes::DisableWatching);
    for (Tween& tween : _weightTweeners) tween.Kill();
  }
  // Back from a pause, the eyes look ahead at once.
  void OnPause(bool paused) override {
    if (paused) return;
    for (size_t i = 0; i < _positionConstraints.size(); ++i) {
      if (i < _weightTweeners.size()) _weightTweeners[i].Kill();
      if (_positionConstraints[i]) _positionConstraints[i]->SetWeight(0);
    }
    ToggleConstraints(false);
  }

  float MinorAxis(float a) const {
    return std::sqrt(std::max(a * a * (1 - _eccentricity * _eccentricity), 0.f));
  }
  bool InDressingRoom() const {
    return SpellnookScenesManager::Instance &&
           SpellnookScenesManager::Instance->CurrentSceneName() == SceneName::Dressing;
  }
  Ref<DressingEvents> Dressing() {
    if (!_dressingEvents) _dressingEvents = DressingEvents::Instance;
    return _dressingEvents;
  }
  Ref<SceneObject> Target() {
    if (InDressingRoom()) return Dressing() ? Dressing()->currentMovingCloth : Ref<SceneObject>();
    if (!_menuEvents) _menuEvents = MenuEvents::Instance;
    return _menuEvents ? _menuEvents->selectedElement : Ref<SceneObject>();
  }

  float _speed = 1;
  float _defaultSemiMajorAxisDistance = 0.275f;
  float _eccentricity = 1;
  std::vector<Ref<PositionConstraint>> _positionConstraints;
  std::vector<WatchingObject> _watchingObjects;

  Ref<SceneObject> _target;
  float _semiMajorAxisDistance = 0, _semiMinorAxisDistance = 0;
  float _angleInRadians = 0;
  std::vector<Tween> _weightTweeners;
  Ref<DressingEvents> _dressingEvents;
  Ref<MenuEvents> _menuEvents;

  ENGINE_COMPONENT(HeroWatchingEyes, Component,
                   Fields(_speed, (_defaultSemiMajorAxisDistance, AtLeast(0)),
                          (_eccentricity, Between(0, 1)), _positionConstraints, _watchingObjects),
                   Operations(EnableWatching, DisableWatching));
};

}  // namespace Spellnook
