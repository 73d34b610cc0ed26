/*
 * Plays single, indexed or random clips, all passing through one call that drops a missing clip or
 * source. A Parameters record settles its index and volume first, then plays through the Sound it
 * was handed.
 */
#include "games/planes/scenecontrol/PlanesSound.h"

namespace Planes {

std::shared_ptr<AudioClip> PlanesSound::ClipAt(int i) const {
  if (i < 0 || i >= static_cast<int>(clips.size())) return nullptr;
  return clips[i];
}

void PlanesSound::PlaySound() {
  if (clip) PlaySoundOneShot(clip, 1);
}

void PlanesSound::PlaySoundOneShot(const std::shared_ptr<AudioClip>& sound, float volume) {
  if (sound && _audioSource) _audioSource->PlayOneShotAtVolume(sound, volume);
}

void PlanesSound::PlaySoundClip(int i) {
  if (auto sound = ClipAt(i)) PlaySoundOneShot(sound, 1);
}

void PlanesSound::PlaySoundClip2(int id, float volume) {
  if (auto sound = ClipAt(id)) PlaySoundOneShot(sound, volume);
}

void PlanesSound::PlayRandomSound() {
  if (!clips.empty()) {
    PlaySoundOneShot(clips[Random::Range(0, static_cast<int>(clips.size()))], 1);
  } else if (clip) {
    PlaySoundOneShot(clip, 1);
  }
}

void Parameters::PlaySound(const Ref<Vehicles::Sound>& soundScript, float volume) {
  if (!thisEnabled) return;
  _sound = soundScript;
  // Without the flag the passed volume is ignored and currentVolume stays as it was.
  if (volumeOverDistance) currentVolume = volume;
  if (randomSound) currentIndex = GetRandomIndex();
  PlaySoundClip();
}

// The upper end of Range is left out, hence the + 1: 2 and 4 draw 2, 3 or 4.
int Parameters::GetRandomIndex() const { return Random::Range(minIndex, maxIndex + 1); }

void Parameters::PlaySoundClip() {
  if (_sound) _sound->PlaySoundClip2(currentIndex, currentVolume);
}

}  // namespace Planes
