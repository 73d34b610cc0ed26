#pragma once

#include "engine/Engine.h"

namespace BookPlayer {

// Asks the device to turn its screen the way that a scene wants it.
class ScreenOrientationManager : public Component {
 public:
  // `Unknown` is handled as landscape.
  enum class ScreenOrientation { Unknown, Portrait, Landscape };

  // What was last asked for.
  ScreenOrientation Orientation() const { return _orientation; }
  void SetOrientation(ScreenOrientation value);

  Event<ScreenOrientation> onOrientationChange;

 private:
  void OnFrame() override;

  ScreenOrientation _orientation = ScreenOrientation::Unknown;
  // The screen has yet to turn.
  bool _updateOrientation = false;

  ENGINE_COMPONENT(ScreenOrientationManager, Component);
};

}  // namespace BookPlayer
