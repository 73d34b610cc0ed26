/*
 * Mutes and unmutes the hull noise through one animator bool, where true means silence. Opening an
 * island or calling DisableAudio clears _canPlaySound, which halts the check in OnFrame until a
 * closing island or EnableAudio sets it again.
 */
#include "games/boats/boat/BoatSoundOnWater.h"

#include "games/boats/boat/BoatDrag.h"
#include "games/boats/voyage/VoyageShared.h"

namespace Boats {

void BoatSoundOnWater::OnFirstFrame() {
  IslandShared::onOpenAction.Add(this, &BoatSoundOnWater::OnOpenAction);
  IslandShared::onCloseAction.Add(this, &BoatSoundOnWater::OnCloseAction);
}

void BoatSoundOnWater::OnDestroy() {
  IslandShared::onOpenAction.RemoveAllOf(this);
  IslandShared::onCloseAction.RemoveAllOf(this);
}

void BoatSoundOnWater::SetNoSound(bool value) {
  if (boatAnimator && !noSound.empty()) boatAnimator->SetBool(noSound, value);
}

void BoatSoundOnWater::OnFrame() {
  // With playSoundAlways on, height and diving don't count, but DisableAudio still mutes.
  if (!_canPlaySound || playSoundAlways) return;
  Ref<BoatDrag> boat = GetComponent<BoatDrag>();
  _isUnderWater = boat && boat->IsUnderWater();
  _isOnWater = Object().Position().y < distanceToPlaySound;
  // At the default height of 0, a boat at y 1 is silent, and one at y -1 sounds unless it is under
  // water with playSoundUnderWater off.
  SetNoSound((_isUnderWater && !playSoundUnderWater) || !_isOnWater);
}

void BoatSoundOnWater::DisableAudio() {
  _canPlaySound = _isOnWater = _isUnderWater = false;
  SetNoSound(true);
}

void BoatSoundOnWater::OnCloseAction() {
  _canPlaySound = true;
  SetNoSound(false);
}

void BoatSoundOnWater::EnableAudio() {
  _canPlaySound = true;
  SetNoSound(false);
}

}  // namespace Boats
