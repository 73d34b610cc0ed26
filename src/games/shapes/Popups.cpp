/*
 * Slides popups in and out and keeps the back key's list of open ones. Activating a popup runs
 * Show, which lists it and starts a fade and a slide; the later of the two ends in OnAppear. Hide
 * unlists it and plays the reverse, ending in OnDisappear, which deactivates the form. All popups
 * share one count of movers, and the event system stays off while that count is above zero.
 */
#include "games/shapes/Popups.h"

#include <algorithm>

#include "kit/gamebase/IoC.h"

namespace Shapes {

namespace {

// The slide begins, and the fade of a leaving popup, this long after the other.
constexpr float SlideDelay = 0.1f;

}  // namespace

FormManager* PopupForm::Forms() { return GameBase::IoC::Resolve<FormManager>(); }

void PopupForm::OnCreate() {
  if (!_fadeScreen) _fadeScreen = GetComponent<CanvasGroup>();
  if (!_content) {
    Ref<SceneObject> panel = Object().Find("Panel");
    _content = panel ? panel->GetComponent<RectTransform>() : nullptr;
  }
  // Read before Show first moves the panel to _hidePosition; later this would store the hidden
  // place as the shown one.
  if (_content) _showPosition = _content->AnchoredPosition();
  Form::OnCreate();
}

void PopupForm::OnExpose() {
  Form::OnExpose();
  _hiding = false;
  _audioManager = GameBase::IoC::Resolve<AudioManager>(_audioManagerName);
}

void PopupForm::OnDispose() {
  StopMoving();
  PopupReadyEvent.RemoveAll();
  _audioManager = nullptr;
  Form::OnDispose();
}

void PopupForm::Moving(bool started) {
  // A popup counts once at most, so StopMoving may run at any time without upsetting sMoving.
  if (started == _moving) return;
  _moving = started;
  if (started) {
    // With two popups moving the count goes 0, 1, 2, 1, 0: input goes off at the first step and on
    // again only at the last.
    if (sMoving++ > 0) return;
    FormManager* manager = Form::Manager();
    sSwitchedOff =
        manager && manager->GetEventSystem() ? manager->GetEventSystem() : EventSystem::Current();
    if (sSwitchedOff) sSwitchedOff->SetEnabled(false);
  } else if (sMoving > 0 && --sMoving == 0 && sSwitchedOff) {
    sSwitchedOff->SetEnabled(true);
  }
}

void PopupForm::StopMoving() {
  _fade.Kill();
  _slide.Kill();
  Moving(false);
}

void PopupForm::PlaySound(const std::shared_ptr<AudioClip>& clip) {
  // Without a manager or a clip the popup is silent.
  if (_audioManager && clip) _audioManager->Play(clip);
}

void PopupForm::Show() {
  _hiding = false;
  _fade.Complete();
  _slide.Complete();
  if (isBackHidable) PopupsContainer::AddPopup(*this);
  PlaySound(_appearSound);
  // Without a screen and a panel to move, it is there at once.
  if (!_fadeScreen || !_content) return OnAppear();
  _content->SetAnchoredPosition(_hidePosition);
  _fadeScreen->SetAlpha(0);
  Moving(true);
  _fade = Tweens::Fade(_fadeScreen, 1.f, _fadeDuration);
  // The slide carries the callback because it ends last: with a duration of 0.3 the fade is over
  // at 0.3 s, the slide at 0.4 s.
  _slide = Tweens::To(_content, &RectTransform::AnchoredPosition,
                      &RectTransform::SetAnchoredPosition, _showPosition, _fadeDuration)
               .Delay(SlideDelay)
               .Ease(Ease::OutQuad)
               .OnComplete(this, [this] { OnAppear(); });
}

void PopupForm::Hide() {
  if (!Activated() || _hiding) return;
  _hiding = true;
  // Only its own entry goes: a popup below keeps its place for the back key.
  PopupsContainer::RemovePopup(*this);
  if (!_fadeScreen || !_content) {
    OnDisappear();
    return;
  }
  _fade.Complete();
  _slide.Complete();
  Moving(true);
  // Leaving, the fade is the delayed one and ends last, so here it carries the callback.
  _fade = Tweens::Fade(_fadeScreen, 0.f, _fadeDuration).Delay(SlideDelay).OnComplete(this, [this] {
    OnDisappear();
  });
  _slide = Tweens::To(_content, &RectTransform::AnchoredPosition,
                      &RectTransform::SetAnchoredPosition, _hidePosition, _fadeDuration)
               .Ease(Ease::InQuad);
  PlaySound(_disappearSound);
}

void PopupForm::OnAppear() {
  Moving(false);
  PopupReadyEvent(*this);
}

void PopupForm::OnDisappear() {
  Moving(false);
  DeactivateSelf();
}

void PopupsContainer::AddPopup(PopupForm& popup) {
  if (instance) instance->popupsAtScene.push_back(&popup);
}

void PopupsContainer::RemovePopup(PopupForm& popup) {
  if (!instance) return;
  std::vector<Ref<PopupForm>>& list = instance->popupsAtScene;
  auto place = std::ranges::find(list, Ref<PopupForm>(&popup));
  if (place != list.end()) list.erase(place);
}

bool PopupsContainer::HideActive() {
  if (!instance) return false;
  std::vector<Ref<PopupForm>>& list = instance->popupsAtScene;
  // Entries that are gone or inactive are dropped first, or the key press would be spent on a
  // popup nobody sees.
  std::erase_if(list, [](const Ref<PopupForm>& popup) { return !popup || !popup->Activated(); });
  if (list.empty()) return false;
  list.back()->Hide();
  return true;
}

bool PopupsContainer::Contains(const PopupForm& popup) {
  return instance && std::ranges::any_of(instance->popupsAtScene, [&](const Ref<PopupForm>& entry) {
           return entry.Get() == &popup;
         });
}

}  // namespace Shapes
