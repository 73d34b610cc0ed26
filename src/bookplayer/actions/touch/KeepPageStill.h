#pragma once

#include "engine/base/Ref.h"

namespace BookPlayer {

class IFlipBook;
class Scene;

// A finger that moves a piece, turns a wheel or paints is not turning the page: this forgets the
// press of every swipe of the scene and of the current page.
void KeepPageStill(const Scene& scene);

// Keeps the camera of the 3D book from tilting under a finger that moves a piece, from the press
// to the release. A component holds one of these, and lets go when it goes.
class BookCameraHold {
 public:
  void Hold(const Scene& scene);
  void Release();

 private:
  engine::Ref<IFlipBook> _book;
};

}  // namespace BookPlayer
