/*
 * Handles a platform's taps: it turns the ring, and for a game also locks input, records the
 * choice and sends the camera in, whose end calls the caller back. Scroll events open and close
 * the gate for taps through `_canTap`. A tap refused during a turn started here is kept and
 * replayed at its end, while one refused during any other movement is lost.
 */
#include "shell/menu/MenuContentView.h"

#include "analytics/AppTrackZolt.h"
#include "engine/pointers/EventSystem.h"
#include "shell/menu/MenuSignals.h"
#include "shell/services/preferences/UserPreferences.h"
#include "ui/scroll/ScrollInput.h"

void MenuContentView::OnCenterPosition() {
  _canTap = true;
  // The flag is cleared on the first frame, so the first centring after that sends the event and
  // later ones don't.
  if (!std::exchange(_isSendEvent, true)) AppTrackZolt::Current().SendEventOutdoorScroll(gamesType);
  if (newContentGamePlatform) newContentGamePlatform->Animate();
}

void MenuContentView::ScrollToClickedPlatform(Callback<> onComplete) {
  // Numbers the turn so that a kept click can be matched to it: one kept during turn 3 is dropped
  // when turn 4 ends.
  int turn = ++_turn;
  _turning = true;
  TapTheContentHandle(_currentId, TweenDelayDuration, Ease::Linear,
                      {this, [this, turn, onComplete] {
                         // Cleared before the replay, so that a click refused again is not kept a
                         // second time.
                         _turning = false;
                         onComplete();
                         // One kept from a turn that a finger cut short is dropped.
                         auto pending = std::exchange(_pendingClick, std::nullopt);
                         if (pending && pending->turn == turn) {
                           OnClick(pending->onComplete, pending->goNextScene);
                         }
                       }});
  if (newContentGamePlatform) newContentGamePlatform->Animate();
}

void MenuContentView::OnClick(Callback<> onComplete, bool goNextScene) {
  if (!_canTap) {
    // A later tap in the same turn replaces the one kept before it.
    if (_turning) _pendingClick = PendingClick{_turn, std::move(onComplete), goNextScene};
    return;
  }
  ScrollToClickedPlatform();
  if (!goNextScene) return;

  UserPreferences::Instance()->IsPreviousSceneMenu = true;
  AppTrackZolt& tracker = AppTrackZolt::Current();
  tracker.CurrentGameType = EnumName(gamesType);
  tracker.SendEventOutdoorTapOnGame();
  tracker.CurrentGameSceneName = tracker.CurrentGameType;

  LockInput();
  // MenuScroll reads this id when the menu is next set up, and starts the ring at this platform.
  UserPreferences::ZoltMenuScrollCurrentId = _currentId;

  auto zoomIn = [onComplete] { Signals::Get<MenuCameraZoomInSignal>().Dispatch(onComplete); };
  // The marker is given time for its entrance.
  if (newContentGamePlatform && newContentGamePlatform->IsNew()) {
    // This wait comes on top of the camera's own delay: with its defaults the caller is called
    // after 1.5 s instead of 1 s.
    Tweens::DelayedCall(TweenDelayDuration, this, zoomIn);
  } else {
    zoomIn();
  }
}

void MenuContentView::LockInput() {
  _canTap = false;
  if (auto drag = Object().GetComponentInParent<VelmoCore::Scroll::ScrollInput>()) {
    drag->SetEnabled(false);
  }
  if (auto events = EventSystem::Current()) events->SetEnabled(false);
}
