#pragma once

namespace BookPlayer {

class Scene;

// A finger that moves a piece, turns a wheel or paints is not turning the page: this forgets the
// press of every swipe of the scene and of the current page.
void KeepPageStill(const Scene& scene);

}  // namespace BookPlayer
