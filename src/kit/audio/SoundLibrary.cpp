/*
 * Looks up groups, playlists and sounds by linear search. A group tries its default list, then the
 * authored ones, then those it has already derived from the language folder, and derives a new one
 * only if a folder is named. What the lookups of lists and sounds return points into the lists'
 * own storage.
 */
#include "kit/audio/SoundLibrary.h"

namespace VezodOdod::CoreFramework {

SoundPlayList::SoundPlayList(std::string countryCode, const SoundPlayList& referencePlayList)
    : _localization(std::move(countryCode)),
      _groupId(referencePlayList._soundMap.at(0).GetGroupId()) {
  for (const SoundData& sound : referencePlayList._soundMap) {
    _soundMap.emplace_back(sound.GetAssetReference(), _groupId, sound.GetSoundId());
  }
}

SoundPlayList SoundPlayList::InFolder(std::string countryCode, std::string_view folder) const {
  std::string from = fmt::format("{}/{}/", folder, _localization);
  std::string to = fmt::format("{}/{}/", folder, countryCode);
  SoundPlayList list;
  list._localization = std::move(countryCode);
  list._groupId = _groupId;
  for (const SoundData& sound : _soundMap) {
    std::string key = sound.GetAssetReference().key;
    // The folder is the key's first or a whole later one.
    for (size_t at = key.find(from); at != std::string::npos; at = key.find(from, at + 1)) {
      // With folder "voice", from "en" to "de", "sounds/voice/en/hi" becomes "sounds/voice/de/hi",
      // while "myvoice/en/hi" does not match. A key without the folder stays as it is, so that
      // sound keeps its default clip.
      if (at == 0 || key[at - 1] == '/') {
        key.replace(at, from.size(), to);
        break;
      }
    }
    list._soundMap.emplace_back(AssetKey<AudioClip>{key}, sound.GetGroupId(), sound.GetSoundId());
  }
  return list;
}

Ref<const ISoundData> SoundPlayList::GetSound(std::string_view soundId) const {
  auto found = std::ranges::find(_soundMap, soundId, &SoundData::GetSoundId);
  return found == _soundMap.end() ? nullptr : &*found;
}

const SoundPlayList& SoundGroup::GetPlayList(std::string_view localization) const {
  if (_defaultPlayList.Localization() == localization) return _defaultPlayList;
  auto found = std::ranges::find(_localizedPlayLists, localization, &SoundPlayList::Localization);
  if (found != _localizedPlayLists.end()) return *found;
  if (_localizedFolder.empty()) return _defaultPlayList;
  auto made = std::ranges::find(_folderPlayLists, localization, &SoundPlayList::Localization);
  if (made != _folderPlayLists.end()) return *made;
  // Changes the group although the method is const: the list is kept, so each language is derived
  // once and later calls find it above.
  return _folderPlayLists.emplace_back(
      _defaultPlayList.InFolder(std::string(localization), _localizedFolder));
}

std::shared_ptr<SoundGroup> SoundLibrary::GetSoundGroup(std::string_view groupId) const {
  auto found = std::ranges::find(_groups, groupId, &SoundGroup::GetGroupId);
  return found == _groups.end() ? nullptr : *found;
}

}  // namespace VezodOdod::CoreFramework
