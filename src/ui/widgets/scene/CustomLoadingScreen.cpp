#include "ui/widgets/scene/CustomLoadingScreen.h"

#include "engine/canvas/CanvasGroup.h"
#include "ui/tween/TweenUI.h"

namespace {

constexpr float FadeInSeconds = 0.1f, LingerSeconds = 1;

TweenUI::Handle FadeFromClear(Ref<CanvasGroup> group, float alpha, float seconds) {
  TweenUI::Stop(group);
  return TweenUI::Value(seconds)
      ->To(alpha)
      ->OnUpdate(&*group, &CanvasGroup::SetAlpha)
      ->Start(group);
}

}  // namespace

void CustomLoadingScreen::Play(bool disableEventSystem) {
  if (std::exchange(_isActive, true)) return;
  if (disableEventSystem) {
    if (!_eventSystem) _eventSystem = EventSystem::Current();
    if (_eventSystem) _eventSystem->SetEnabled(false);
  }
  Object().SetActive(true);
  FadeFromClear(GetComponent<CanvasGroup>(), 1, FadeInSeconds);
}

void CustomLoadingScreen::Stop() {
  if (_eventSystem) std::exchange(_eventSystem, {})->SetEnabled(true);
  FadeFromClear(GetComponent<CanvasGroup>(), 0, LingerSeconds)->OnComplete(this, [this] {
    Object().SetActive(false);
    _isActive = false;
  });
}
