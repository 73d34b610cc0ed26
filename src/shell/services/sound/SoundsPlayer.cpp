/*
 * Plays short effects either on the source beside the player or, when a position is given, on one
 * from the scene's pool. Stopping and fading reach only the source beside it; pooled sounds play
 * on.
 */
#include "shell/services/sound/SoundsPlayer.h"

#include "shell/services/sound/AudioPooling.h"

namespace Fenra::Common {

void SoundsPlayer::PlaySoundOneShot(const std::shared_ptr<AudioClip>& clip, float volume) {
  if (clip && Source()) Source()->PlayOneShotAtVolume(clip, volume);
}

void SoundsPlayer::PlaySoundOneShot(const std::shared_ptr<AudioClip>& clip, Vec3 position,
                                    float volume, float maxDistance) {
  if (!clip) return;
  Ref<AudioSource> source = ::Common::Audio::AudioPooling::Instance()->SetAudioSourceProperties(
      position, maxDistance, volume);
  source->Object().SetName(clip->Name());
  source->PlayOneShot(clip);
}

void SoundsPlayer::StopPlaying() {
  if (Source()) Source()->Stop();
}

void SoundsPlayer::FadeAudioSource(bool mute, float duration) {
  // An earlier fade must end first, or two tweens would drive the same volume.
  _fadeTween.Kill();
  IsMuted = mute;
  if (!Source()) return;
  _fadeTween = Tweens::To(Source(), &AudioSource::Volume, &AudioSource::SetVolume, mute ? 0.f : 1.f,
                          duration);
}

// Only the current player hands back to the one it replaced. If A is created and then B,
// destroying B restores A, while destroying A first leaves B in place.
void SoundsPlayer::OnDestroy() {
  if (Instance.Get() == this) Instance = _replaced;
}

Ref<AudioSource> SoundsPlayer::Source() {
  if (!_audioSource) _audioSource = GetComponent<AudioSource>();
  return _audioSource;
}

}  // namespace Fenra::Common
