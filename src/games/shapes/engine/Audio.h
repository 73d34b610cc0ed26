// The shapes game plays its sounds through audio managers that hand out pooled players, one a
// sound: a finished player keeps its object and audio source for the next sound, so steady play
// makes no objects. The kernel keeps three managers for the whole visit, filed in the registry as
// "Sfx", "Voice" and "Music"; each has a volume and a pause of its own over all its players.
//
//   if (auto* sfx = IoC::Resolve<AudioManager>("Sfx")) sfx->SimplePlay(_clickSound);
#pragma once

#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "games/shapes/engine/Resettable.h"
#include "kit/gamebase/AssetLists.h"

namespace Shapes {

class AudioManager;

class AudioPlayer : public ResettableComponent {
 public:
  enum class State { Normal = 0, FadeIn = 1, FadeOut = 2 };

  // False while it plays, or without an audio source.
  bool Set(std::shared_ptr<AudioClip> clip);
  // False without an audio source, or while it plays already. At `source`'s place, and following
  // it when asked.
  bool Play(bool loop, float volume, Ref<SceneObject> source = {}, bool followSource = true);
  // Never loops.
  bool PlayDelayed(float delay, bool loop, float volume, Ref<SceneObject> source = {},
                   bool followSource = true);
  // Starts silent and comes up to full over the seconds given.
  bool FadeIn(float duration, bool loop, float volume, Ref<SceneObject> source = {},
              bool followSource = true);
  // Goes down to silence over the seconds given, then stops.
  bool FadeOut(float duration);
  bool Stop();
  bool Pause();
  bool Continue();

  float Volume() const { return mVolume; }
  void SetVolume(float volume);
  void UpdateVolume();
  float Duration() const;
  std::shared_ptr<AudioClip> Clip() const;
  bool IsActive() const { return mIsActive; }
  bool IsPlaying() const { return mAudio && mAudio->IsPlaying(); }
  bool IsPaused() const { return mIsPaused; }
  AudioManager* Manager() const { return mManager; }
  void Initialize(AudioManager* manager) { mManager = manager; }
  State GetState() const { return mState; }

  Event<AudioPlayer&> StartEvent, StopEvent, DestroyEvent;

 protected:
  void OnExpose() override;
  void OnDispose() override;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnPause(bool paused) override { mIsAppPause = paused; }
  void OnDestroy() override;
  bool Start(bool loop, float volume, const Ref<SceneObject>& source, bool followSource,
             float delay);
  void Report(const char* what) const;

  AudioManager* mManager = nullptr;
  Ref<AudioSource> mAudio;
  float mVolume = 1, mFadeVolumeScale = 1;
  bool mIsActive = false, mIsPaused = false, mIsAppPause = false;
  State mState = State::Normal;
  float mFadeTime = 0, mFadeDuration = 0;
  Ref<SceneObject> mSourceObject;

  ENGINE_COMPONENT(AudioPlayer, ResettableComponent, Operations(Stop, Pause, Continue));
};

class AudioManager : public Component {
 public:
  // None without a clip, or when no player could start it. On a paused manager the player waits
  // paused.
  AudioPlayer* Play(const std::shared_ptr<AudioClip>& clip, bool loop = false, float volume = 1,
                    Ref<SceneObject> source = {}, bool followSource = true);
  // Never loops.
  AudioPlayer* PlayDelayed(const std::shared_ptr<AudioClip>& clip, float delay, bool loop = false,
                           float volume = 1, Ref<SceneObject> source = {},
                           bool followSource = true);
  AudioPlayer* FadeIn(const std::shared_ptr<AudioClip>& clip, float duration, bool loop = false,
                      float volume = 1, Ref<SceneObject> source = {}, bool followSource = true);
  // None while that clip plays already through this call. Never loops.
  AudioPlayer* PlaySingle(const std::shared_ptr<AudioClip>& clip, bool loop = false,
                          float volume = 1, Ref<SceneObject> source = {}, bool followSource = true);
  void SimplePlay(const std::shared_ptr<AudioClip>& clip) { Play(clip); }
  void Pause();
  void Continue();
  bool IsPause() const { return mIsPause; }
  // From 0 to 1 over all its players.
  float Volume() const { return mVolume; }
  void SetVolume(float volume);
  // In hundredths, cut towards zero.
  int IntVolume() const;
  void SetIntVolume(int volume);
  // Destroys the idle players.
  void DestroyUnused();
  virtual std::string GetManagerName() const { return "BaseAudio"; }

  // Takes a player back into the pool. False, with a warning, for another manager's.
  bool Free(AudioPlayer& player);
  size_t ActiveCount() const { return mPlayers.size(); }
  size_t PooledCount() const { return mPool.size(); }

 private:
  void OnFrame() override;
  void OnDestroy() override;
  AudioPlayer* Allocate();
  AudioPlayer* Construct(const std::shared_ptr<AudioClip>& clip);
  void OnPlayerStart(AudioPlayer& player);
  void OnPlayerStop(AudioPlayer& player);
  void OnPlayerDestroy(AudioPlayer& player);

  // The player that each sound copies; without one, a bare "sound" object.
  Ref<AudioPlayer> _Etalon;
  std::list<Ref<AudioPlayer>> mPlayers, mPool;
  std::map<const AudioClip*, bool> mSingleSounds;
  float mVolume = 1;
  bool mIsPause = false;

  ENGINE_COMPONENT(AudioManager, Component, Fields(_Etalon),
                   Operations(SimplePlay, Pause, Continue, SetVolume, DestroyUnused));
};

// A clip and how loud it plays, found by its clip.
class AudioData : public GameBase::IOwnerId<std::shared_ptr<AudioClip>> {
 public:
  AudioData() = default;
  AudioData(std::shared_ptr<AudioClip> clip, float volumeScale)
      : _audioClip(std::move(clip)), _volumeScale(volumeScale) {}

  const std::shared_ptr<AudioClip>& Clip() const { return _audioClip; }
  float VolumeScale() const { return _volumeScale; }
  std::shared_ptr<AudioClip> GetId() const override { return _audioClip; }
  void SetId(std::shared_ptr<AudioClip> clip) override { _audioClip = std::move(clip); }
  // Any entry comes after one without a clip; others go by their clips' identities.
  int CompareTo(const AudioData& other) const {
    auto order = std::compare_three_way()(_audioClip.get(), other._audioClip.get());
    return order < 0 ? -1 : order > 0 ? 1 : 0;
  }

 private:
  std::shared_ptr<AudioClip> _audioClip;
  float _volumeScale = 1;

  ENGINE_RECORD(AudioData, Fields(_audioClip, _volumeScale));
};

// The volume of each clip that the game plays louder or softer than full.
class AudioSettings : public GameBase::AssetSortedList<std::shared_ptr<AudioClip>, AudioData> {
 public:
  using AssetSortedList::AssetSortedList;

 private:
  ENGINE_TYPE(AudioSettings, ConfigAsset, Fields(_items));
};

// Plays clips for a control through the manager of that name, at their volumes in the settings.
class AudioController : public Component {
 public:
  void SimplePlay(const std::shared_ptr<AudioClip>& clip) { Play(clip, false); }
  AudioPlayer* Play(const std::shared_ptr<AudioClip>& clip, bool loop);
  AudioPlayer* RawPlay(const std::shared_ptr<AudioClip>& clip, float volumeScale, bool loop);

 private:
  void OnCreate() override;
  void OnDestroy() override { _audioManager = nullptr; }

  std::shared_ptr<AudioSettings> _audioSettings;
  std::string _audioManagerName;
  Ref<AudioManager> _audioManager;

  ENGINE_COMPONENT(AudioController, Component, Fields(_audioSettings, _audioManagerName),
                   Operations(SimplePlay));
};

}  // namespace Shapes
