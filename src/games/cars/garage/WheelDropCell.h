// The garage's wheel pieces that a car's wheel slots read: a slot's own scale, and how much larger
// a wheel model is drawn.
#pragma once

#include "engine/Engine.h"

namespace Cars {

// On a wheel slot of a car.
class WheelDropCell : public Component {
 public:
  float defaultWheelScale = 1;

 private:
  ENGINE_COMPONENT(WheelDropCell, Component, Fields(defaultWheelScale));
};

// On a wheel model.
class DraggableWheel : public Component {
 public:
  float percentOfScale = 0;

 private:
  ENGINE_COMPONENT(DraggableWheel, Component, Fields(percentOfScale));
};

}  // namespace Cars
