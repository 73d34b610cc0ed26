// The game's sounds as the scenes name them: a group of the sound manager and one of its
// variations, played with a volume, a pitch and a delay.
#pragma once

#include <concepts>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/assets/Asset.h"
#include "games/spellnook/common/SpellnookScenesManager.h"
#include "kit/audio/SoundManager.h"
#include "ui/screens/ScreenSignals.h"

namespace Spellnook {

// What names a sound, a group or one of its variations, in the catalogue.
template <class T>
concept ISoundName = requires(const T& name) {
  { name.ID() } -> std::convertible_to<int>;
  { name.Name() } -> std::convertible_to<const std::string&>;
};

struct SoundGroupName {
  std::string _name;
  int _id = 0;

  int ID() const { return _id; }
  const std::string& Name() const { return _name; }

  ENGINE_RECORD(SoundGroupName, Fields(_name, _id));
};

struct SoundName {
  std::string _name, _shortName;
  int _id = 0;
  bool _fold = true;

  int ID() const { return _id; }
  const std::string& Name() const { return _name; }
  // The variation's name: the clip's path without its folders and its extension.
  std::string NameToPlay() const;

  ENGINE_RECORD(SoundName, Fields(_name, _shortName, _id, _fold));
};

static_assert(ISoundName<SoundGroupName> && ISoundName<SoundName>);

struct SoundItem {
  struct SoundGroupName _soundGroupName;
  struct SoundName _soundName;

  const struct SoundGroupName& SoundGroupName() const { return _soundGroupName; }
  const struct SoundName& SoundName() const { return _soundName; }

  ENGINE_RECORD(SoundItem, Fields(_soundGroupName, _soundName));
};

struct SoundPlayerItem {
  SoundItem _sound;
  float _volume = 1, _pitch = 1, _delay = 0;

  const SoundItem& Sound() const { return _sound; }
  float Volume() const { return _volume; }
  void Volume(float volume) { _volume = volume; }
  float Pitch() const { return _pitch; }
  void Pitch(float pitch) { _pitch = pitch; }
  float Delay() const { return _delay; }
  void Delay(float seconds) { _delay = seconds; }

  ENGINE_RECORD(SoundPlayerItem,
                Fields(_sound, (_volume, Between(0, 1)), _pitch, (_delay, AtLeast(0))));
};

// The game's sound manager, or none.
inline kit::SoundManager* GameSounds() { return kit::SoundManager::Instance.Get(); }

// Plays the sound once, through the game's sound manager; false when there is none or it does not
// know the sound.
bool PlaySound(const SoundItem& sound, float volume = 1, float pitch = 1, float delay = 0);
bool PlaySound(const SoundPlayerItem& item);

struct SoundGroup {
  bool _fold = false, _add = false;
  struct SoundGroupName _soundGroupName;
  std::vector<struct SoundName> _soundNames;

  ENGINE_RECORD(SoundGroup, Fields(_fold, _add, _soundGroupName, _soundNames));
};

// The catalogue of the groups and variations that the game's sound fields choose from.
class SoundConfiguration : public ConfigAsset {
 public:
  const std::vector<SoundGroupName>& SoundGroupsNames() const { return _soundGroupNames; }
  const std::vector<SoundGroup>& SoundGroups() const { return _soundGroups; }

 private:
  std::vector<SoundGroupName> _soundGroupNames;
  std::vector<SoundGroup> _soundGroups;

  ENGINE_TYPE(SoundConfiguration, ConfigAsset, Fields(_soundGroupNames, _soundGroups));
};

// A list of sounds that the scene plays, stops or fades by their place in it.
class SoundPlayer : public Component {
 public:
  void PlaySound(int index) {
    if (Has(index)) Spellnook::PlaySound(_soundPlayerItems[index]);
  }
  void PlayRandomSound() {
    if (_soundPlayerItems.empty()) return;
    Spellnook::PlaySound(_soundPlayerItems[Random::Range(0, Count())]);
  }
  void StopSoundGroup(int index) {
    if (Has(index) && GameSounds()) GameSounds()->StopAllOfGroup(GroupOf(index));
  }
  void FadeOutSoundGroup(int index) {
    if (Has(index) && GameSounds()) GameSounds()->FadeOutAllOfGroup(GroupOf(index), FadeSeconds);
  }

 private:
  static constexpr float FadeSeconds = 1;

  int Count() const { return static_cast<int>(_soundPlayerItems.size()); }
  bool Has(int index) const { return index >= 0 && index < Count(); }
  const std::string& GroupOf(int index) const {
    return _soundPlayerItems[index].Sound().SoundGroupName().Name();
  }

  std::vector<SoundPlayerItem> _soundPlayerItems;

  ENGINE_COMPONENT(SoundPlayer, Component, Fields(_soundPlayerItems),
                   Operations(PlaySound, PlayRandomSound, StopSoundGroup, FadeOutSoundGroup));
};

// Sounds whenever a screen opens, whichever it is.
class ScreenShowSound : public Component {
 private:
  void OnEnable() override {
    Signals::Get<ShowScreenSignal>().AddListener(this, &ScreenShowSound::OnScreenShown);
  }
  void OnDisable() override {
    Signals::Get<ShowScreenSignal>().RemoveListener(this, &ScreenShowSound::OnScreenShown);
  }
  void OnScreenShown(int) { Spellnook::PlaySound(_soundPlayerItem); }

  SoundPlayerItem _soundPlayerItem;

  ENGINE_COMPONENT(ScreenShowSound, Component, Fields(_soundPlayerItem));
};

// Tells the scene, as a switch of places starts, to stop what it plays.
class StopSceneSounds : public Component {
 public:
  void StopSounds() { StopSceneSoundEffects(); }

  Event<> StopSceneSoundEffects;

 private:
  void OnFirstFrame() override {
    if (SpellnookScenesManager::Instance)
      SpellnookScenesManager::Instance->LoadSceneStarted.Add(this, &StopSceneSounds::StopSounds);
  }
  void OnDestroy() override {
    if (SpellnookScenesManager::Instance)
      SpellnookScenesManager::Instance->LoadSceneStarted.Remove(this, &StopSceneSounds::StopSounds);
  }

  ENGINE_COMPONENT(StopSceneSounds, Component, Fields(StopSceneSoundEffects),
                   Operations(StopSounds));
};

// One variation of one group, played in full.
class GroupSoundPlayer : public Component {
 public:
  void PlaySound() {
    if (GameSounds()) GameSounds()->PlaySound(soundGroup, _clipName, 1, 1, 0);
  }

 private:
  std::string soundGroup, _clipName;

  ENGINE_COMPONENT(GroupSoundPlayer, Component, Fields(soundGroup, _clipName),
                   Operations(PlaySound));
};

}  // namespace Spellnook
