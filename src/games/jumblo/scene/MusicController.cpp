/*
 * Swaps tunes on one source, with a single volume tween so that a newer fade replaces an older
 * one.
 */
#include "games/jumblo/scene/MusicController.h"

namespace Jumblo {

void MusicController::ChangeMusic(std::shared_ptr<AudioClip> clip) {
  music->Stop();
  music->SetClip(std::move(clip));
  music->Play();
  // After `FadeOverTo` the volume is 0 here, so the tune rises from silence.
  FadeTo(_volume);
}

void MusicController::FadeOverTo(std::shared_ptr<AudioClip> clip) {
  if (!music->Clip()) return ChangeMusic(clip);
  FadeTo(0).OnComplete(this, [this, clip] { ChangeMusic(clip); });
}

Tween MusicController::FadeTo(float volume) {
  _fade.Kill();
  return _fade = Tweens::To(music, &AudioSource::Volume, &AudioSource::SetVolume, volume,
                            SoundFadeDuration);
}

}  // namespace Jumblo
