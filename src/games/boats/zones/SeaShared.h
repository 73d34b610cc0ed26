// What the sea's zones and creatures share: the chosen boat, and one-shot sounds.
#pragma once

#include "engine/audio/AudioClip.h"
#include "games/boats/boat/BoatDrag.h"
#include "games/boats/selection/BoatData.h"
#include "shell/services/sound/SoundsPlayer.h"

namespace Boats {

// The boat the child chose, from its data, which outlives the scenes; none before the choice.
inline BoatDrag* ChosenBoat() {
  if (!BoatData::instance || !BoatData::instance->CurrentBoatDrag) return nullptr;
  return dynamic_cast<BoatDrag*>(&BoatData::instance->CurrentBoatDrag->AsComponent());
}

// Through the shared sound player, when there are both a clip and a player.
inline void PlayOneShot(const std::shared_ptr<AudioClip>& clip) {
  if (clip && Fenra::Common::SoundsPlayer::Instance) {
    Fenra::Common::SoundsPlayer::Instance->PlaySoundOneShot(clip);
  }
}

}  // namespace Boats
