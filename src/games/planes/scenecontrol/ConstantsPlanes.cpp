/*
 * Defines the shared tags and the rule that decides when a free sticker may be given.
 */
#include "games/planes/scenecontrol/ConstantsPlanes.h"

#include <algorithm>

namespace Planes::ConstantsPlanes {

const DeclaredTag player("Player"), playerFace("RaccoonFace"), planeTag("Player"),
    locationTag("Location"), roadTag("Road"), farRaycastPlane("FarRaycastPlane"), stop("Stop"),
    garage("Garage"), rocketGameBody("Body");

// Flight 5 with two stickers earned gives true; flight 6, or a third sticker, gives false.
bool CanGiveFreeSticker(int trackCounter, int earnedStickers) {
  if (earnedStickers >= MaxEarnedStickersAmount) return false;
  return std::ranges::find(TrackForSticker, trackCounter) != TrackForSticker.end();
}

}  // namespace Planes::ConstantsPlanes
