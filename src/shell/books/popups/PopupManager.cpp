/*
 * Keeps the stack of open popups and runs their showing and hiding. `Show` pushes the popup and
 * marks it active before the animation begins; `Hide` only starts the animation, and `OnHideEnd`
 * clears the mark and the stack entry after it. `OnDisable` does that clean-up for a popup that
 * goes away without finishing. Entries can go null when a popup is destroyed, so they are swept
 * before the top is read.
 */
#include "shell/books/popups/PopupManager.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/tween/Tweens.h"
#include "shell/books/player/PlayerManager.h"
#include "shell/books/player/ScenesManagerBrio.h"

namespace Vezododod::ZoltGame::Legacy {
namespace {

constexpr float ShadeSeconds = 0.3f;
constexpr float StartDelay = 0.1f;
// Where a body that rises from the bottom waits, and where it stands when shown.
const Vec3 HidePosition(0, -2048, 0), ShowPosition(0, 0, 0);

}  // namespace

void PopupManager::AddToBackStack(Popup* popup) {
  if (!popup) return;
  _backStack.emplace_back(popup);
  OnAddToBackStack();
}

void PopupManager::PopFromBackStack(Popup* popup) {
  std::erase_if(_backStack, [](const Ref<Popup>& entry) { return !entry; });
  if (_backStack.empty()) return;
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
  // Goes through the popup's own back handling, so that a `WindowAlert` answers cancel instead of
  // just closing.
  if (Popup* top = PeakFromBackStack()) top->OnBackButtonPressed();
}

void Popup::Show(Callback<bool> onComplete) {
  bool bookOpen = PlayerManager::instance && PlayerManager::instance->CurrentPlayingBookData();
  bool loading = ScenesManagerBrio::Instance && ScenesManagerBrio::Instance->IsLoadingScene();
  // A refusal answers before anything has changed and before `Show` returns; `WindowAlert` depends
  // on both.
  if ((bookOpen && !canShowInPlayer) || windowIsActive || loading) return onComplete(false);
  PopupManager::AddToBackStack(this);
  windowIsActive = true;
  if (popupCanvas) popupCanvas->SetActive(true);
  Object().SetAsLastSibling();
  StartRoutine(Animate(true, onComplete, {}));
}

void Popup::Hide(Callback<> onComplete) {
  if (popupCanvas && !popupCanvas->IsActiveSelf()) return;
  StartRoutine(Animate(false, {}, onComplete));
}

void Popup::EnableEventSystem(bool isEnable) {
  if (!_eventSystem) _eventSystem = EventSystem::Current();
  if (_eventSystem) _eventSystem->SetEnabled(isEnable);
}

Task<> Popup::Animate(bool show, Callback<bool> onShown, Callback<> onHidden) {
  // No touch reaches the app while a dialog comes or goes.
  EnableEventSystem(false);
  // Alpha tweens hang on the group, move and scale on its object, so both are stopped, or a hide
  // during a show would fight it.
  Tweens::Kill(content);
  Tweens::Kill(fadeScreen);
  if (content) Tweens::Kill(content->Object());
  // When showing with the default time, the shade is in after 0.3 seconds, and the body runs from
  // 0.1 to 0.6.
  if (fadeScreen) {
    Tweens::Fade(fadeScreen, show ? 1.0f : 0.0f, show ? ShadeSeconds : animationTime)
        .Delay(show ? 0 : StartDelay);
    fadeScreen->SetBlocksRaycasts(show);
  }
  if (content) {
    Ref<SceneObject> body = &content->Object();
    Tween moved;
    if (showType == ShowType::MoveBottom) {
      if (show) body->SetLocalPosition(HidePosition);
      content->SetAlpha(1);
      moved = Tweens::LocalMove(body, show ? ShowPosition : HidePosition, animationTime)
                  .Delay(show ? StartDelay : 0);
    } else if (show) {
      content->SetAlpha(0);
      if (showType == ShowType::ScaleAndFade) body->SetLocalScale(Vec3(0));
    }
    if (showType != ShowType::MoveBottom) {
      moved = Tweens::Fade(content, show ? 1.0f : 0.0f, animationTime).Delay(StartDelay);
    }
    if (showType == ShowType::ScaleAndFade) {
      // Delay and length match the fade that is awaited, so the scale ends with it.
      Tweens::Scale(content->Object(), Vec3(show ? 1.0f : 0.0f), animationTime)
          .Delay(StartDelay)
          .Ease(show ? Ease::OutBack : Ease::Linear);
    }
    content->SetBlocksRaycasts(show);
    co_await moved;
  }
  EnableEventSystem(true);
  if (show) {
    onShown(true);
  } else {
    // The popup is still active and on the stack while `onHidden` runs, so showing it again from
    // there is refused.
    onHidden();
    OnHideEnd();
  }
}

void Popup::OnHideEnd() {
  if (!windowIsActive) return;
  Callback<> close = std::exchange(onClose, {});
  close();
  // If this disables the component, `OnDisable` has already removed the entry, and the second
  // removal finds none and changes nothing.
  if (popupCanvas) popupCanvas->SetActive(false);
  windowIsActive = false;
  // Its own entry: a lower popup that closes first must not take the top one with it.
  PopupManager::PopFromBackStack(this);
}

void Popup::OnDisable() {
  // A dialog that goes away mid-animation must not leave the app deaf.
  if (_eventSystem && !_eventSystem->IsEnabled()) _eventSystem->SetEnabled(true);
  _eventSystem = nullptr;
  if (!windowIsActive) return;
  windowIsActive = false;
  PopupManager::PopFromBackStack(this);
}

}  // namespace Vezododod::ZoltGame::Legacy
