/*
 * Moves objects sideways with the car, and carries the places of parallax layers from one scene to
 * the next. The layers' places are kept by the car manager: `SaveParallaxObjPos` fills its list,
 * and the first frame of a later `PositionLoader` empties it.
 */
#include "ui/widgets/scene/CarHelpers.h"

#include "core/extensions/Extensions.h"
#include "engine/render/shaders/Shader.h"

using namespace VelmoCore::Utils::Extensions;

void FollowSceneObject::OnCreate() {
  // Turns a limit into a world position once, because the car's x that it is compared with is in
  // world space. A parent that moves later does not move the borders.
  auto borderAt = [this](std::string_view side, float limit) {
    Vec3 point = WithX(Object().LocalPosition(), limit);
    if (Ref<SceneObject> parent = Object().Parent()) point = parent->TransformPoint(point);
    Log::Info("{} ({:.2f}, {:.2f}, {:.2f})", side, point.x, point.y, point.z);
    return point;
  };
  leftBorder = borderAt("L", leftHLimit);
  rightBorder = borderAt("R", rightHLimit);
}

void FollowSceneObject::OnFrame() {
  if (!GameSubjects::Car) return;
  SetPositionX(Object(), Clamp(GameSubjects::Car->Position().x, leftBorder.x, rightBorder.x));
}

// The corners and the car are taken at this call, so a change of either needs another one.
void SetCameraViewPortVertices::GetTransform() {
  auto [low, high] = _sprite->WorldBounds();
  float z = Object().Position().z;
  upLeft = {low.x, high.y, z};
  upRight = {high.x, high.y, z};
  bottomRight = {high.x, low.y, z};
  bottomLeft = {low.x, low.y, z};
  _carTransform = *GameSubjects::Car;
  _isInitialized = true;
}

void SetCameraViewPortVertices::OnFrame() {
  if (!_isInitialized || !_carTransform) return;
  // The camera moves before the corners are projected, so shaders get them for its new place.
  SetPositionX(_camera->Object(), Clamp(_carTransform->Position().x, upLeft.x, upRight.x));
  auto inView = [this](Vec3 left, Vec3 right) {
    return Vec4(Vec2(_camera->WorldToViewport(left)), Vec2(_camera->WorldToViewport(right)));
  };
  Shader::Globals().SetVector("_UP", inView(upLeft, upRight));
  Shader::Globals().SetVector("_BT", inView(bottomLeft, bottomRight));
}

void PositionLoader::OnFirstFrame() {
  SetLocalPositionX(Object(), parentPosition->LocalPosition().x);
  if (!GameSubjects::CarManager) return;
  // Taking the list out leaves the manager with an empty one, so the places are restored just
  // once.
  std::vector<float> saved = std::exchange(GameSubjects::CarManager->ParallaxPositions(), {});
  for (size_t i = 0; i < std::min(saved.size(), parallaxPosition.size()); ++i) {
    SetLocalPositionX(*parallaxPosition[i], saved[i]);
  }
}

void PositionLoader::SaveParallaxObjPos() {
  std::vector<float>& saved = GameSubjects::CarManager->ParallaxPositions();
  saved.clear();
  for (const Ref<SceneObject>& layer : parallaxPosition) saved.push_back(layer->LocalPosition().x);
}
