/*
 * Sends the whirl along a randomly picked path when the wand's signal comes, and hides it soon
 * after the hero's animation ends. InitObject places and shows it, StartAnimation moves it after a
 * pause, and OnFrame refreshes its draw order as it goes. The first frame must come before all
 * this, since it measures the floor and notes the particle rates that later runs restore.
 */
#include "games/spellnook/hero/HeroSignals.h"
#include "games/spellnook/hub/Ground.h"
#include "games/spellnook/hub/MenuTouchableObject.h"

namespace Spellnook::Gameplay::Menu {

// The tornado wand: a whirl crosses the hall along one of its paths, drawn nearer the lower it is
// on the floor.
class MenuHurricane : public Component {
 public:
  void InitObject() {
    Object().SetActive(true);
    TornadoStart();
    _pathPoints = PickPath(_pathLines);
    // Placed before it is shown, so it is not seen where the last run left it. Without a path it
    // appears where it stands and stays there.
    if (!_pathPoints.empty()) _hurricane->SetPosition(_pathPoints.front());
    _hurricane->SetActive(true);
    for (size_t i = 0; i < particles.size(); ++i)
      if (particles[i]) particles[i]->SetRate(_emissionRates[i]);
    _canUpdate = true;
    StartAnimation();
  }

  void StartAnimation() {
    // One handle serves both the delayed start and the delayed hiding, so each cancels the other.
    // If the hero's animation ends within the first second, by the default times, the whirl never
    // sets off and is hidden 0.2 seconds later.
    _delayedCallTween.Kill();
    _delayedCallTween = Tweens::DelayedCall(_initialDelay, this, [this] {
      // Two path tweens at once would both move the same object.
      _pathAnimationSequence.Kill();
      if (_pathPoints.empty()) return;
      _pathAnimationSequence =
          Tweens::Path(_hurricane, _pathPoints, _duration, Tweens::PathType::CatmullRom)
              .Ease(Ease::InOutSine);
    });
  }

  void DisableObject() {
    if (!Object().IsActiveSelf()) return;
    _delayedCallTween.Kill();
    _delayedCallTween = Tweens::DelayedCall(_disableCallDelay, this, [this] {
      _canUpdate = false;
      Object().SetActive(false);
      _pathAnimationSequence.Kill();
      for (const Ref<ParticleSystem>& system : particles)
        if (system) system->SetRate(0);
    });
  }

  void SaveMinMaxGroundPositions(Bounds groundBounds) {
    _minMaxGroundPositionY = Ground::MinMaxY(groundBounds);
  }

  // Draw order by the tornado's height on the floor.
  void UpdateHurricane() {
    // With a floor from y -4 to 0 and orders 50 to 100, a whirl at y -1 is three quarters of the
    // way up and gets 62.5, cut to 62. At 0 or above it gets 50, at -4 or below 100.
    float order = Ground::ByHeight(_hurricane->Position().y, _minMaxGroundPositionY,
                                   _minMaxSortingOrder.x, _minMaxSortingOrder.y);
    if (_sortingGroup) _sortingGroup->SetOrder(static_cast<int>(order));
  }

  Event<> TornadoStart;

 private:
  void OnFirstFrame() override {
    if (Ground::Instance && Ground::Instance->Collider())
      SaveMinMaxGroundPositions(Ground::Instance->Collider()->WorldBounds());
    UpdateHurricane();
    Object().SetActive(false);
    _emissionRates.clear();
    for (const Ref<ParticleSystem>& system : particles)
      _emissionRates.push_back(system ? system->Settings().rate : 0);
    HideLines(_pathLines);
    _hurricane->SetActive(false);
    Signals::Get<MagicWandEnableHurricaneSignal>().AddListener(this, &MenuHurricane::InitObject);
    Signals::Get<HeroAnimationEndSignal>().AddListener(this, &MenuHurricane::DisableObject);
  }
  void OnFrame() override {
    if (_canUpdate) UpdateHurricane();
  }
  void OnDestroy() override {
    _delayedCallTween.Kill();
    _pathAnimationSequence.Kill();
    Signals::Get<MagicWandEnableHurricaneSignal>().RemoveListener(this, &MenuHurricane::InitObject);
    Signals::Get<HeroAnimationEndSignal>().RemoveListener(this, &MenuHurricane::DisableObject);
  }

  Ref<SceneObject> _hurricane;
  Ref<SortingGroup> _sortingGroup;
  float _initialDelay = 1, _duration = 5;
  Vec2 _minMaxSortingOrder{50, 100};
  std::vector<Ref<LineRenderer>> _pathLines;
  std::vector<Ref<ParticleSystem>> particles;
  float _disableCallDelay = 0.2f;
  bool _canUpdate = false;
  std::vector<float> _emissionRates;
  // Lowest y, then highest. Without a floor both stay zero, and the order is 50 from y 0 up and
  // 100 below it.
  Vec2 _minMaxGroundPositionY{};
  std::vector<Vec3> _pathPoints;
  Tween _pathAnimationSequence, _delayedCallTween;

  ENGINE_COMPONENT(MenuHurricane, Component,
                   Fields(_hurricane, _sortingGroup, _initialDelay, _duration, _minMaxSortingOrder,
                          _pathLines, particles, (_disableCallDelay, AtLeast(0)), TornadoStart),
                   Operations(InitObject, DisableObject, StartAnimation, UpdateHurricane));
};

}  // namespace Spellnook::Gameplay::Menu
