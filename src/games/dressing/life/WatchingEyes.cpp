/*
 * Turns a hero's eyes towards the cloth being dragged, driven by the hub's move events. A move's
 * start picks the target and fades the constraints in, each move aims the eyes at it, and the end
 * fades them out. A separate signal drops the gaze at once, without a fade. All handlers share
 * `_target`, which is empty while nothing is watched.
 */
#include "kit/transform/WatchingEyes.h"
#include "games/dressing/cloth/DraggableCloth.h"
#include "games/dressing/flow/DressingEvents.h"
#include "games/dressing/flow/Messages.h"
#include "kit/Kit.h"

namespace Dressing {

using namespace Messages;

// Eyes that follow the cloth being moved, and rest when it stops.
class WatchingEyes : public kit::WatchingEyesCore {
 public:
  void EnableWatching() {
    Ref<DraggableCloth> moving = Hub().CurrentMovingCloth();
    if (!moving) return;
    _target = &moving->Object();
    ToggleConstraints(true);
    ChangeConstraintsWeight(1, WeightSeconds, {});
  }

  // The short axis is worked out anew on each move, so a changed long axis or eccentricity takes
  // effect during a drag.
  void Watch() {
    _semiMinorAxisDistance = kit::Gaze::SemiMinorAxis(_semiMajorAxisDistance, _eccentricity);
    if (_target) WatchTarget(*_target, {_semiMajorAxisDistance, _semiMinorAxisDistance});
  }

  void DisableWatching() {
    _target = {};
    // The constraints are switched off only in the callback after the fade; doing it at once would
    // cut the easing back short.
    ChangeConstraintsWeight(0, WeightSeconds, {this, [this] { ToggleConstraints(false); }});
  }

  void ResetWatchingEyesState() {
    _target = {};
    for (const Ref<PositionConstraint>& constraint : _positionConstraints)
      if (constraint) constraint->SetWeight(0);
  }

  void InitializeWatchingEyesComponents() {
    _semiMinorAxisDistance = kit::Gaze::SemiMinorAxis(_semiMajorAxisDistance, _eccentricity);
    InitializeConstraints();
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
    WatchingEyesCore::OnDestroy();
    // Uses the cached hub instead of Hub(), which would dereference the Instance even when there
    // is none. An empty cache means there is nothing to unsubscribe from.
    if (_dressingEvents) {
      _dressingEvents->MoveStart.Remove(this, &WatchingEyes::EnableWatching);
      _dressingEvents->Move.Remove(this, &WatchingEyes::Watch);
      _dressingEvents->MoveEnd.Remove(this, &WatchingEyes::DisableWatching);
    }
    Signals::Get<WatchingEyesDisableSignal>().RemoveListener(this,
                                                             &WatchingEyes::ResetWatchingEyesState);
  }

  float _semiMajorAxisDistance = 5;
  Ref<SceneObject> _target;
  float _semiMinorAxisDistance = 0;
  Ref<DressingEvents> _dressingEvents;

  ENGINE_COMPONENT(WatchingEyes, kit::WatchingEyesCore, Fields(_semiMajorAxisDistance),
                   Operations(EnableWatching, DisableWatching, ResetWatchingEyesState));
};

}  // namespace Dressing
