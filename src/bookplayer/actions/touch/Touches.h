// What the actions that answer to fingers share.
#pragma once

#include "bookplayer/actions/BaseAction.h"
#include "engine/pointers/PointerEvent.h"

namespace BookPlayer {

// The node of a click, unless the finger has strayed too far for a tap.
Ref<Node> TappedNode(const PointerEvent& event);

// A copy of a node that a finger holds.
struct IInstance {
  virtual void SetPosition(Vec3 world) = 0;
  virtual void Remove() = 0;
};

// An action that makes such copies for a "ScreenTap".
struct IInstantiator {
  // None while it is not active.
  virtual Ref<IInstance> Instantiate(Vec3 world) = 0;
};

}  // namespace BookPlayer
