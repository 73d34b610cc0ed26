#pragma once

#include "bookplayer/actions/BaseAction.h"

namespace BookPlayer {

// Waits for one quick stroke in a direction that it has a relation for, and fires that exit.
class SwipeAction : public BaseAction {
 public:
  enum class Direction { Up, Down, Left, Right };

  bool IsActive() const { return _active; }
  void Swipe(Direction direction);
  // The stroke under way is somebody else's.
  void StopSwipe() { _pressed = false; }

  void Start() override;
  void StopPlaying() override { _active = false; }
  void Update() override;

 private:
  bool _active = false, _pressed = false;
  // In pixels, and pixels a frame.
  Vec2 _initialPosition, _position, _speed;
  double _pressTime = 0;
};

}  // namespace BookPlayer
