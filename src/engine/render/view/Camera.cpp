#include "engine/render/view/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Graphics.h"
#include "engine/render/Roster.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tags.h"

namespace engine {
namespace {

constexpr float SmallestExtent = 1e-5f;
// Keeps what lies exactly in an orthographic camera's plane from being rounded out of sight.
constexpr float PlaneMargin = 0.01f;

}  // namespace

Camera::Camera() { Roster<Camera>::Join(*this); }

std::span<Camera* const> Camera::All() {
  static std::vector<Camera*> cameras;
  cameras.clear();
  Roster<Camera>::ForEachEnabled([](Camera& camera) {
    cameras.insert(std::ranges::upper_bound(cameras, camera._depth, {}, &Camera::_depth), &camera);
  });
  return cameras;
}

// Marks the camera that `Main` prefers.
const DeclaredTag MainCameraTag("MainCamera");

Ref<Camera> Camera::Main() {
  Camera *tagged = nullptr, *first = nullptr;
  Roster<Camera>::ForEachEnabled([&](Camera& camera) {
    if (!tagged && camera.Object().Tag() == MainCameraTag.name) tagged = &camera;
    if (!camera._target && (!first || camera._depth < first->_depth)) first = &camera;
  });
  return tagged ? tagged : first;
}

Ref<Camera> Camera::Showing(const SceneObject& object) {
  auto shows = [&](const Camera& camera) {
    return !camera._target && camera.SeesLayer(object.Layer());
  };
  if (Ref<Camera> main = Main(); main && shows(*main)) return main;
  Camera* last = nullptr;
  Roster<Camera>::ForEachEnabled([&](Camera& camera) {
    if (shows(camera) && (!last || camera._depth >= last->_depth)) last = &camera;
  });
  return last;
}

float Camera::OrthographicSize() const { return std::max(_size, _minimumWidth / 2 / Aspect()); }

void Camera::SetTarget(std::shared_ptr<Texture> target) {
  if (target && !target->IsTarget()) throw std::invalid_argument("The texture is not a target");
  _target = std::move(target);
}

void Camera::Render() {
  if (_target) Graphics::DrawToTarget(*this);
}

Image Camera::Capture(Vec2Int size) {
  auto previous = std::exchange(_target, Texture::CreateTarget(size));
  Render();
  return std::exchange(_target, previous)->Pixels();
}

Vec2Int Camera::PixelSize() const { return _target ? _target->Size() : max(Screen::Size(), 1); }

float Camera::Aspect() const {
  Vec2 size = PixelSize();
  return size.x / size.y;
}

Vec2 Camera::HalfExtent(float distance) const {
  float half =
      _orthographic ? OrthographicSize() : distance * std::tan(_fieldOfView / 2 * DegreesToRadians);
  if (std::abs(half) < SmallestExtent) half = SmallestExtent;
  return {half * Aspect(), half};
}

View Camera::GetView() const {
  Vec2 half = HalfExtent(1);
  float near = _orthographic ? -PlaneMargin : _near;
  Mat4 projection = _orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, near, _far)
                                  : glm::frustumLH_NO(-half.x * near, half.x * near, -half.y * near,
                                                      half.y * near, near, _far);
  Mat4 worldToCamera =
      glm::translate(mat4_cast(inverse(Object().Rotation())), -Object().Position());
  return {projection * worldToCamera, PixelSize(), this};
}

Rect Camera::VisibleRect(float worldZ) const {
  Vec2 low = ViewportToPlane({0, 0}, worldZ), high = low;
  for (Vec2 corner : {Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
    Vec2 point = ViewportToPlane(corner, worldZ);
    low = min(low, point);
    high = max(high, point);
  }
  return Rect::FromCorners(low, high);
}

Vec3 Camera::WorldToViewport(Vec3 world) const {
  Vec3 seen = inverse(Object().Rotation()) * (world - Object().Position());
  return {Vec2(seen) / HalfExtent(seen.z) / 2.f + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorld(Vec3 viewport) const {
  Vec3 seen((Vec2(viewport) * 2.f - 1.f) * HalfExtent(viewport.z), viewport.z);
  return Object().Position() + Object().Rotation() * seen;
}

Ray Camera::ViewportRay(Vec2 viewport) const {
  Vec2 slant = _orthographic ? Vec2() : (viewport * 2.f - 1.f) * HalfExtent(1);
  return {ViewportToWorld({viewport, Near()}), Object().Rotation() * normalize(Vec3(slant, 1))};
}

Vec3 Camera::ViewportToPlane(Vec2 viewport, float worldZ) const {
  Ray ray = ViewportRay(viewport);
  bool isParallel = std::abs(ray.direction.z) < SmallestExtent;
  return {Vec2(ray.At(isParallel ? 0 : (worldZ - ray.origin.z) / ray.direction.z)), worldZ};
}

}  // namespace engine
