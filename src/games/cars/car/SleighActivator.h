// Puts snow runners with their trails on the car's wheels on the Christmas track: three sets on a
// three-wheeler, two (front and rear) on a car with two or four wheels.
#pragma once

#include <optional>

#include "engine/Engine.h"

namespace Cars {

class CarWheel;
class SleighTrack;
class SleighDirection;
class SleighOnGround;

struct CarWheelSleighItem {
  Ref<SleighTrack> track;
  Ref<SleighDirection> direction;
  Ref<SleighOnGround> onGround;
  Ref<SceneObject> front, back;
};

class CarWheelSleighActivator : public Component {
 public:
  static constexpr float PointOffset = 0.4f;
  static constexpr float TrackWheelScaler = 1.05f;
  static constexpr const char* ShaderName = "Custom/StencilGeometry";

  void AddSleighTracks();
  void RemoveSleighTracks();
  static CarWheelSleighItem BuildSleighItem(SceneObject& wheel);
  int RunnerCount() const;

 private:
  Ref<CarWheel> _carWheel;
  std::optional<CarWheelSleighItem> frontWheelItem, middleWheelItem, rearWheelItem;
  Ref<SceneObject> _frontWheel, _middleWheel, _rearWheel;

  ENGINE_COMPONENT(CarWheelSleighActivator, Component,
                   Operations(AddSleighTracks, RemoveSleighTracks));
};

}  // namespace Cars
