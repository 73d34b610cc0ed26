// The vehicle games' music. Two players share the name:
//
// - `Vehicles::MusicPlayer`, the simple one of a scene (the cars use it too): from a random
//   track, one after another, round and round.
// - `Vehicles::Audio::MusicPlayer`, a location's: the same walk through its tracks, and for a
//   while another piece (the space above the clouds, a character's tune) faded in over it and
//   back out again. `MusicPlayerByIslandType` takes its tracks from the music container of the
//   island of the vehicle that is loaded.
#pragma once

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/delivery/Delivery.h"
#include "shell/services/preferences/IslandType.h"

namespace Vehicles {

class MusicPlayer : public Component {
 public:
  // The one created last.
  static inline Ref<MusicPlayer> instance;

  void SwitchSong();
  void MusicFadeOut();
  Ref<AudioSource> Source() const { return musicPlayer; }

  // Set while a track plays, the watcher ends at its next look without switching.
  bool nextSong = false;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void PlayTrack(int index);
  Task<> WaitForTrackToEnd();

  static constexpr float WatchSeconds = 0.01f, FadeOutSeconds = 1.5f;

  Ref<AudioSource> musicPlayer;
  std::vector<std::shared_ptr<AudioClip>> musicSongs;
  int _currentSongs = 0;
  Task<> _currentIE;
  Tween _fade;

  ENGINE_COMPONENT(MusicPlayer, Component, Fields(musicPlayer, musicSongs),
                   Operations(SwitchSong, MusicFadeOut));
};

}  // namespace Vehicles

namespace Vehicles::Audio {

class MusicPlayer : public Component {
 public:
  // This scene's, found or else made.
  static Ref<MusicPlayer> Instance();

  // Starts from a random track.
  void Init();
  void SwitchSong();
  // Fades all the way out, or back in; over a fixed time, whatever is asked.
  void FadeMusic(bool mute, float duration);
  void MuteMusic();
  void ResumeOriginalMusic();
  void MusicFadeOut();
  void SwitchToExternalMusic(std::shared_ptr<AudioClip> externalMusic, float volumeFadeDuration);
  void SwitchToOriginalMusic(float volumeFadeDuration);
  // A change asked for while another is under way only calls that one off.
  void SwitchMusic(std::shared_ptr<AudioClip> audioClip, bool loop, float volumeFadeDuration);
  void InterruptChangingMusic();

  int Counter() const { return _counter; }
  void SetCounter(int counter);
  bool IsChangingPlayer() const { return _isChangingPlayer; }
  Ref<AudioSource> Source() const { return musicPlayer; }
  const std::vector<std::shared_ptr<AudioClip>>& Songs() const { return musicSongs; }

 protected:
  virtual void OnAwaken() {}
  void OnDestroy() override;

  std::vector<std::shared_ptr<AudioClip>> musicSongs;

 private:
  void OnCreate() override;
  void OnFirstFrame() override { Init(); }
  void OnEnable() override;
  void OnDisable() override;
  void RestartWatcher();
  Task<> WaitForTrackToEnd();

  static constexpr float WatchSeconds = 0.1f, FadeSeconds = 1.5f, InterruptSeconds = 1;

  static inline Ref<MusicPlayer> _instance;

  Ref<AudioSource> musicPlayer;
  Task<> _waitForTrackToEndRoutine;
  float _volumeFadeDuration = 1.5f;
  Tween _switcherTweener;
  float _minVolume = 0, _maxVolume = 1;
  bool _isChangingPlayer = false;
  int _counter = 0;

  ENGINE_COMPONENT(MusicPlayer, Component, Fields(musicSongs, (_volumeFadeDuration, AtLeast(0))),
                   Operations(Init, SwitchSong, MuteMusic, ResumeOriginalMusic, MusicFadeOut,
                              InterruptChangingMusic));
};

struct MusicData {
  TemplateKey _musicContainer;
  IslandType _islandType = IslandType::None;

  ENGINE_RECORD(MusicData, Fields(_musicContainer, _islandType));
};

// With no vehicle loaded it plays nothing.
class MusicPlayerByIslandType : public MusicPlayer {
 private:
  void OnAwaken() override;
  void OnDestroy() override;
  void OnContainer(const engine::Delivery::InstanceHandle& handle);

  std::vector<MusicData> _musicData;
  engine::Delivery::InstanceHandle _musicOperationHandle;

  ENGINE_COMPONENT(MusicPlayerByIslandType, MusicPlayer, Fields(_musicData));
};

// The tracks of one island, in a container that `MusicPlayerByIslandType` loads.
class LocationMusicData : public Component {
 public:
  const std::vector<std::shared_ptr<AudioClip>>& MusicClips() const { return _musicClips; }

 private:
  std::vector<std::shared_ptr<AudioClip>> _musicClips;

  ENGINE_COMPONENT(LocationMusicData, Component, Fields(_musicClips));
};

// A piece of its own for a while, over the location's music.
class ExternalMusic : public Component {
 public:
  void PlayMusic(int index);
  void PlayExternalMusic(std::shared_ptr<AudioClip> audioClip);
  void PlayRandomMusic();
  void ContinueMusic();
  void MuteMusic();

 private:
  static constexpr float InSeconds = 0.5f, BackSeconds = 1.5f;

  std::vector<std::shared_ptr<AudioClip>> _clips;

  ENGINE_COMPONENT(ExternalMusic, Component, Fields(_clips),
                   Operations(PlayMusic, PlayRandomMusic, ContinueMusic, MuteMusic));
};

// Space music above a height: a random one of its clips while the plane is at or above it, and the
// location's own below. Each stay up there has another clip than the one before; that needs two
// different clips, and with fewer the same one plays again.
class CosmicMusicController : public Component {
 public:
  std::shared_ptr<AudioClip> CurrentAudioClip();

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void ChooseNextClip();

  static constexpr float SwitchSeconds = 1.5f;

  std::vector<std::shared_ptr<AudioClip>> _clips;
  float _cosmosHeight = 60;
  // Empty for the plane that the game flies.
  Ref<SceneObject> _plane;
  bool _isPlaying = false;
  std::shared_ptr<AudioClip> _currentAudioClip;

  ENGINE_COMPONENT(CosmicMusicController, Component, Fields(_clips, _cosmosHeight, _plane));
};

}  // namespace Vehicles::Audio
