/*
 * Turns flying-state signals into volume changes on a pool of audio sources. Each signal looks up
 * a category by state, then either hands its clip to a free source or fades them all out.
 * VolumeTarget, not the actual volume, records which source is in use, so a new signal can arrive
 * in the middle of a fade. The single sounds share one life cycle: Init on enable, OnDisableEvent
 * on disable and again on destroy.
 */
#include "games/planes/audio/AirVehicleSound.h"

#include "core/signals/Signals.h"
#include "games/vehicles/sounds/AudioSourceExtension.h"

namespace Planes {

namespace Fades = Vehicles::Audio::AudioSourceExtension;
using StateSignal = Vehicles::Messaging::AirVehicleFlyingStateSignal;

void AirVehicleSound::OnEnable() {
  Signals::Get<StateSignal>().AddListener(this, &AirVehicleSound::ChangeSoundState);
  TurnOffAudioSources();
}

void AirVehicleSound::OnDisable() {
  Signals::Get<StateSignal>().RemoveListenersOf(this);
  TurnOffAudioSources();
}

void AirVehicleSound::TurnOffAudioSources() {
  for (AirVehicleAudioSource& source : _airVehicleAudioSources) {
    source.VolumeTarget = 0;
    if (!source.audioSource) continue;
    // A fade still running would write its own volume over the zero set next, so it is killed
    // first.
    Tweens::Kill(source.audioSource);
    source.audioSource->SetVolume(0);
    source.audioSource->Stop();
  }
}

std::shared_ptr<AirVehicleSoundCategory> AirVehicleSound::GetAirSoundCategory(
    AirVehicleFlyingState state) const {
  for (const auto& category : _airSoundCategories) {
    if (category && category->FlyingState() == state) return category;
  }
  return nullptr;
}

void AirVehicleSound::ChangeSoundState(AirVehicleFlyingState state) {
  auto category = GetAirSoundCategory(state);
  // A state without a category, or whose category has no clip, silences the vehicle instead of
  // keeping the last sound.
  if (category && category->Sound()) {
    PlaySound(category->Sound(), category->Loop());
  } else {
    MuteAllAudioSources();
  }
}

void AirVehicleSound::FadeTo(AirVehicleAudioSource& source, float volume) {
  source.VolumeTarget = volume;
  if (source.audioSource) Fades::ChangeVolume(source.audioSource, volume, _volumeDuration);
}

void AirVehicleSound::MuteAllAudioSources() {
  for (AirVehicleAudioSource& source : _airVehicleAudioSources) FadeTo(source, 0);
}

// The new clip fades in on the first silent source while every other one fades out.
void AirVehicleSound::PlaySound(const std::shared_ptr<AudioClip>& clip, bool loop) {
  _isAudioSourceActivated = false;
  for (AirVehicleAudioSource& source : _airVehicleAudioSources) {
    // With A at target 1 and B at 0, A fades out and B takes the clip; the next call swaps them.
    // At most one source holds target 1, so two are enough. If none is free, everything fades out
    // and the clip is not started.
    if (_isAudioSourceActivated || source.VolumeTarget != 0 || !source.audioSource) {
      FadeTo(source, 0);
      continue;
    }
    Fades::ChangeSoundSmoothly(source.audioSource, clip, loop, _volumeDuration);
    source.VolumeTarget = 1;
    _isAudioSourceActivated = true;
  }
}

// Catches a source whose fade in ended after it was told to fall silent.
void AirVehicleSound::CheckVolumeTarget() {
  for (AirVehicleAudioSource& source : _airVehicleAudioSources) {
    if (source.VolumeTarget == 0 && source.audioSource && source.audioSource->Volume() == 1) {
      FadeTo(source, 0);
    }
  }
}

void AirVehicleSingleSound::Init() {
  if (audioSource) audioSource->SetClip(sound);
}

void AirVehicleSingleSound::OnDisableEvent() {
  if (!audioSource) return;
  audioSource->SetVolume(0);
  audioSource->Stop();
}

void AirVehicleSoundAnimationEvent::PlaySound() {
  if (!audioSource || !sound) return;
  audioSource->SetVolume(volume);
  audioSource->PlayOneShot(sound);
}

void HelicopterPropellerSound::Init() {
  AirVehicleSingleSound::Init();
  if (audioSource) {
    audioSource->SetVolume(volume);
    audioSource->SetLoop(true);
  }
  SubscribeSignal();
}

void HelicopterPropellerSound::SubscribeSignal() {
  // Removing first keeps a single registration when Init runs again, as it does on each enable.
  Signals::Get<StateSignal>().RemoveListenersOf(this);
  Signals::Get<StateSignal>().AddListener(this, &HelicopterPropellerSound::PlaySound);
}

void HelicopterPropellerSound::PlaySound(AirVehicleFlyingState state) {
  // Idling may be signalled again while the loop runs; the check keeps it from restarting.
  if (state == AirVehicleFlyingState::Idling && audioSource && !audioSource->IsPlaying()) {
    audioSource->Play();
  }
}

void HelicopterPropellerSound::OnDisableEvent() {
  AirVehicleSingleSound::OnDisableEvent();
  Signals::Get<StateSignal>().RemoveListenersOf(this);
}

}  // namespace Planes
