// A game's sounds by name: groups of variations for effects, and playlists for music.
//
//   - SoundManager:
//       groups: [{name: Hero, variations: [{name: laugh, clip: sounds/laugh}]}]
//       playlists: [{name: Menu, clips: [music/menu]}]
//
// An effect plays on a voice of its own, taken from a pool that grows as needed, so a group can be
// stopped, faded or made quieter while others play on. A playlist plays its clips in turn, round
// and round, on the music source.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/tween/Tween.h"

namespace VezodOdod::CoreFramework {

struct SoundVariation {
  std::string name;
  std::shared_ptr<AudioClip> clip;

  ENGINE_RECORD(SoundVariation, Fields(name, clip));
};

struct SoundManagerGroup {
  std::string name;
  std::vector<SoundVariation> variations;
  // Scales the volume of every sound of the group, those playing too.
  float volume = 1;
  AudioMixerGroup output;

  ENGINE_RECORD(SoundManagerGroup, Fields(name, variations, (volume, Between(0, 1)), output));
};

struct SoundPlaylist {
  std::string name;
  std::vector<std::shared_ptr<AudioClip>> clips;

  ENGINE_RECORD(SoundPlaylist, Fields(name, clips));
};

class SoundManager : public Component {
 public:
  // The last one created.
  static inline Ref<SoundManager> Instance;

  // Plays a variation of the group once, `delay` seconds from now; an empty name picks one at
  // random. An unknown group or variation is a warning, and false.
  bool PlaySound(std::string_view group, std::string_view variation = {}, float volume = 1,
                 float pitch = 1, float delay = 0);
  void StopAllOfGroup(std::string_view group);
  // Each sound of the group glides to silence and stops; one played later is heard in full.
  void FadeOutAllOfGroup(std::string_view group, float seconds);
  void SetGroupVolume(std::string_view group, float volume);
  float GroupVolume(std::string_view group) const;
  // The group's volume glides to `volume` in `seconds`; a later glide of the group takes over.
  void FadeGroupVolume(std::string_view group, float volume, float seconds);
  bool IsGroupPlaying(std::string_view group) const;
  // Every effect of every group; the music plays on.
  void StopAllSoundEffects();

  // Starts the playlist's first clip. An unknown name is a warning and stops the music.
  void ChangePlaylistByName(std::string_view name);
  void StopPlaylist();
  const std::string& CurrentPlaylistName() const { return _currentPlaylist; }

 private:
  struct Voice {
    Ref<AudioSource> source;
    std::string group;
    // The sound's own volume, before the group's.
    float volume = 1;
    Tween fade;
  };

  void OnCreate() override;
  void OnFrame() override;
  void OnDestroy() override;
  SoundManagerGroup* FindGroup(std::string_view name);
  const SoundManagerGroup* FindGroup(std::string_view name) const;
  Voice& FreeVoice();
  void StopVoice(Voice& voice);
  void PlayListClip(size_t index);

  std::vector<SoundManagerGroup> _groups;
  std::vector<SoundPlaylist> _playlists;
  // Made when the scene gives none.
  Ref<AudioSource> _music;

  std::vector<Voice> _voices;
  std::map<std::string, Tween, std::less<>> _groupFades;
  std::string _currentPlaylist;
  const SoundPlaylist* _playlist = nullptr;
  size_t _playlistIndex = 0;

  ENGINE_COMPONENT(SoundManager, Component,
                   Fields((_groups, "groups"), (_playlists, "playlists"), (_music, "music")),
                   Operations(StopAllOfGroup, StopAllSoundEffects, ChangePlaylistByName,
                              StopPlaylist));
};

}  // namespace VezodOdod::CoreFramework

namespace kit = VezodOdod::CoreFramework;
