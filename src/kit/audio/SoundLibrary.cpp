#include "kit/audio/SoundLibrary.h"

namespace VezodOdod::CoreFramework {

SoundPlayList::SoundPlayList(std::string countryCode, const SoundPlayList& referencePlayList)
    : _localization(std::move(countryCode)),
      _groupId(referencePlayList._soundMap.at(0).GetGroupId()) {
  for (const SoundData& sound : referencePlayList._soundMap) {
    _soundMap.emplace_back(sound.GetAssetReference(), _groupId, sound.GetSoundId());
  }
}

Ref<const ISoundData> SoundPlayList::GetSound(std::string_view soundId) const {
  auto found = std::ranges::find(_soundMap, soundId, &SoundData::GetSoundId);
  return found == _soundMap.end() ? nullptr : &*found;
}

const SoundPlayList& SoundGroup::GetPlayList(std::string_view localization) const {
  if (_defaultPlayList.Localization() == localization) return _defaultPlayList;
  auto found = std::ranges::find(_localizedPlayLists, localization, &SoundPlayList::Localization);
  return found == _localizedPlayLists.end() ? _defaultPlayList : *found;
}

std::shared_ptr<SoundGroup> SoundLibrary::GetSoundGroup(std::string_view groupId) const {
  auto found = std::ranges::find(_groups, groupId, &SoundGroup::GetGroupId);
  return found == _groups.end() ? nullptr : *found;
}

}  // namespace VezodOdod::CoreFramework
