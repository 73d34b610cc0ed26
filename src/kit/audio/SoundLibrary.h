// The catalogue: from a group id, a sound id and a language to a clip. Of equal ids the first wins.
#pragma once

#include <deque>

#include "engine/audio/AudioMixer.h"
#include "kit/audio/Sounds.h"

namespace VezodOdod::CoreFramework::inline AudioModule {

inline namespace PlayList {

class SoundPlayList {
 public:
  SoundPlayList() = default;
  // The same sounds under another language. Throws `std::out_of_range` for an empty list.
  SoundPlayList(std::string countryCode, const SoundPlayList& referencePlayList);
  // The same sounds in another language's folder: "<folder>/<language>/" in each clip's key
  // becomes "<folder>/<countryCode>/".
  SoundPlayList InFolder(std::string countryCode, std::string_view folder) const;

  const std::string& Localization() const { return _localization; }
  const std::vector<SoundData>& GetSoundMap() const { return _soundMap; }
  Ref<const ISoundData> GetSound(std::string_view soundId) const;

 private:
  std::string _localization;
  std::vector<SoundData> _soundMap;
  std::string _groupId;

  ENGINE_RECORD(SoundPlayList, Fields(_localization, _soundMap, _groupId));
};

class SoundGroup : public ConfigAsset, public IGroupIdentifier {
 public:
  const std::string& GetGroupId() const override { return _groupId; }
  const SoundPlayList& GetDefaultPlayList() const { return _defaultPlayList; }
  // The default list for a language that has none, or, with a `localizedFolder`, the default
  // list's clips taken from that language's folder.
  const SoundPlayList& GetPlayList(std::string_view localization) const;

 private:
  SoundPlayList _defaultPlayList;
  std::vector<SoundPlayList> _localizedPlayLists;
  std::string _groupId;
  // A folder with a sub-folder of the same clips for each language, such as "voice".
  std::string _localizedFolder;
  // A deque, so that what it handed out stays in place.
  mutable std::deque<SoundPlayList> _folderPlayLists;

  ENGINE_TYPE(SoundGroup, ConfigAsset,
              Fields(_defaultPlayList, _localizedPlayLists, _groupId, _localizedFolder));
};

}  // namespace PlayList

class SoundLibrary : public ConfigAsset {
 public:
  std::shared_ptr<SoundGroup> GetSoundGroup(std::string_view groupId) const;
  const std::shared_ptr<AudioMixer>& GetAudioMixer() const { return _audioMixer; }

 private:
  std::shared_ptr<AudioMixer> _audioMixer;
  // For authors only.
  std::vector<std::string> _localizations;
  std::vector<std::shared_ptr<SoundGroup>> _groups;

  ENGINE_TYPE(SoundLibrary, ConfigAsset, Fields(_audioMixer, _localizations, _groups));
};

}  // namespace VezodOdod::CoreFramework::inline AudioModule
