/*
 * Simulates a surface as a row of columns, each with a height and a speed, that pull on their
 * neighbours. Push adds speed and Press marks depths between steps; Step then moves the columns.
 * Work is confined to the range from `_from` up to but not including `_to`, which Stir and Step
 * widen and beyond which the surface is flat. Resize drops all motion and makes at least the two
 * columns that HeightAt needs.
 */
#include "engine/physics/water/Ripples.h"

#include <algorithm>

namespace engine {
namespace {

// Below this, the surface stands still until it is stirred again.
constexpr float Stillness = 1e-4f;

}  // namespace

void Ripples::Resize(size_t count, float spacing) {
  _spacing = std::max(spacing, 1e-3f);
  _heights.assign(std::max<size_t>(count, 2), 0);
  _speeds.assign(_heights.size(), 0);
  _flow.assign(_heights.size(), 0);
  _held.assign(_heights.size(), 0);
  _holding.assign(_heights.size(), 0);
  _moving = false;
  _from = _to = 0;
}

void Ripples::Stir(int from, int to) {
  from = std::max(from, 0);
  to = std::min<int>(to, _heights.size() - 1);
  if (from > to) return;
  // An empty range is replaced, not widened, or it would stretch from column 0.
  if (_from >= _to) {
    _from = from, _to = to + 1;
  } else {
    _from = std::min<size_t>(_from, from), _to = std::max<size_t>(_to, to + 1);
  }
}

std::optional<float> Ripples::HeightAt(float along) const {
  float at = along / _spacing;
  if (!(at >= 0 && at <= _heights.size() - 1)) return std::nullopt;
  // With spacing 0.5, a point 1.2 along is at 2.4: columns 2 and 3, weighted 0.4 towards the
  // latter. The very last column is read as the end of the pair before it.
  size_t i = std::min(static_cast<size_t>(at), _heights.size() - 2);
  return Lerp(_heights[i], _heights[i + 1], at - i);
}

void Ripples::Push(float along, float width, float speed) {
  width = std::max(std::abs(width), _spacing);
  int from = static_cast<int>(std::floor((along - width) / _spacing));
  int to = static_cast<int>(std::ceil((along + width) / _spacing));
  for (int i = std::max(from, 0); i <= std::min<int>(to, _speeds.size() - 1); ++i) {
    float away = std::abs(i * _spacing - along) / width;
    // A smooth bump: the full speed at the centre, half of it at half the width, nothing at the
    // edge.
    if (away < 1) _speeds[i] += speed * 0.5f * (1 + std::cos(Pi * away));
  }
  Stir(from, to);
  _moving |= std::isfinite(speed) && speed != 0;
}

void Ripples::Press(float along, float width, float depth) {
  if (!(depth > 0) || !std::isfinite(along + width)) return;
  width = std::max(std::abs(width), _spacing);
  int from = static_cast<int>(std::floor((along - width) / _spacing));
  int to = static_cast<int>(std::ceil((along + width) / _spacing));
  for (int i = std::max(from, 0); i <= std::min<int>(to, _heights.size() - 1); ++i) {
    float away = std::abs(i * _spacing - along) / width;
    if (away >= 1) continue;
    // Where presses overlap, the deepest counts; they do not add up.
    _holding[i] = std::min(_holding[i], -depth * 0.5f * (1 + std::cos(Pi * away)));
    _moving = true;
  }
  Stir(from, to);
}

bool Ripples::Step(float seconds, const Springs& springs) {
  if (!_moving) return false;
  size_t count = _heights.size();
  // A column pulls on its direct neighbours, so a wave reaches one column further on either side
  // in a step.
  if (_from > 0) --_from;
  _to = std::min(_to + 1, count);
  bool holding = false;
  for (size_t i = _from; i < _to; ++i) {
    // A column that was pressed in the last step and is free in this one starts from the pressed
    // depth, which sets off the wave. While the press lasts, it does not lower the height.
    if (_held[i] < 0 && _holding[i] == 0) _heights[i] = std::min(_heights[i], _held[i]);
    holding |= _holding[i] < 0;
  }
  _held.swap(_holding);
  std::fill(_holding.begin() + _from, _holding.begin() + _to, 0.f);
  // Faster waves would outrun a step and grow without end.
  float speed = std::min(springs.waveSpeed, 0.9f * _spacing / seconds);
  float pull = speed * speed / (_spacing * _spacing);
  for (size_t i = _from; i < _to; ++i) {
    // At either end a column stands in for its missing neighbour, so nothing flows across the rim.
    float left = _heights[i > 0 ? i - 1 : i], right = _heights[i + 1 < count ? i + 1 : i];
    _flow[i] = pull * (left + right - 2 * _heights[i]);
  }
  float most = 0;
  // Heights change only after the whole flow is known; in one loop, a column would see its left
  // neighbour already moved.
  for (size_t i = _from; i < _to; ++i) {
    _speeds[i] +=
        (_flow[i] - springs.stiffness * _heights[i] - springs.damping * _speeds[i]) * seconds;
    // Left in, such a value would spread to the neighbours with the next steps.
    if (!std::isfinite(_speeds[i])) _speeds[i] = 0;
    _heights[i] += _speeds[i] * seconds;
    most = std::max({most, std::abs(_speeds[i]), std::abs(_heights[i])});
  }
  if (most < Stillness) {
    std::fill(_heights.begin() + _from, _heights.begin() + _to, 0.f);
    std::fill(_speeds.begin() + _from, _speeds.begin() + _to, 0.f);
    // A flat surface under a press stays awake, or the release would set off no wave.
    _moving = holding;
    if (!holding) _from = _to = 0;
  }
  return true;
}

}  // namespace engine
