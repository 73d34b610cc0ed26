#pragma once

#include <map>
#include <string>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"

namespace BookPlayer {

class Player;

// A book's sound settings: the host's two volumes, and tags such as "narration" or "music" that
// switch whole families of sounds on and off.
class AudioManager : public Component {
 public:
  // Turns every tag on, drops the listeners of `onChange` and takes the host's volumes.
  void Initialize();

  float SoundFXVolume() const { return _soundfxVolume; }
  void SetSoundFXVolume(float volume) { SetVolume(_soundfxVolume, volume); }
  float MusicVolume() const { return _musicVolume; }
  void SetMusicVolume(float volume) { SetVolume(_musicVolume, volume); }
  float VolumeByTag(std::string_view tag) const {
    return tag == "music" ? _musicVolume : _soundfxVolume;
  }

  // Case and surrounding blanks do not count. A tag that was never set, or is empty, is on.
  bool Get(std::string_view tag) const;
  // Switching on "narration" or "tips" switches off the other.
  void Set(const std::string& tag, bool on);

  // None, and no completion, without a clip. The source goes, with an object of its own, when the
  // clip has ended; whoever keeps it may destroy either sooner.
  Ref<AudioSource> PlaySoundShot(std::shared_ptr<AudioClip> clip, float volume = 1,
                                 Callback<> onComplete = {});
  // Ends the sound shots, without their completions.
  void RemoveAll();
  void RemoveEvents() { onChange.RemoveAll(); }

  Ref<Player> player;
  // The tag as it was given to `Set`, and whether it is now on.
  Event<const std::string&, bool> onChange;
  Event<> onAudioVolumeChange;

 private:
  void SetVolume(float& field, float volume);

  float _soundfxVolume = 1, _musicVolume = 1;
  std::map<std::string, bool> _state;
  std::vector<Ref<SceneObject>> _shots;

  ENGINE_COMPONENT(AudioManager, Component);
};

}  // namespace BookPlayer
