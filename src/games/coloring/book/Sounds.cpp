/*
 * Interface clips go through SoundController's player, while the painting source is either faded
 * by SoundPlay and EndSoundOnDrag or restarted by OnClick, with `isPlayOnTap` deciding which of
 * them act. `_isPlaing` pairs the two fading methods, so repeated calls during one stroke change
 * nothing. The music chains itself, each track scheduling the next by a delayed call.
 */
#include "games/coloring/book/Sounds.h"

namespace ColoringBook {

void SoundController::PlaySound(const std::shared_ptr<AudioClip>& clip, float volume) {
  if (!player) return;
  player->SetClip(clip);
  player->SetVolume(volume);
  player->Play();
}

void SoundController::OnDefaultTapSound() {
  if (!player) return;
  player->SetClip(defaultTapSound);
  player->Play();
}

void PaintingSoundOfDrag::SetAudio(const std::shared_ptr<AudioClip>& clip) {
  audioClip = clip;
  if (soundOfPaint) soundOfPaint->SetClip(clip);
}

void PaintingSoundOfDrag::SoundPlay() {
  if (!audioClip || !soundOfPaint || _isPlaing || isPlayOnTap) return;
  _isPlaing = true;
  // Ends a fade-out still under way, whose completion would otherwise stop the sound started here.
  _soundTween.Kill();
  soundOfPaint->SetLoop(true);
  soundOfPaint->SetVolume(0);
  soundOfPaint->Play();
  _soundTween =
      Tweens::To(soundOfPaint, &AudioSource::Volume, &AudioSource::SetVolume, volume, FadeSeconds);
}

void PaintingSoundOfDrag::EndSoundOnDrag() {
  if (isPlayOnTap || !audioClip || !soundOfPaint || !_isPlaing) return;
  _isPlaing = false;
  _soundTween.Kill();
  _soundTween =
      Tweens::To(soundOfPaint, &AudioSource::Volume, &AudioSource::SetVolume, 0.f, FadeSeconds)
          .OnComplete(this, [this] {
            if (soundOfPaint) soundOfPaint->Stop();
          });
}

void PaintingSoundOfDrag::OnClick() {
  if (!isPlayOnTap || !soundOfPaint) return;
  soundOfPaint->Stop();
  soundOfPaint->SetLoop(false);
  soundOfPaint->Play();
  soundOfPaint->SetVolume(volume);
}

void PaintingSoundOfDrag::PlayDefaultTapSound() {
  if (SoundController::instance) SoundController::instance->OnDefaultTapSound();
}

void PaintingSoundOfDrag::OnDisable() {
  _soundTween.Kill();
  // Left set, this would make SoundPlay return at once when the component is enabled again.
  _isPlaing = false;
  if (soundOfPaint) soundOfPaint->Stop();
}

void Sounding::ChangeToMySound() const {
  if (!paintingSoundOfDrag) return;
  paintingSoundOfDrag->SetAudio(sound);
  paintingSoundOfDrag->SetVolume(volume);
  paintingSoundOfDrag->SetPlayOnTap(isPlayOnTap);
}

void RandomPlayingMusic::OnFirstFrame() {
  if (audioClips.empty() || !music) return;
  _random = Random::Range(0, static_cast<int>(audioClips.size()));
  PlayCurrent();
}

void RandomPlayingMusic::PlayCurrent() {
  // The counter only grows and the remainder wraps it: with three tracks and a draw of 2, the next
  // index is 3 % 3 = 0. The list must not be empty, which OnFirstFrame checks.
  const auto& clip = audioClips[_random % audioClips.size()];
  music->SetLoop(false);
  music->SetClip(clip);
  music->Play();
  // A null clip counts as zero and waits 0.1 seconds, so the chain moves on without calling itself
  // at once.
  double seconds = clip ? clip->Seconds() : 0;
  // A track's length counts in real time, as the sound plays on while the game is paused.
  _next = Tweens::DelayedCall(static_cast<float>(std::max(seconds, 0.1)), this, [this] {
    ++_random;
    PlayCurrent();
  });
}

}  // namespace ColoringBook
