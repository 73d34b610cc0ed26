/*
 * Runs two components that the same pair of signals starts and stops: one launches fireworks by
 * itself, the other answers touches. The first adds up random pauses so that its launches follow
 * one another, and hides its fireworks shortly after the hero's animation ends. The second keeps
 * its own object under the first touch, times that touch, and bursts a firework if it was short.
 * Both go through PlayOne, which picks at random from the component's own list.
 */
#include "games/spellnook/hub/MenuFireworks.h"

#include "engine/input/Input.h"
#include "games/spellnook/common/SpellnookMainCamera.h"
#include "games/spellnook/hero/HeroSignals.h"

namespace Spellnook::Gameplay::Menu {
namespace {

void HideAll(const std::vector<Ref<ParticleSystem>>& fireworks) {
  for (const Ref<ParticleSystem>& firework : fireworks)
    if (firework) firework->Object().SetActive(false);
}

// Plays nothing when the list is empty or the pick falls on an empty slot; it does not pick again.
void PlayOne(const std::vector<Ref<ParticleSystem>>& fireworks) {
  if (fireworks.empty()) return;
  const Ref<ParticleSystem>& firework = Random::Pick(fireworks);
  if (!firework) return;
  // HideAll leaves the objects inactive, so the chosen one has to come back on before it plays.
  firework->Object().SetActive(true);
  // The same one picked twice starts again.
  firework->StopAndClear();
  firework->Play();
}

}  // namespace

void MenuFireworks::OnFirstFrame() {
  HideAll(_fireworkParticles);
  Signals::Get<MagicWandEnableFireworksSignal>().AddListener(this, &MenuFireworks::InitObject);
  Signals::Get<HeroAnimationEndSignal>().AddListener(this, &MenuFireworks::DisableObject);
}

void MenuFireworks::OnDestroy() {
  _delayedCallTween.Kill();
  // Ends the launches still waiting, which EnableFirework schedules without keeping a handle to
  // them.
  Tweens::Kill(this);
  Signals::Get<MagicWandEnableFireworksSignal>().RemoveListener(this, &MenuFireworks::InitObject);
  Signals::Get<HeroAnimationEndSignal>().RemoveListener(this, &MenuFireworks::DisableObject);
}

void MenuFireworks::InitObject() {
  // The delays add up from zero for each wand. With three launches and pauses of 0.5 to 1.5
  // seconds, the first comes after 0.5 to 1.5 seconds, the second after 1 to 3 and the third after
  // 1.5 to 4.5.
  _startDelay = 0;
  for (int i = 0; i < _effectEnabledNumber; ++i) EnableFirework();
}

void MenuFireworks::EnableFirework() {
  _startDelay += Random::Range(_minMaxStartDelay.x, _minMaxStartDelay.y);
  // Not kept: a launch due after the hero's magic has ended still goes up.
  Tweens::DelayedCall(_startDelay, this, [this] { Launch(); });
}

void MenuFireworks::Launch() {
  FireWorksPlay();
  PlayOne(_fireworkParticles);
}

void MenuFireworks::DisableObject() {
  if (!Object().IsActive()) return;
  // A second call during the wait starts the wait again, so one hiding at most is pending.
  _delayedCallTween.Kill();
  _delayedCallTween =
      Tweens::DelayedCall(_disableCallDelay, this, [this] { HideAll(_fireworkParticles); });
}

void MenuFireworkOnTouch::OnFirstFrame() {
  Object().SetActive(false);
  HideAll(_fireworkParticles);
  // The handlers stay on the signals while the object is inactive, which is how InitObject can
  // wake it.
  Signals::Get<MagicWandEnableFireworksSignal>().AddListener(this,
                                                             &MenuFireworkOnTouch::InitObject);
  Signals::Get<HeroAnimationEndSignal>().AddListener(this, &MenuFireworkOnTouch::DisableObject);
}

void MenuFireworkOnTouch::OnDestroy() {
  Signals::Get<MagicWandEnableFireworksSignal>().RemoveListener(this,
                                                                &MenuFireworkOnTouch::InitObject);
  Signals::Get<HeroAnimationEndSignal>().RemoveListener(this, &MenuFireworkOnTouch::DisableObject);
}

void MenuFireworkOnTouch::InitObject() {
  Object().SetActive(true);
  _canFirework = true;
}

void MenuFireworkOnTouch::DisableObject() {
  Object().SetActive(false);
  _canFirework = false;
}

void MenuFireworkOnTouch::OnFrame() {
  if (CheckTouch() && _canFirework) {
    // Adds up the time the touch is held, for EnableFireworkOnTouch to compare with TapSeconds.
    _timerTouchUp += Time::Delta();
    TouchToScreen();
  }
}

bool MenuFireworkOnTouch::CheckTouch() {
  if (Input::TouchCount() == 0) return false;
  const Touch& touch = Input::Touches().front();
  if (touch.phase == TouchPhase::Began) TouchToScreen();
  if (touch.phase == TouchPhase::Ended) {
    // The held time is judged before it is reset; the other way round, a long press would pass for
    // a tap.
    EnableFireworkOnTouch();
    _timerTouchUp = 0;
  }
  return true;
}

void MenuFireworkOnTouch::TouchToScreen() {
  if (SpellnookMainCamera::Instance)
    Object().SetPosition(SpellnookMainCamera::Instance->GetTouchWorldPosition());
}

void MenuFireworkOnTouch::EnableFireworkOnTouch() {
  // A touch timed at 0.2 seconds still counts as a tap, one of 0.3 does not.
  if (!_canFirework || _timerTouchUp > TapSeconds) return;
  StartFireWorks();
  // A burst still showing from the last tap is cut off, so one at a time is seen.
  HideAll(_fireworkParticles);
  PlayOne(_fireworkParticles);
}

}  // namespace Spellnook::Gameplay::Menu
