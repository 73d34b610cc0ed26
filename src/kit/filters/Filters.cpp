#include "kit/filters/Filters.h"

#include "engine/input/Input.h"
#include "kit/utils/ScreenSpace.h"

namespace VezodOdod::CoreFramework::inline FiltersModule {

bool AllPermit(const std::vector<Ref<IFilterBehaviour>>& filters) {
  return std::ranges::all_of(filters, [](const auto& filter) { return filter->IsPermitted(); });
}

bool ByTimeRestriction::IsPermitted() {
  if (Time::Now() <= _lastTime + _delay + Time::Tolerance) return false;
  _lastTime = Time::Now();
  return true;
}

bool MultitouchCheker::IsPermitted() {
  return Input::IsMultiTouchEnabled() == _permitForMultitouch;
}

bool OutOfCameraBoundsFilter::IsPermitted() {
  Bounds screen = ScreenBounds::GetScreenBounds();
  Vec3 center(Vec2(Object().Position()), screen.min.z);
  return screen.Intersects(Bounds::FromCenter(center, Vec3(2 * _radius, 2 * _radius, 0)));
}

}  // namespace VezodOdod::CoreFramework::inline FiltersModule
