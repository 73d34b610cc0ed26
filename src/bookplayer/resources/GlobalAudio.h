#pragma once

#include "bookplayer/resources/AssetsManager.h"
#include "engine/audio/AudioSource.h"

namespace BookPlayer {

// Plays the one sound that outlives page switches, fading from each to the next.
class GlobalAudio : public Component {
 public:
  // One such sound, on an object of its own that goes when it has faded out.
  class SubAudio : public Component {
   public:
    void Play(Ref<Player> player, const std::string& audioKey, bool loop, float volume, float pitch,
              const std::string& tag);
    void Stop();

    bool IsPlaying() const { return _isPlaying; }
    float Volume() const { return audioSource ? audioSource->Volume() : 0; }
    void SetVolume(float volume);

    std::string audioKey, audioTag;
    Ref<AudioSource> audioSource;
    bool paused = false;
    Callback<> onComplete;

   private:
    void OnDestroy() override;
    void TakeClip(std::shared_ptr<AudioClip> clip, float volume);
    void Remove();

    Ref<Player> _player;
    AssetsManager::Registration _assetRegister;
    bool _isPlaying = false, _isStopping = false;

    ENGINE_COMPONENT(SubAudio, Component);
  };

  // The one under the player's project, made and initialised on first use.
  static Ref<GlobalAudio> Of(Player& player);

  void Initialize();
  // A key that is playing already goes on as it is.
  Ref<SubAudio> Play(const std::string& key, bool loop, float volume, float pitch,
                     const std::string& tag, Callback<> onComplete = {});
  void Stop();
  void OnTagStateChange(const std::string& tag, bool on);

  Ref<Player> player;
  Ref<SubAudio> currentAudio;

 private:
  ENGINE_COMPONENT(GlobalAudio, Component);
};

}  // namespace BookPlayer
