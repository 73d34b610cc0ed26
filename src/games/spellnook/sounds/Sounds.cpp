/*
 * Turns a sound item into a group name and a variation name and hands both to the sound manager.
 */
#include "games/spellnook/sounds/Sounds.h"

namespace Spellnook {

std::string SoundName::NameToPlay() const {
  std::string_view name = _name;
  if (size_t slash = name.find_last_of("/\\"); slash != std::string_view::npos)
    name.remove_prefix(slash + 1);
  // Folders go first, so their dots don't count: "a.b/yum.v2.ogg" gives "yum.v2". A name's leading
  // dot is kept.
  if (size_t dot = name.rfind('.'); dot != std::string_view::npos && dot > 0)
    name = name.substr(0, dot);
  return std::string(name);
}

bool PlaySound(const SoundItem& sound, float volume, float pitch, float delay) {
  kit::SoundManager* sounds = GameSounds();
  return sounds && sounds->PlaySound(sound.SoundGroupName().Name(), sound.SoundName().NameToPlay(),
                                     volume, pitch, delay);
}

bool PlaySound(const SoundPlayerItem& item) {
  return PlaySound(item.Sound(), item.Volume(), item.Pitch(), item.Delay());
}

}  // namespace Spellnook
