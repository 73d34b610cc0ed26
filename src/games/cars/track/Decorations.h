// What decorates a race and the car list round the camera: drifting clouds, a row of flying
// things, and the list's road and houses repeated as far as the camera goes.
#pragma once

#include "engine/Engine.h"

namespace Cars {

// Clouds that drift along their own right axis at `speed`, and jump to the other side of the band
// `cloudsSpawnRangeX` either side of the camera when they leave it.
class CloudsGenerator : public Component {
 public:
  void Initialize();

  std::vector<Ref<SceneObject>> clouds;
  float speed = -4;
  float cloudsSpawnRangeX = 30;
  bool initializeOnStart = false;

 private:
  void OnFirstFrame() override {
    if (initializeOnStart) Initialize();
  }
  Task<> Drift();

  Ref<SceneObject> _camera;
  Task<> _drift;

  ENGINE_COMPONENT(CloudsGenerator, Component,
                   Fields(clouds, speed, cloudsSpawnRangeX, initializeOnStart),
                   Operations(Initialize));
};

// Flying things laid out `step` apart from `startPositionX`, each at a random height about
// `spawnPositionY`, in a new order every time.
class FlyingObjectsGenerator : public Component {
 public:
  void Initialize();
  void Shuffle();

  std::vector<Ref<SceneObject>> flyingObjects;
  float step = 40;
  float spawnPositionY = 0;
  float spawnPositionRangeY = 0;
  float spawnPositionZ = 10;
  float startPositionX = 0;
  bool initializeOnStart = false;

 private:
  void OnFirstFrame() override;

  ENGINE_COMPONENT(FlyingObjectsGenerator, Component,
                   Fields(flyingObjects, step, spawnPositionY, spawnPositionRangeY, spawnPositionZ,
                          startPositionX, initializeOnStart),
                   Operations(Initialize, Shuffle));
};

// Keeps road tiles `roadOffset` long and two strips of houses `housesOffset` long under the
// camera wherever it goes, laying the tiles in turn.
class StartScreenTilling : public Component {
 public:
  Ref<SceneObject> cam;
  std::vector<Ref<SceneObject>> road;
  std::vector<Ref<SceneObject>> houses;
  float roadOffset = 500;
  float housesOffset = 330;
  int roadCount = -1;
  int currentRoad = 0;
  int housesCount = 0;

  // For the camera at `x`; called every frame.
  void Follow(float x);

 private:
  void OnFrame() override {
    if (cam) Follow(cam->Position().x);
  }
  void LayRoad();
  void LayHouses();

  ENGINE_COMPONENT(StartScreenTilling, Component,
                   Fields(cam, road, houses, roadOffset, housesOffset, roadCount, currentRoad,
                          housesCount));
};

}  // namespace Cars
