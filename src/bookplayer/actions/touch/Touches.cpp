/*
 * Gives the pressed object's node if the pointer stayed close enough for a tap.
 */
#include "bookplayer/actions/touch/Touches.h"

#include "bookplayer/model/Node.h"

namespace BookPlayer {

Ref<Node> TappedNode(const PointerEvent& event) {
  // About 24.5 pixels: (20, 14) gives 596 and passes, (20, 15) gives 625 and fails.
  constexpr float MostSquaredPixels = 600;
  Vec2 travel = event.position - event.pressPosition;
  if (!event.pressed || event.dragging || dot(travel, travel) >= MostSquaredPixels) return {};
  return event.pressed->GetComponent<Node>();
}

}  // namespace BookPlayer
