#include "ui/scroll/RoundScroll.h"

#include <ranges>

namespace VelmoCore::Scroll::RoundScroll {
namespace {

using namespace ScrollDirection;

void SetAngle(SceneObject& object, float angle) {
  object.SetAngles(Vec3(Vec2(object.Angles()), angle));
}

}  // namespace

float RoundScrollInfiniteModifier::GetTargetByRotation(float angle, float& lowest,
                                                       float& highest) const {
  return ClampAngle(GetTargetByPosition(ClampAngle(angle), lowest, highest));
}

// An angle alone does not tell which way round an item has gone: in a fast turn it may cross the
// far side within a frame. So the places are counted along the chain, from the item after its gap.
void RoundScrollInfiniteModifier::ReadPlaces() {
  int count = std::ssize(_childObjects);
  auto item = [&](int id) { return _childObjects[Wrap(id, count)].Get(); };
  auto gapBefore = [&](int id) {
    return std::abs(
        DeltaAngle(AngleOf(*item(id - 1)) + _distanceBetweenObjects, AngleOf(*item(id))));
  };
  int first = std::ranges::max(std::views::iota(0, count), {}, gapBefore);
  float halfSpan = (count - 1) * _distanceBetweenObjects / 2;
  float start = DeltaAngle(0, AngleOf(*item(first)) + halfSpan) - halfSpan;

  _places.clear();
  for (int i = 0; i < count; ++i) {
    _places.emplace_back(start + i * _distanceBetweenObjects, item(first + i));
  }
}

void RoundScrollInfiniteModifier::Place(SceneObject& item, float angle) const {
  SetAngle(item, angle);
}

Tween RoundScrollSnappingModifier::MoveToTargetById(int id) {
  const SceneObject& item = *_childObjects.at(id);
  return Tweens::Rotate(_rootTransform, _rootTransform->Angles() - item.Angles(),
                        std::abs(AngleOf(item) * _clampSpeedValue));
}

void RoundScrollBehaviour::ScrollContentToTarget(float angle, float duration, Ease ease,
                                                 Callback<> complete) {
  ScrollContentToTarget(Vec3(0, 0, angle), duration, ease, std::move(complete));
}

// Counted from the middle of the allowed range, so that no angle within it jumps by a full turn.
float RoundScrollBehaviour::RootPlace() const {
  float middle = -(_minBorder + _maxBorder) / 2;
  return middle + DeltaAngle(middle, _rootTransform->Angles().z);
}

void RoundScrollBehaviour::MoveContent(float angle) {
  SetAngle(*_rootTransform, HasInfiniteModifier() ? angle : Clamp(angle, -_maxBorder, -_minBorder));
}

void RoundScrollBehaviour::SetObjectStartPosition(SceneObject& item, int multiplier) {
  item.SetAngles({0, 0, _scrollConfiguration->DistanceObjectsValue() * multiplier});
}

void RoundScrollBehaviour::CreateBorder() {
  _minBorder = GetObjectRotation(std::less(), _childObjects) - AngleOf(*_rootTransform);
  _maxBorder = GetObjectRotation(std::greater(), _childObjects) - AngleOf(*_rootTransform);
}

Vec3 RoundScrollBehaviour::TargetOf(const SceneObject& item) const {
  return _rootTransform->Angles() - item.Angles();
}

Tween RoundScrollBehaviour::TweenRootTo(Vec3 target, float duration) const {
  return Tweens::Rotate(_rootTransform, target, duration);
}

void RoundScrollBehaviour::UpdateCurrentId() {
  // Unlike in a row, the later of two equally near items wins.
  int nearest = Count() - 1;
  for (int id = nearest - 1; id >= 0; --id) {
    if (DistanceOf(id) < DistanceOf(nearest)) nearest = id;
  }
  ChangeCurrentIdOfObject(nearest);
}

}  // namespace VelmoCore::Scroll::RoundScroll
