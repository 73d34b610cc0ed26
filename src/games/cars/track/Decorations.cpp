/*
 * Moves scenery relative to a camera, which is the main one for the clouds and `cam` for the road
 * and houses. The clouds run on a routine that waits for each frame's end, while the road and
 * houses move only when `Follow` sees the camera cross half a tile. The flying objects are placed
 * once per `Initialize`, in whatever order the last `Shuffle` left.
 */
#include "games/cars/track/Decorations.h"

#include "engine/render/view/Camera.h"

namespace Cars {

void CloudsGenerator::Initialize() {
  if (Ref<engine::Camera> main = engine::Camera::Main())
    _camera = Ref<SceneObject>(&main->Object());
  // Without this stop a second call would leave two routines moving the same clouds, at double
  // speed.
  _drift.Stop();
  _drift = StartRoutine(Drift());
}

Task<> CloudsGenerator::Drift() {
  for (;;) {
    co_await engine::EndOfFrame();
    if (!_camera) continue;
    float cameraX = _camera->Position().x;
    for (const Ref<SceneObject>& cloud : clouds) {
      if (!cloud) continue;
      Vec3 at = cloud->Position();
      if (std::abs(cameraX - at.x) > cloudsSpawnRangeX) {
        // With the camera at 100 and a range of 30, a cloud at 69 comes back at 130.
        at.x = at.x < cameraX ? cameraX + cloudsSpawnRangeX : cameraX - cloudsSpawnRangeX;
      }
      at += cloud->Rotation() * Vec3(1, 0, 0) * (speed * engine::Time::Delta());
      cloud->SetPosition(at);
    }
  }
}

void FlyingObjectsGenerator::OnFirstFrame() {
  Shuffle();
  if (initializeOnStart) Initialize();
}

void FlyingObjectsGenerator::Shuffle() {
  int count = static_cast<int>(flyingObjects.size());
  for (int i = 0; i < count; ++i)
    std::swap(flyingObjects[i], flyingObjects[Random::Range(i, count)]);
}

void FlyingObjectsGenerator::Initialize() {
  float x = startPositionX;
  for (const Ref<SceneObject>& object : flyingObjects) {
    if (object) {
      float y =
          Random::Range(spawnPositionY - spawnPositionRangeY, spawnPositionY + spawnPositionRangeY);
      object->SetPosition({x, y, spawnPositionZ});
      object->SetActive(true);
    }
    // An empty entry still takes its step, leaving a gap in the row.
    x += step;
  }
}

void StartScreenTilling::Follow(float x) {
  // With a `roadOffset` of 500, count 0 holds from -250 up to but not including 250. One call
  // moves at most one tile, so a longer jump is caught up over several calls.
  if (x >= roadOffset * roadCount + roadOffset / 2) {
    ++roadCount;
    LayRoad();
  }
  if (x < roadOffset * roadCount - roadOffset / 2) {
    --roadCount;
    LayRoad();
  }
  // `LayHouses` indexes both strips without checking the size.
  if (houses.size() == 2) {
    if (x >= housesOffset * housesCount + housesOffset / 2) {
      ++housesCount;
      LayHouses();
    }
    if (x < housesOffset * housesCount - housesOffset / 2) {
      --housesCount;
      LayHouses();
    }
  }
}

// The tile in turn under the camera, and the next one to its left.
void StartScreenTilling::LayRoad() {
  if (road.empty()) return;
  int count = static_cast<int>(road.size());
  currentRoad = std::clamp(currentRoad, 0, count - 1);
  if (road[currentRoad]) road[currentRoad]->SetLocalPosition({roadOffset * roadCount, 0, 0});
  currentRoad = (currentRoad + 1) % count;
  if (road[currentRoad]) {
    road[currentRoad]->SetLocalPosition({roadOffset * (roadCount - 1), 0, 0});
  }
}

void StartScreenTilling::LayHouses() {
  if (houses[0]) {
    houses[0]->SetLocalPosition(
        {housesOffset * (housesCount - 1), houses[0]->LocalPosition().y, 1});
  }
  if (houses[1]) {
    houses[1]->SetLocalPosition({housesOffset * housesCount, houses[1]->LocalPosition().y, 1});
  }
}

}  // namespace Cars
