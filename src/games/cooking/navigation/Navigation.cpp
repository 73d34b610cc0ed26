/*
 * Runs the menu's navigation and a set of independent helpers, most of the work being either
 * passed on as an event or signal or delayed by a routine or tween. Routines that can be restarted
 * or cancelled keep a handle, as the inactivity timer does; the others run on by themselves.
 */
#include "games/cooking/navigation/Navigation.h"

#include "engine/assets/Release.h"
#include "engine/canvas/RectTransform.h"
#include "games/cooking/navigation/MiniGamesChannel.h"
#include "shell/services/scenes/GlobalSceneManager.h"
#include "ui/screens/rate/RateUs.h"

namespace Cooking {

using VezodOdod::SimpleIoC::Modules::Signals::Bus;

void ScrollEffectHandler::OnCreate() {
  for (const auto& [invoker, target] : _invokersToTarget) {
    if (!invoker) continue;
    invoker->ActionComplete.Add(this, [this, target] { Transmit(target); });
  }
}

void ScrollEffectHandler::Transmit(Ref<SceneObject> target) {
  // Every mapped room but the target is a candidate, even one whose invoker is null. With a single
  // room the list stays empty and only the target event is raised.
  std::vector<Ref<SceneObject>> candidates;
  for (const auto& [invoker, room] : _invokersToTarget)
    if (room != target) candidates.push_back(room);
  if (_randomInvoked.HasListeners() && !candidates.empty())
    _randomInvoked(Random::Pick(candidates));
  _targetInvoked(target);
}

void ToPositionMover::Begin() {
  if (_mover) _mover->Visualize({});
}

void ToPositionMover::ResetToDefault() {
  if (_mover) _mover->ResetToDefault();
}

void BackButtonHandler::GoToMenu() {
  _buttonPress();
  StartRoutine(WaitAndReturn());
}

Task<> BackButtonHandler::WaitAndReturn() {
  while (_globalVisualization && _globalVisualization->IsMainCharactersBusy()) co_await NextFrame();
  // Without a visualization, or with the characters already free, this is sent with no frame of
  // waiting.
  Bus::GetSignal<MiniGamesChannel::ReturnBeganSignal>().Dispatch();
}

void InactivityHandler::StartWaiting() {
  // Stopping the old timer first makes a repeated call restart the count instead of running two
  // timers.
  StopWaiting();
  _timer = StartRoutine(Wait(_delay));
}

void InactivityHandler::StopWaiting() {
  if (_timer) std::exchange(_timer, std::nullopt)->Stop();
}

Task<> InactivityHandler::Wait(float delay) {
  // The event repeats: with a delay of 5 it comes at 5, 10 and 15 seconds until the timer is
  // stopped.
  while (IsActiveAndEnabled()) {
    co_await Seconds(delay);
    _inactive();
  }
}

using VelmoCore::UI::Rate::RateUs;

void CookingRateSystem::IncrementGameSession() {
  // Not kept in _delayTween, so KillTween leaves the count alone and every call adds its own.
  Tweens::DelayedCall(_beforeIncrementDelay, this, [] {
    if (auto rate = RateUs::Instance()) rate->EnterGame();
  });
}

// The app's rate prompt hears its request by asking whether the popup is due.
void CookingRateSystem::DispatchRate() {
  // Calls closer together than the delay end in one request, timed from the last.
  KillTween();
  _delayTween = Tweens::DelayedCall(_beforeDispatchDelay, this, [] {
    if (auto rate = RateUs::Instance()) rate->TryShowRate();
  });
}

void LoadingScreenDispatcher::Dispatch(bool state) {
  Signals::Get<ToggleLoadingScreenSignal>().Dispatch(state);
}

void UISafeAreaResizer::OnFrame() {
  if (_panels.empty()) return;
  Rect area = Screen::SafeArea();
  if (area == _lastSafeArea) return;
  Vec2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
  for (const auto& panel : _panels) {
    if (!panel) continue;
    // Anchors are fractions of the screen: on 1000 by 2000, an area from (0, 100) to (1000, 1900)
    // gives (0, 0.05) and (1, 0.95).
    RectTransform::Of(*panel).SetAnchors(area.Min() / screen, area.Max() / screen);
  }
  _lastSafeArea = area;
}

void SequencedRelease::Begin() { StartRoutine(Release()); }

Task<> SequencedRelease::Release() {
  _releaseBegan();
  if (_objectsToRelease.empty()) co_return;
  for (const auto& object : _objectsToRelease) {
    if (object) object->Destroy();
    // Waited after null entries and after the last one too: three entries at 0.5 take 1.5 seconds.
    co_await Seconds(_waitStep);
  }
  co_await ReleaseUnusedAssets();
  _objectsToRelease.clear();
  _releaseCompleted();
}

}  // namespace Cooking
