// The end of a flight: once the finish photo has come up, a tap, or three seconds, take the child
// back to the yard to choose again.
#pragma once

#include "engine/Engine.h"

namespace Planes {

class FinishReturn : public Component {
 public:
  // The photo comes 2 s after it is asked for and slides up in 1 s.
  static constexpr float PhotoUpSeconds = 3;
  static constexpr float LookSeconds = 3;

  // A photo has been asked for.
  void Arm();
  // A tap on the photo.
  void Tap();
  bool CanLeave() const { return _canLeave; }

 private:
  Task<> WaitAndLeave();
  void Leave();

  Task<> _routine;
  bool _canLeave = false, _left = false;

  ENGINE_COMPONENT(FinishReturn, Component, Operations(Arm, Tap));
};

}  // namespace Planes
