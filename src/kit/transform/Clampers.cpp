/*
 * Limits x and y separately to the range that each kind of box supplies.
 */
#include "kit/transform/Clampers.h"

namespace VezodOdod::CoreFramework {

void BoxClamper::OnCreate() {
  // Keeps just the size of the configured box; its centre is replaced.
  _boundSize = Bounds::FromCenter({Vec2(Target().Position()) + _offset, 0}, _boundSize.Size());
}

Vec3 BoxClamper::GetValue(Vec3 value) {
  auto [min, max] = Range();
  return {Clamp(value.x, min.x, max.x), Clamp(value.y, min.y, max.y), value.z};
}

Bounds BoxClamper::Within(Bounds screen) const {
  Vec3 half = abs(_boundSize.Extents());
  // With half-extents of 1 and a screen from -5 to 5, the centre may lie from -4 to 4.
  return {screen.min + half, screen.max - half};
}

void ScreenPositionClamper::OnCreate() {
  BoxClamper::OnCreate();
  _screenSize = ScreenBounds::GetScreenBounds();
}

void InScreenBoundsByCoordinatePositionClamper::SetPosition(Vec2) {
  _coordinateFreezer->SetPosition(Object().Position());
  // The position is read again, so a move by the freezer is kept.
  _inScreenClamper->SetPosition(Object().Position());
}

void OutOfBoundsDirectionCalculator::SetPosition(Vec2 position) {
  if (Vec3 asked(position, 0); _valueGetter->GetValue(asked) != asked)
    _directionCalculated(position);
}

}  // namespace VezodOdod::CoreFramework
