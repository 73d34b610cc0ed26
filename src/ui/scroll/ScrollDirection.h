#pragma once

#include <vector>

#include "engine/Engine.h"

namespace VelmoCore::Scroll {

enum class ScrollType { Horizontal, Vertical, Rounded };

// A list's objects, by id.
using Items = std::vector<Ref<SceneObject>>;

// How far things are from a list's centre: the world's origin for a row, angle 0 for a wheel.
namespace ScrollDirection {

constexpr int AxisOf(ScrollType type) { return type == ScrollType::Horizontal ? 0 : 1; }
inline float GetCurrentVector(Vec2 point, ScrollType type) { return point[AxisOf(type)]; }

// From [0, 360) to (-180, 180].
constexpr float ClampAngle(float angle) { return angle > 180 ? angle - 360 : angle; }
inline float AngleOf(const SceneObject& object) { return ClampAngle(object.Angles().z); }

// The least or, with `std::greater`, the greatest among items, of which there must be some.
float GetObjectPosition(auto comparer, const Items& items, ScrollType type) {
  auto place = [type](const auto& item) { return GetCurrentVector(item->Position(), type); };
  return place(std::ranges::min(items, comparer, place));
}
float GetObjectRotation(auto comparer, const Items& items) {
  auto angle = [](const auto& item) { return AngleOf(*item); };
  return angle(std::ranges::min(items, comparer, angle));
}

}  // namespace ScrollDirection
}  // namespace VelmoCore::Scroll
