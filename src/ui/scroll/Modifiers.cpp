/*
 * Adjusts a list to the places its items have reached. Spacing and direction must be set before
 * the items, because `SetScrollingObjects` already derives borders or scales from them. After each
 * move `UpdateContentPosition` reads the positions afresh. Wrapping and scaling change the items
 * themselves, while snapping moves the root.
 */
#include "ui/scroll/Modifiers.h"

namespace VelmoCore::Scroll {

void BaseScrollModifier::SetScrollingObjects(const Items& items) {
  _childObjects = items;
  // The hooks take a minimum and maximum of the items, which needs at least one.
  if (!items.empty()) OnInitChilds();
}

void BaseScrollModifier::UpdateContentPosition() {
  if (!_childObjects.empty()) OnUpdateContentPosition();
}

void ScrollInfiniteModifier::ReadPlaces() {
  _places.clear();
  for (const auto& item : _childObjects) _places.emplace_back(item->Position()[Axis()], item.Get());
}

void ScrollInfiniteModifier::OnSetProperties() {
  ReadPlaces();
  // Between narrower borders, items would leave by both ends at once and tear the row apart.
  float halfLength = _childObjects.size() * _distanceBetweenObjects / 2;
  // Five items spaced 2 apart from -4 to 4 get borders at 5 and -5; from 0 to 8, at 8 and -8.
  _maxBorder = std::max(std::ranges::max(_places).first, halfLength);
  _minBorder = -_maxBorder;
}

float ScrollInfiniteModifier::GetTargetByPosition(float value, float& lowest,
                                                  float& highest) const {
  // Moving `lowest` along lets the next item land beyond this one. With borders at 5, spacing 2
  // and items from 0 to 8, the item at 8 goes to -2, then the one at 6 to -4.
  if (value >= _maxBorder) return lowest -= _distanceBetweenObjects;
  if (value <= _minBorder) return highest += _distanceBetweenObjects;
  return value;
}

void ScrollInfiniteModifier::ReplaceObject() {
  ReadPlaces();
  float lowest = std::ranges::min(_places).first, highest = std::ranges::max(_places).first;
  // The farthest first, so that items which wrap together keep their order.
  std::ranges::sort(_places, std::greater(), [](auto& each) { return std::abs(each.first); });
  for (auto [place, item] : _places) {
    float target = GetTargetByPosition(place, lowest, highest);
    if (target != place) Place(*item, target);
  }
}

void ScrollInfiniteModifier::Place(SceneObject& item, float place) const {
  Vec2 position = item.Position();
  position[Axis()] = place;
  item.SetPosition(Vec3(position, 0));
}

void ScrollSnappingModifier::SetSnappingModifierParameters(Ref<SceneObject> root,
                                                           float secondsPerUnit, Ease ease) {
  _rootTransform = root;
  _clampSpeedValue = secondsPerUnit;
  _animationEase = ease;
}

void ScrollSnappingModifier::SnappingContent(int id, Callback<> onUpdate) {
  _moveTween.Kill();
  // The callback also runs on completion, so the list can react to the final position.
  _moveTween = MoveToTargetById(id)
                   .Ease(_animationEase)
                   .On(Tween::Moment::Update, onUpdate)
                   .OnComplete(onUpdate);
}

Tween ScrollSnappingModifier::MoveToTargetById(int id) {
  Vec2 offset = _childObjects.at(id)->Position();
  // With the root at 3 and the item at 2, the root goes to 1, which puts the item at 0. An `id`
  // out of range throws above.
  Vec2 target = Vec2(_rootTransform->Position()) - offset;
  return Tweens::Move(_rootTransform, Vec3(target, 0), _clampSpeedValue * std::abs(offset[Axis()]));
}

void ScrollResizingModifier::SetObjectSize(float min, float max) {
  MinObjectSize = min;
  MaxObjectSize = max;
}

Vec3 ScrollResizingModifier::GetCurrentScaleByPosition(Vec2 position) const {
  float distance = std::abs(position[Axis()]);
  // Also keeps a spacing of 0 from dividing 0 by 0.
  if (distance == 0) return Vec3(MaxObjectSize);
  // For sizes 0.6 to 1 and spacing 2, distance 1 gives 0.7; distance 2 gives 0.4, which is raised
  // to 0.6.
  float scale = MaxObjectSize - distance / _distanceBetweenObjects * MinObjectSize;
  return Vec3(Clamp(scale, MinObjectSize, MaxObjectSize));
}

void ScrollResizingModifier::UpdateScrollObjectsScale() {
  for (const auto& item : _childObjects) {
    item->SetLocalScale(GetCurrentScaleByPosition(item->Position()));
  }
}

}  // namespace VelmoCore::Scroll
