#pragma once

#include "bookplayer/components/BaseComponent.h"
#include "bookplayer/resources/AssetsManager.h"
#include "engine/audio/AudioSource.h"

namespace BookPlayer {

// The kind "audio": a node's own sound, which the Audio and Karaoke actions play. It counts its own
// playing time, which the read-along highlighting follows.
class AudioComponent : public BaseComponent {
 public:
  void Initialize(Hashtable data) override;
  void Reset() override;

  void Play(bool loop) { Play(loop, volume); }
  void Play(bool loop, float atVolume);
  void Stop();
  void Pause();
  void UnPause();

  bool IsPlaying() const { return _isPlaying; }
  bool IsPaused() const { return _isPaused; }
  // Seconds into the sound: what the source says, kept within half a second below the own count.
  float GetTime() const;
  // The table's own "key", whichever sound the locale chose.
  const std::string& GetAudioKey() const { return audioKey; }

  Ref<AudioSource> audioSource;
  float volume = 1, pitch = 1;
  // Seconds, counted by frames; `pauseTime` is the last pause of the app, still to be taken off.
  float time = 0, pauseTime = 0;
  double applicationPausedTime = 0;
  std::string audioKey;

 private:
  static constexpr float MaxLag = 0.5f;

  void OnFrame() override;
  void OnPause(bool paused) override;
  float TagVolume() const;

  bool _isPlaying = false, _isPaused = false;

  ENGINE_COMPONENT(AudioComponent, BaseComponent);
};

}  // namespace BookPlayer
