/*
 * Aims the hero's eye constraints at the dragged thing for as long as a drag lasts. The drag
 * events of the hall and of the dressing room run the same three steps: EnableWatching measures
 * the ellipse, picks the target and fades the constraints in, Watch aims the pupils on each move,
 * and DisableWatching drops the target and fades them out. The current scene decides which of the
 * two event objects names the target. A completed scene load also ends the watching.
 */
#include "games/spellnook/common/SpellnookScenesManager.h"
#include "games/spellnook/dressing/DressingTypes.h"
#include "games/spellnook/hub/MenuEvents.h"
#include "kit/transform/WatchingEyes.h"

namespace Spellnook {

// The hero's pupils follow what the child carries: an element out of the panel, or a cloth in the
// dressing room. Each pupil slides along an ellipse about its eye's middle towards the thing; the
// ellipse is `_defaultSemiMajorAxisDistance` wide either way at scale 1, and flatter the greater
// `_eccentricity` (at 1 the pupils move only sideways).
class HeroWatchingEyes : public kit::WatchingEyesCore {
 public:
  void EnableWatching() {
    // In the dressing room a drag with no cloth in hand leaves the eyes as they are.
    if (InDressingRoom() && !(Dressing() && Dressing()->currentMovingCloth)) return;
    CalculateEllipsoidAxisDistances();
    _target = Target();
    // The constraints are switched on before their weight starts to rise, and DisableWatching
    // takes the two steps in the opposite order.
    ToggleConstraints(true);
    ChangeConstraintsWeight(1, WeightSeconds, {});
  }
  void Watch() {
    _semiMinorAxisDistance = kit::Gaze::SemiMinorAxis(_semiMajorAxisDistance, _eccentricity);
    // The drag may have started before its element or cloth was named, so an empty target is
    // looked up again on each move until there is one.
    if (!_target) _target = Target();
    if (_target) WatchTarget(*_target, {_semiMajorAxisDistance, _semiMinorAxisDistance});
  }
  void DisableWatching() {
    _target = {};
    // Switching off waits for the end of the fade; done at once, it would cut the pupils' way back
    // short.
    ChangeConstraintsWeight(0, WeightSeconds, {this, [this] { ToggleConstraints(false); }});
  }
  void CalculateEllipsoidAxisDistances() {
    // The reach grows with the hero's height scale: 0.275 at scale 1, 0.55 at scale 2.
    // EnableWatching measures it again, so a scale changed between drags counts from the next one.
    _semiMajorAxisDistance = _defaultSemiMajorAxisDistance * Object().LocalScale().y;
    _semiMinorAxisDistance = kit::Gaze::SemiMinorAxis(_semiMajorAxisDistance, _eccentricity);
  }

 private:
  void OnFirstFrame() override {
    CalculateEllipsoidAxisDistances();
    InitializeConstraints();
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
    // The handlers below are removed through the stored references, so they come off the same
    // objects they were added to.
    WatchingEyesCore::OnDestroy();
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
  }
  // Back from a pause, the eyes look ahead at once.
  void OnPause(bool paused) override {
    if (paused) return;
    // A fade still under way is stopped first, or it would go on changing the weights after the
    // constraints are set up afresh.
    for (Tween& tween : _weightTweeners) tween.Kill();
    InitializeConstraints();
  }

  bool InDressingRoom() const {
    return SpellnookScenesManager::Instance &&
           SpellnookScenesManager::Instance->CurrentSceneName() == SceneName::Dressing;
  }
  Ref<DressingEvents> Dressing() {
    if (!_dressingEvents) _dressingEvents = DressingEvents::Instance;
    return _dressingEvents;
  }
  // The thing to look at in the current scene, or an empty reference when nothing is carried or
  // the events do not exist yet.
  Ref<SceneObject> Target() {
    if (InDressingRoom()) return Dressing() ? Dressing()->currentMovingCloth : Ref<SceneObject>();
    if (!_menuEvents) _menuEvents = MenuEvents::Instance;
    return _menuEvents ? _menuEvents->selectedElement : Ref<SceneObject>();
  }

  float _defaultSemiMajorAxisDistance = 0.275f;
  Ref<SceneObject> _target;
  float _semiMajorAxisDistance = 0, _semiMinorAxisDistance = 0;
  Ref<DressingEvents> _dressingEvents;
  Ref<MenuEvents> _menuEvents;

  ENGINE_COMPONENT(HeroWatchingEyes, kit::WatchingEyesCore,
                   Fields((_defaultSemiMajorAxisDistance, AtLeast(0))),
                   Operations(EnableWatching, DisableWatching));
};

}  // namespace Spellnook
