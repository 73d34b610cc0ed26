/*
 * Simulates a rope as a row of points: each late frame swings the inner points, pulls neighbours
 * back to an even spacing, then hands the points to the `LineRenderer`. Speed is not stored but is
 * the difference between `_points` and `_previous`, so the two must keep the same size.
 */
#include "engine/render/renderers/Cable.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float Gravity = 9.81f;

}  // namespace

void Cable::Reinitialize() {
  int count = std::max(segments, 1) + 1;
  Vec3 from = Object().Position(), to = end ? end->Position() : from;
  _points.resize(count);
  for (int i = 0; i < count; ++i) {
    _points[i] = from + (to - from) * (static_cast<float>(i) / (count - 1));
  }
  // Equal positions mean no speed.
  _previous = _points;
  Draw();
}

void Cable::OnLateFrame() {
  if (_points.size() < 2) Reinitialize();
  float dt = Time::Delta();
  Vec3 pull(0, -Gravity * gravityScale * dt * dt, 0);
  for (size_t i = 1; i + 1 < _points.size(); ++i) {
    Vec3 now = _points[i];
    _points[i] += (now - _previous[i]) * damping + pull;
    _previous[i] = now;
  }
  const float spacing = length / static_cast<float>(_points.size() - 1);
  // Without an `end`, the last point keeps its place, since the loop above leaves it out.
  Vec3 first = Object().Position(), last = end ? end->Position() : _points.back();
  for (int pass = 0; pass < iterations; ++pass) {
    _points.front() = first;
    _points.back() = last;
    for (size_t i = 0; i + 1 < _points.size(); ++i) {
      Vec3 gap = _points[i + 1] - _points[i];
      float distance = glm::length(gap);
      if (distance < 1e-6f) continue;
      // With a spacing of 0.2, a gap of 0.3 gives a `fix` 0.1 long: two free points move 0.05
      // each, while beside a pinned end the free one moves the whole 0.1.
      Vec3 fix = gap * ((distance - spacing) / distance);
      bool pinnedA = i == 0, pinnedB = i + 2 == _points.size();
      if (pinnedA && pinnedB) continue;
      if (pinnedA) {
        _points[i + 1] -= fix;
      } else if (pinnedB) {
        _points[i] += fix;
      } else {
        _points[i] += fix * 0.5f;
        _points[i + 1] -= fix * 0.5f;
      }
    }
  }
  _points.front() = first;
  _points.back() = last;
  Draw();
}

void Cable::Draw() {
  Ref<LineRenderer> line = Line();
  if (!line) return;
  line->SetWorldSpace(true);
  line->Points() = _points;
}

}  // namespace engine
