// The objects of a 3D scene stand up one after another when its page opens, as in a pop-up book,
// and fold down again before it is turned. For any other scene these do nothing.
#pragma once

#include "bookplayer/model/BaseBehaviour.h"

namespace BookPlayer {

// Lays them flat and makes them transparent.
void PrepareRevealing(const Scene& scene);
Task<> RevealObjects(Ref<Scene> scene);
Task<> ConcealObjects(Ref<Scene> scene);

}  // namespace BookPlayer
