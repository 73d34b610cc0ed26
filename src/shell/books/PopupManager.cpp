/*
 * Opens and closes popups with a fade, and keeps the open ones on a stack so that the back button
 * reaches the top one. `Show` pushes the popup and sets `windowIsActive` at once, but `Hide` only
 * starts the animation, and `OnHideEnd` undoes both when it is over. Until then a closing popup
 * still counts as open. `OnDisable` does the same clearing for a popup that is disabled without
 * being hidden.
 */
#include "shell/books/PopupManager.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/tween/Tweens.h"
#include "shell/books/PlayerManager.h"
#include "shell/books/ScenesManagerBrio.h"

namespace Vezododod::ZoltGame::Legacy {
namespace {

constexpr float ShadeSeconds = 0.3f;
constexpr float StartDelay = 0.1f;

}  // namespace

void PopupManager::AddToBackStack(Popup* popup) {
  if (!popup) return;
  _backStack.emplace_back(popup);
  OnAddToBackStack();
}

void PopupManager::PopFromBackStack(Popup* popup) {
  // References to destroyed popups are dropped first, so that the last entry is a live one.
  std::erase_if(_backStack, [](const Ref<Popup>& entry) { return !entry; });
  if (_backStack.empty()) return;
  // Null stands for the top entry. With A below B, passing A leaves B on the stack, while null
  // removes B.
  auto own = popup ? std::ranges::find(_backStack, Ref<Popup>(popup)) : _backStack.end() - 1;
  if (own == _backStack.end()) return;
  _backStack.erase(own);
  if (_backStack.empty()) OnBackStackIsEmpty();
}

Popup* PopupManager::PeakFromBackStack() {
  std::erase_if(_backStack, [](const Ref<Popup>& entry) { return !entry; });
  return _backStack.empty() ? nullptr : _backStack.back().Get();
}

void PopupManager::Hide() {
  if (Popup* top = PeakFromBackStack()) top->Hide();
}

void PopupManager::HideBack() {
  if (Popup* top = PeakFromBackStack()) top->OnBackButtonPressed();
}

void Popup::Show(Callback<bool> onComplete) {
  bool bookOpen = PlayerManager::instance && PlayerManager::instance->CurrentPlayingBookData();
  bool loading = ScenesManagerBrio::Instance && ScenesManagerBrio::Instance->IsLoadingScene();
  // A refusal is reported before `Show` returns, which `WindowAlert::Show` relies on.
  if ((bookOpen && !canShowInPlayer) || windowIsActive || loading) return onComplete(false);
  PopupManager::AddToBackStack(this);
  windowIsActive = true;
  if (popupCanvas) popupCanvas->SetActive(true);
  Object().SetAsLastSibling();
  StartRoutine(Animate(true, onComplete, {}));
}

void Popup::Hide(Callback<> onComplete) {
  // A popup whose canvas is already off is closed, and `onComplete` is not called.
  if (popupCanvas && !popupCanvas->IsActiveSelf()) return;
  StartRoutine(Animate(false, {}, onComplete));
}

Task<> Popup::Animate(bool show, Callback<bool> onShown, Callback<> onHidden) {
  // A hide may begin during the show, and the older fades would pull against the new ones.
  Tweens::Kill(content);
  Tweens::Kill(fadeScreen);
  if (fadeScreen) {
    Tweens::Fade(fadeScreen, show ? 1.0f : 0.0f, show ? ShadeSeconds : animationTime)
        .Delay(show ? 0 : StartDelay);
    // Set at once, not after the fade, so a closing popup no longer blocks what lies under it.
    fadeScreen->SetBlocksRaycasts(show);
  }
  if (content) {
    if (show) {
      content->SetAlpha(0);
      if (showType == ShowType::ScaleAndFade) content->Object().SetLocalScale(Vec3(0));
    }
    Tween body = Tweens::Fade(content, show ? 1.0f : 0.0f, animationTime).Delay(StartDelay);
    if (showType == ShowType::ScaleAndFade) {
      Tweens::Scale(content->Object(), Vec3(show ? 1.0f : 0.0f), animationTime)
          .Delay(StartDelay)
          .Ease(show ? Ease::OutBack : Ease::Linear);
    }
    content->SetBlocksRaycasts(show);
    // Only this fade is waited for; the scale has the same delay and length. Without `content` the
    // callbacks below run straight away.
    co_await body;
  }
  if (show) {
    onShown(true);
  } else {
    // The popup is still active here, so a `Show` of the same popup from this callback is refused.
    onHidden();
    OnHideEnd();
  }
}

void Popup::OnHideEnd() {
  // If `OnDisable` came first, the popup has already been taken off the stack.
  if (!windowIsActive) return;
  // Emptied before the call, so that `onClose` runs once for each time it is set.
  Callback<> close = std::exchange(onClose, {});
  close();
  if (popupCanvas) popupCanvas->SetActive(false);
  windowIsActive = false;
  // Its own entry: a lower popup that closes first must not take the top one with it.
  PopupManager::PopFromBackStack(this);
}

void Popup::OnDisable() {
  if (!windowIsActive) return;
  windowIsActive = false;
  PopupManager::PopFromBackStack(this);
}

}  // namespace Vezododod::ZoltGame::Legacy
