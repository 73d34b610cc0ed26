// The car garage's dressing: the props of the garage type the car came from, a shine fitted to the
// screen's shape, and the spacing of a row by the screen's shape.
#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "shell/services/layout/ScreenClasses.h"
#include "shell/services/preferences/IslandType.h"

namespace Cars {

struct GarageElement {
  IslandType garage = IslandType::None;
  std::vector<Ref<SceneObject>> objectsToActivate;

  ENGINE_RECORD(GarageElement, Fields(garage, objectsToActivate));
};

// Shows the objects of the stored garage type and hides those of the others; an object listed
// under several types ends as the last of them says.
class GarageActivator : public Component {
 private:
  void OnFirstFrame() override;

  std::vector<GarageElement> elements;

  ENGINE_COMPONENT(GarageActivator, Component, Fields(elements));
};

// A shine whose strip is as wide, and stands where, the screen's shape asks.
class GarageParticleShine : public Component {
 public:
  using ScreenType = Cars2::_Utils::ScreenType;

  // Wider than 2.1 is 19.5:9, wider than 1.6 is 16:9, the rest 4:3.
  static ScreenType TypeFor(float aspect);
  void PlayParticle();

 private:
  void OnCreate() override { _particleSystem = GetComponent<ParticleSystem>(); }
  void OnFirstFrame() override;

  Ref<ParticleSystem> _particleSystem;
  ScreenType screenType = ScreenType::Type16x9;
  float _shapeX4_3 = 10, _shapeX16_9 = 17, _shapeX_19_5_9 = 10;
  float _positionX4_3 = 583, _positionX16_9 = 695, _positionX19_5_9 = 583;

  ENGINE_COMPONENT(GarageParticleShine, Component,
                   Fields(_shapeX4_3, _shapeX16_9, _shapeX_19_5_9, _positionX4_3, _positionX16_9,
                          _positionX19_5_9),
                   Operations(PlayParticle));
};

struct Gear {
  Ref<SceneObject> gear;
  // Degrees a second.
  float speed = 0;

  ENGINE_RECORD(Gear, Fields(gear, speed));
};

// The garage's gear wheels, which turn while the departments slide.
class GearRotation : public Component {
 public:
  bool isAnimate = false;

 private:
  void OnFrame() override;

  std::vector<Gear> gears;

  ENGINE_COMPONENT(GearRotation, Component, Fields(gears, isAnimate));
};

// The spacing of the row's layout by the screen's shape; an 18:9 screen keeps the row's own.
class GarageListSpacing : public Component {
 public:
  using ScreenType = Cars2::_Utils::ScreenType;

  static std::optional<float> SpacingFor(ScreenType type, float tall, float middle, float wide);

 private:
  void OnCreate() override;

  float tall = 0, middle = 0, wide = 0;

  ENGINE_COMPONENT(GarageListSpacing, Component, Fields(tall, middle, wide));
};

}  // namespace Cars
