#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

// A row of points across a surface, evenly spaced, each held at rest by a damped spring and pulled
// by its neighbours, which carries waves along; the ends reflect them. Heights are above rest.
class Ripples {
 public:
  struct Springs {
    // A second squared, and a second.
    float stiffness = 30, damping = 1.2f;
    // Units a second.
    float waveSpeed = 6;
  };

  void Resize(size_t count, float spacing);
  size_t Count() const { return _heights.size(); }
  float Spacing() const { return _spacing; }
  float Height(size_t i) const { return _heights[i]; }
  // As drawn: lower where something held it down in the last step.
  float ShownHeight(size_t i) const { return std::min(_heights[i], _held[i]); }
  // Between points, from the first at zero; none beyond the ends.
  std::optional<float> HeightAt(float along) const;

  // Gives the points from `along - width` to `along + width` a speed, most in the middle.
  void Push(float along, float width, float speed);
  // Holds the points from `along - width` to `along + width` down to `depth` below rest at most,
  // most in the middle, until the next step, as something that lies in the surface does. Heights
  // leave that out, so that what floats is not lifted less for its own dip; where it lets go, the
  // springs take the surface up from there.
  void Press(float along, float width, float depth);
  // Whether anything still moves. When everything is all but still it comes to rest exactly.
  bool Step(float seconds, const Springs& springs);
  bool IsMoving() const { return _moving; }

 private:
  // Widens the points that may be away from rest to take in `from` to `to`, both included.
  void Stir(int from, int to);

  std::vector<float> _heights, _speeds, _flow;
  // Of the last step, and of the one being prepared.
  std::vector<float> _held, _holding;
  float _spacing = 1;
  bool _moving = false;
  // Only the points from `_from` up to `_to` may be away from rest, or held: a step moves those
  // and the one beside each end, since a wave goes no further than a point a step.
  size_t _from = 0, _to = 0;
};

}  // namespace engine
