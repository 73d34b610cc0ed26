/*
 * Chooses a clip and hands it on, with the checks placed so that callers need none. Indexed calls
 * go through At, which turns a wrong index into null, and the play step drops a null clip. The
 * pooled and own-source ways both read _volume, which a finished fade rewrites, so a fade also
 * decides how loud later clips of both are.
 */
#include "games/vehicles/sounds/Sound.h"

#include "shell/services/sound/SoundsPlayer.h"

namespace Vehicles {

using Fenra::Common::SoundsPlayer;

namespace {

std::shared_ptr<AudioClip> At(const std::vector<std::shared_ptr<AudioClip>>& list, int index) {
  return index >= 0 && index < std::ssize(list) ? list[index] : nullptr;
}

}  // namespace

void Sound::PlaySound() {
  if (SoundsPlayer::Instance && clip) SoundsPlayer::Instance->PlaySoundOneShot(clip);
}

void Sound::PlaySoundClip(int i) {
  if (auto sound = At(clips, i); SoundsPlayer::Instance && sound) {
    SoundsPlayer::Instance->PlaySoundOneShot(sound);
  }
}

void Sound::PlaySoundClip2(int id, float volume) {
  if (auto sound = At(clips, id); SoundsPlayer::Instance && sound) {
    SoundsPlayer::Instance->PlaySoundOneShot(sound, volume);
  }
}

void Sound::PlayRandomSound() { PlayRandomSoundBetween(0, static_cast<int>(clips.size())); }

void Sound::PlayRandomSoundAtVolume(float volume) {
  if (!SoundsPlayer::Instance) return;
  auto sound = clips.empty() ? clip : clips[Random::Range(0, static_cast<int>(clips.size()))];
  if (sound) SoundsPlayer::Instance->PlaySoundOneShot(sound, volume);
}

void Sound::PlayRandomSoundBetween(int startIndex, int endIndex) {
  if (!SoundsPlayer::Instance) return;
  if (clips.empty()) return PlaySound();
  startIndex = std::clamp(startIndex, 0, static_cast<int>(clips.size()));
  // The start serves as the lower bound, so the range can't turn backwards. With five clips, 3 to
  // 9 becomes 3 to 5 and picks index 3 or 4, while 4 to 2 becomes 4 to 4 and plays nothing.
  endIndex = std::clamp(endIndex, startIndex, static_cast<int>(clips.size()));
  if (startIndex == endIndex) return;
  if (auto sound = clips[Random::Range(startIndex, endIndex)]) {
    SoundsPlayer::Instance->PlaySoundOneShot(sound);
  }
}

void Sound::PlayPooled(const std::shared_ptr<AudioClip>& sound) {
  if (SoundsPlayer::Instance && sound) {
    SoundsPlayer::Instance->PlaySoundOneShot(sound, Object().Position(), _volume, _maxDistance);
  }
}

void Sound::PlaySingleClipUsingAudioPooling() { PlayPooled(clip); }

void Sound::PlayRandomClipUsingAudioPooling() {
  if (!clips.empty()) PlayPooled(clips[Random::Range(0, static_cast<int>(clips.size()))]);
}

void Sound::PlayOneClipUsingAudioPoolingByIndex(int index) { PlayPooled(At(clips, index)); }

void Sound::PlaySoundByOwnAudioSourceById(int id) {
  // The index is tested before the source, so with both wrong only the index is logged. An empty
  // slot in the list passes here and is dropped without a message by the call below.
  if (id < 0 || id >= std::ssize(clips)) {
    Log::Warning("Wrong index for {} object", Object().Name());
  } else if (!_audioSource) {
    Log::Warning("AudioSource doesn't exist for {} object", Object().Name());
  } else {
    PlaySoundOneShotUsingOwnAudioSource(clips[id]);
  }
}

void Sound::PlaySoundOneShotUsingOwnAudioSource(const std::shared_ptr<AudioClip>& sound) {
  if (!_audioSource || !sound) return;
  _audioSource->SetVolume(_volume);
  _audioSource->SetMaxDistance(_maxDistance);
  _audioSource->SetClip(sound);
  _audioSource->PlayOneShot(sound);
}

void Sound::FadeOwnAudioSource(bool mute, float duration) {
  if (!_audioSource) return;
  // Two fades at once would both write the source's volume.
  _fadeTween.Kill();
  // Fading in can't aim at _volume, which holds 0 once a mute has finished; _initialVolume keeps
  // the value from OnCreate.
  float target = mute ? 0 : _initialVolume;
  _fadeTween =
      Tweens::To(_audioSource, &AudioSource::Volume, &AudioSource::SetVolume, target, duration)
          .OnComplete(this, [this, target] { _volume = target; });
}

void Sound::StopSoundClip() {
  if (SoundsPlayer::Instance) SoundsPlayer::Instance->StopPlaying();
}

}  // namespace Vehicles
