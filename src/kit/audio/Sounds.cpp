/*
 * Fills a play list entry from code, and turns held identifiers into a list of plain references.
 */
#include "kit/audio/Sounds.h"

namespace VezodOdod::CoreFramework {

SoundData::SoundData(AssetKey<AudioClip> clip, std::string groupId, std::string soundId)
    : _soundAssetReference(std::move(clip)) {
  // The ids are members of the base, so the initializer list cannot name them.
  _groupId = std::move(groupId);
  _soundId = std::move(soundId);
}

std::vector<Ref<ISoundIdentifier>> SoundItems::GetIdentifiers() const {
  return {_soundIdentifier.begin(), _soundIdentifier.end()};
}

}  // namespace VezodOdod::CoreFramework
