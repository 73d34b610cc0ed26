/*
 * Plays a row of star animations on a timer, driven by the frame time. `_nextStar` is both the
 * position and the switch: ShowStars sets it to 0, Advance counts it up, and -1 means nothing is
 * running.
 */
#include "games/shapes/StarsView.h"

#include "kit/gamebase/IoC.h"

namespace Shapes {

void StarsView::OnExpose() {
  ResettableComponent::OnExpose();
  _audioManager = GameBase::IoC::Resolve<AudioManager>("Sfx");
  HideStars();
}

void StarsView::OnDispose() {
  _nextStar = -1;
  _audioManager = nullptr;
  ResettableComponent::OnDispose();
}

std::shared_ptr<AudioClip> StarsView::GetAudioClip(int index) const {
  if (index < 0 || index >= static_cast<int>(_starAudioClips.size())) return nullptr;
  return _starAudioClips[index];
}

void StarsView::ShowStars() {
  if (_audioManager && _finalSound) _audioManager->Play(_finalSound);
  _nextStar = 0;
  _untilNext = 0;
  Advance(0);
}

void StarsView::HideStars() {
  _nextStar = -1;
  for (const Ref<Animator>& star : _starAnimators) {
    if (star) star->Play("Idle");
  }
}

void StarsView::ShowStar(int index) {
  if (const Ref<Animator>& star = _starAnimators[index]) star->Play("Appearance");
  auto clip = GetAudioClip(index);
  if (clip && _audioManager) _audioManager->Play(clip);
}

void StarsView::Advance(float seconds) {
  if (_nextStar < 0) return;
  _untilNext -= seconds;
  // A loop, so that a long frame drops no star. With a period of 0.5 and 0.5 left, a frame of 1.2
  // seconds shows two stars and leaves 0.3 to wait.
  while (_untilNext <= 0) {
    if (_nextStar >= static_cast<int>(_starAnimators.size())) {
      _nextStar = -1;
      return;
    }
    ShowStar(_nextStar++);
    _untilNext += _period;
  }
}

}  // namespace Shapes
