// The snow runners' trail: what a wheel with runners carries on the Christmas track. The trail is
// drawn between the front and back points of a wheel while the wheel touches the ground.
#pragma once

#include <memory>

#include "engine/Engine.h"

namespace engine {
class Material;
}

namespace Cars {

class SleighTrack : public Component {
 public:
  float TrackWidth = 0;
  Ref<SceneObject> ForwardFrontPoint, ForwardBackPoint, BackwardFrontPoint, BackwardBackPoint;
  std::shared_ptr<engine::Material> TrailMaterial;
  Color BackgroundTrailColor = Color::White, ForegroundTrailColor = Color::White;
  int BackgroundSortingOrder = 0, ForegroundSortingOrder = 0;

 private:
  ENGINE_COMPONENT(SleighTrack, Component,
                   Fields(TrackWidth, ForwardFrontPoint, ForwardBackPoint, BackwardFrontPoint,
                          BackwardBackPoint, BackgroundTrailColor, ForegroundTrailColor,
                          BackgroundSortingOrder, ForegroundSortingOrder));
};

// Which way the wheel rolls.
class SleighDirection : public Component {
 public:
  int direction = 1;

 private:
  ENGINE_COMPONENT(SleighDirection, Component, Fields(direction));
};

// Whether the wheel touches the ground.
class SleighOnGround : public Component {
 public:
  bool onGround = false;

 private:
  ENGINE_COMPONENT(SleighOnGround, Component, Fields(onGround));
};

// Keeps its object at its first offset from its parent in the world, unturned, while the parent
// rolls.
class SleighFixRotation : public Component {
 private:
  void OnCreate() override;
  void OnLateFrame() override;

  Vec3 _offset{};

  ENGINE_COMPONENT(SleighFixRotation, Component);
};

}  // namespace Cars
