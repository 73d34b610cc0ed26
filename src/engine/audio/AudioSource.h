#pragma once

#include <memory>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"

namespace engine {

class Voice;

// How a positional sound fades beyond its minimum distance: by half with each doubling, up to the
// maximum distance, or evenly to silence at the maximum distance.
enum class AudioRolloff { Logarithmic, Linear };

// Plays its clip, and any number of one-shots over it. All its settings apply to all of them, and
// all end when it is disabled or destroyed.
class AudioSource : public Component {
 public:
  // Starts the clip over, or goes on with it if it was paused. Without a clip, or while the source
  // is not active and enabled, these do nothing.
  void Play();
  void PlayDelayed(float seconds) { PlayScheduled(Audio::Now() + seconds); }
  // Starts the clip over, exactly when `Audio::Now()` is `time`; at once if that has passed.
  void PlayScheduled(double time);

  void PlayOneShot(const std::shared_ptr<AudioClip>& clip) { PlayOneShotAtVolume(clip, 1); }
  void PlayOneShotAtVolume(const std::shared_ptr<AudioClip>& clip, float volume);
  // Once, from a place in the world, on an object of its own that goes when the clip has ended.
  static void PlayClipAtPoint(const std::shared_ptr<AudioClip>& clip, Vec3 position);

  void Pause() { SetPaused(true); }
  void Resume() { SetPaused(false); }
  void Stop();

  // Whether the clip or a one-shot sounds or is scheduled, and is not paused.
  bool IsPlaying() const;

  // Seconds into the clip. Set while stopped, it is where the next play begins.
  float Position() const;
  void SetPosition(float seconds);

  const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
  // A different clip stops the present one.
  void SetClip(std::shared_ptr<AudioClip> clip);

  // From 0 to 1.
  float Volume() const { return _volume; }
  void SetVolume(float volume) { _volume = Clamp01(volume); }
  // Speed and pitch together; 1 is as recorded. At zero or below, the sound stands still.
  float Pitch() const { return _pitch; }
  void SetPitch(float pitch) { _pitch = pitch; }
  bool Loops() const { return _loop; }
  void SetLoop(bool loop) { _loop = loop; }
  bool IsMuted() const { return _mute; }
  void SetMuted(bool mute) { _mute = mute; }
  bool PlaysOnEnable() const { return _playOnEnable; }
  void SetPlayOnEnable(bool play) { _playOnEnable = play; }

  const AudioMixerGroup& Output() const { return _output; }
  void SetOutput(AudioMixerGroup group) { _output = std::move(group); }

  // From 0, heard alike everywhere, to 1, heard from where its object is.
  float SpatialBlend() const { return _spatialBlend; }
  void SetSpatialBlend(float blend) { _spatialBlend = blend; }
  void SetRolloff(AudioRolloff rolloff) { _rolloff = rolloff; }
  float MinDistance() const { return _minDistance; }
  void SetMinDistance(float distance) { _minDistance = distance; }
  float MaxDistance() const { return _maxDistance; }
  void SetMaxDistance(float distance) { _maxDistance = distance; }

  // For the engine: gives every voice its source's settings.
  static void UpdateAll();

 private:
  struct Playing {
    std::shared_ptr<Voice> voice;
    float volume;
    bool isOneShot;
  };

  void OnEnable() override;
  void OnDisable() override { Stop(); }

  Voice* MainVoice() const;
  void StopMainVoice();
  void Start(std::shared_ptr<AudioClip> clip, double time, float volume, bool isOneShot);
  void SetPaused(bool paused);
  void UpdateVoices();
  Vec2 SpatialGain() const;

  std::shared_ptr<AudioClip> _clip;
  AudioMixerGroup _output;
  float _volume = 1, _pitch = 1;
  bool _loop = false, _mute = false, _playOnEnable = false;
  float _spatialBlend = 0, _minDistance = 1, _maxDistance = 500;
  AudioRolloff _rolloff = AudioRolloff::Logarithmic;

  std::vector<Playing> _playing;
  float _startPosition = 0;

  ENGINE_COMPONENT(AudioSource, Component,
                   Fields((_clip, "clip"), (_output, "output"), (_volume, "volume", Between(0, 1)),
                          (_pitch, "pitch"), (_loop, "loop"), (_mute, "mute"),
                          (_playOnEnable, "playOnEnable"),
                          (_spatialBlend, "spatialBlend", Between(0, 1)),
                          (_minDistance, "minDistance", AtLeast(0)),
                          (_maxDistance, "maxDistance", AtLeast(0)), (_rolloff, "rolloff")),
                   Operations(Play, PlayDelayed, PlayOneShot, Pause, Resume, Stop, SetClip,
                              SetVolume, SetPitch, SetLoop, SetMuted));
};

}  // namespace engine
