// The engine and propeller sounds of the air vehicles. The engine follows the flying state, not
// the speed: each state has its clip, and a change of state cross-fades from the clip playing to
// the new one over a set of sources (two is the usual). A vehicle may also carry single sounds on
// sources of their own: one that an animation plays, and a helicopter's propeller, which starts
// looping when it idles.
#pragma once

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "games/vehicles/VehicleSignals.h"

namespace Planes {

using Vehicles::AirVehicleFlyingState;

// The clip of one flying state.
class AirVehicleSoundCategory : public ConfigAsset {
 public:
  AirVehicleFlyingState FlyingState() const { return _flyingState; }
  bool Loop() const { return _loop; }
  const std::shared_ptr<AudioClip>& Sound() const { return _sound; }

  AirVehicleFlyingState _flyingState = AirVehicleFlyingState::None;
  bool _loop = true;
  std::shared_ptr<AudioClip> _sound;

  ENGINE_TYPE(AirVehicleSoundCategory, ConfigAsset, Fields(_flyingState, _loop, _sound));
};

struct AirVehicleAudioSource {
  Ref<AudioSource> audioSource;
  // 1 while it is the one to sound, 0 while it falls or stays silent.
  float VolumeTarget = 0;

  ENGINE_RECORD(AirVehicleAudioSource, Fields(audioSource));
};

class AirVehicleSound : public Component {
 public:
  void ChangeSoundState(AirVehicleFlyingState state);
  void PlaySound(const std::shared_ptr<AudioClip>& sound, bool loop);
  void MuteAllAudioSources();
  void TurnOffAudioSources();
  void CheckVolumeTarget();
  std::shared_ptr<AirVehicleSoundCategory> GetAirSoundCategory(AirVehicleFlyingState state) const;
  const std::vector<AirVehicleAudioSource>& Sources() const { return _airVehicleAudioSources; }
  // For a vehicle put together in code.
  void SetCategories(std::vector<std::shared_ptr<AirVehicleSoundCategory>> categories) {
    _airSoundCategories = std::move(categories);
  }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override { CheckVolumeTarget(); }
  void FadeTo(AirVehicleAudioSource& source, float volume);

  float _volumeDuration = 0.7f;
  std::vector<AirVehicleAudioSource> _airVehicleAudioSources;
  std::vector<std::shared_ptr<AirVehicleSoundCategory>> _airSoundCategories;
  bool _isAudioSourceActivated = false;

  ENGINE_COMPONENT(AirVehicleSound, Component,
                   Fields((_volumeDuration, AtLeast(0)), _airVehicleAudioSources,
                          _airSoundCategories));
};

// A sound of a part of the vehicle on the source beside it.
class AirVehicleSingleSound : public Component {
 public:
  virtual void Init();
  virtual void OnDisableEvent();

 protected:
  void OnCreate() override { audioSource = GetComponent<AudioSource>(); }
  void OnEnable() override { Init(); }
  void OnDisable() override { OnDisableEvent(); }
  void OnDestroy() override { OnDisableEvent(); }

  float volume = 1;
  std::shared_ptr<AudioClip> sound;
  Ref<AudioSource> audioSource;

  ENGINE_COMPONENT(AirVehicleSingleSound, Component, Fields((volume, Between(0, 1)), sound));
};

// Played by an animation of the vehicle, over whatever its source plays.
class AirVehicleSoundAnimationEvent : public AirVehicleSingleSound {
 public:
  void PlaySound();

  ENGINE_COMPONENT(AirVehicleSoundAnimationEvent, AirVehicleSingleSound, Operations(PlaySound));
};

// A helicopter's propeller: it starts looping when the vehicle idles and runs until switched off.
class HelicopterPropellerSound : public AirVehicleSingleSound {
 public:
  void Init() override;
  void SubscribeSignal();
  void PlaySound(AirVehicleFlyingState state);
  void OnDisableEvent() override;

  ENGINE_COMPONENT(HelicopterPropellerSound, AirVehicleSingleSound);
};

}  // namespace Planes
