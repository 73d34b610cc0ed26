/*
 * Plays the hero's clips on one AudioSource, so that a new clip cuts off the last. PlayRandomSound
 * draws an index and PlaySound checks it and plays; PlayInState first asks the hero for its state.
 */
#include "games/vehicles/hero/HeroSound.h"

#include "games/vehicles/Seams.h"
#include "shell/services/sound/SoundsPlayer.h"

namespace Vehicles {

void HeroSound::OnCreate() {
  if (!_source) _source = GetComponent<AudioSource>();
  // Reached only when neither the field nor the object has a source, so a source set beforehand is
  // kept.
  if (!_source) _source = Object().AddComponent<AudioSource>();
  _source->SetPlayOnEnable(false);
  _source->SetLoop(false);
}

void HeroSound::PlayRandomSound(const Clips& audioClips) {
  if (audioClips.empty()) return;
  PlaySound(audioClips, Random::Range(0, static_cast<int>(audioClips.size())));
}

void HeroSound::PlaySound(const Clips& audioClips, int index) {
  if (index < 0 || index >= std::ssize(audioClips) || !_source) return;
  _source->Stop();
  _source->SetClip(audioClips[index]);
  _source->Play();
}

void HeroSound::PlaySoundClip() {
  if (!clip || !_source) return;
  _source->Stop();
  _source->SetClip(clip);
  _source->Play();
}

void HeroSound::PlaySoundClipOneShot(int i) {
  using Fenra::Common::SoundsPlayer;
  if (i >= 0 && i < std::ssize(clips) && SoundsPlayer::Instance) {
    SoundsPlayer::Instance->PlaySoundOneShot(clips[i]);
  }
}

void HeroSound::StopSound() {
  if (_source) _source->Stop();
}

void HeroSound::PlayInState(const Clips& audioClips, std::string_view state) {
  const IVehicleHero* hero = Seam<IVehicleHero>::Get();
  if (hero && hero->IsInState(state)) PlayRandomSound(audioClips);
}

void HeroSound::ColoringPlayRandomFollowing() {
  // The hero is needed before PlayInState is called, since it supplies the state's name itself.
  if (const IVehicleHero* hero = Seam<IVehicleHero>::Get()) {
    PlayInState(following, hero->FollowingEnterState());
  }
}

}  // namespace Vehicles
