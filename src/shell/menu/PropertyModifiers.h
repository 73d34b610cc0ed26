// Effects that grow as an object, usually a platform, nears the middle of the screen.
#pragma once

#include "engine/Engine.h"
#include "engine/canvas/CanvasGroup.h"

// Every late frame this turns the target's horizontal distance from x = 0 into a share and hands
// it to ChangeProperty, where a derived modifier writes it to its own objects. The target is only
// measured, and need not be one of the objects that change. While no target is set, nothing is
// written and the objects keep the look they have.
class OnScrollPropertyModifier : public Component {
 public:
  Ref<SceneObject> TargetTransform;

 protected:
  // 1 at the middle, and 0 from `_maxInterpolationPosition` outwards.
  virtual void ChangeProperty(float percentage) {}

 private:
  void OnLateFrame() final {
    if (!TargetTransform) return;
    // With a limit of 3, a target at x = -1.5 gives 1 - 0.5 = 0.5, and one at x = 4 gives -0.33,
    // which is clamped to 0. The limit is a divisor and so must be above 0.
    ChangeProperty(
        Clamp01(1 - std::abs(TargetTransform->Position().x) / _maxInterpolationPosition));
  }

  float _maxInterpolationPosition = 3;

  ENGINE_COMPONENT(OnScrollPropertyModifier, Component,
                   Fields(_maxInterpolationPosition, TargetTransform));
};

struct OnScrollCanvasGroupProperty {
  Ref<CanvasGroup> _canvasGroup;
  // `_minValue` applies at the limit and beyond, `_maxValue` at the middle. The minimum may be the
  // larger of the two, for a group that fades out as it arrives.
  float _minValue = 0, _maxValue = 0;

  ENGINE_RECORD(OnScrollCanvasGroupProperty, Fields(_canvasGroup, _minValue, _maxValue));
};

struct OnScrollVectorProperty {
  // Blends each axis by itself: from (0, 10) to (4, 2), a share of 0.25 gives (1, 8).
  Vec2 At(float percentage) const { return _minValue + percentage * (_maxValue - _minValue); }

  Ref<SceneObject> _objectTransform;
  Vec2 _minValue, _maxValue;

  ENGINE_RECORD(OnScrollVectorProperty, Fields(_objectTransform, _minValue, _maxValue));
};

class CanvasGroupAlphaModifier : public OnScrollPropertyModifier {
  void ChangeProperty(float percentage) override {
    for (const auto& property : _canvasGroupProperties) {
      property._canvasGroup->SetAlpha(Lerp(property._minValue, property._maxValue, percentage));
    }
  }

  std::vector<OnScrollCanvasGroupProperty> _canvasGroupProperties;

  ENGINE_COMPONENT(CanvasGroupAlphaModifier, OnScrollPropertyModifier,
                   Fields(_canvasGroupProperties));
};

class SizeModifier : public OnScrollPropertyModifier {
  void ChangeProperty(float percentage) override {
    for (const auto& property : _vectorProperties) {
      // Only x and y come from the pair; the z scale the object had is replaced by 0.
      property._objectTransform->SetLocalScale(Vec3(property.At(percentage), 0));
    }
  }

  std::vector<OnScrollVectorProperty> _vectorProperties;

  ENGINE_COMPONENT(SizeModifier, OnScrollPropertyModifier, Fields(_vectorProperties));
};

// Its values are offsets from where the objects stand at its first frame.
class LocalPositionModifier : public OnScrollPropertyModifier {
  // Records the starting places once, in the order of `_vectorProperties`, so that one index means
  // the same object in both lists.
  void OnFirstFrame() override {
    for (const auto& property : _vectorProperties) {
      _initialLocalPositions.emplace_back(property._objectTransform->LocalPosition());
    }
  }

  void ChangeProperty(float percentage) override {
    // Runs over the recorded places, so nothing moves before the first frame has filled them.
    // After that the property list must keep its order and must not get shorter.
    for (size_t i = 0; i < _initialLocalPositions.size(); ++i) {
      // Adds to the recorded place and not to the current one, or the offset would pile up frame
      // after frame. A start of (100, 20) with an offset of (0, 15) stays at (100, 35) however
      // often this runs.
      Vec2 position = _initialLocalPositions[i] + _vectorProperties[i].At(percentage);
      _vectorProperties[i]._objectTransform->SetLocalPosition(Vec3(position, 0));
    }
  }

  std::vector<OnScrollVectorProperty> _vectorProperties;
  std::vector<Vec2> _initialLocalPositions;

  ENGINE_COMPONENT(LocalPositionModifier, OnScrollPropertyModifier, Fields(_vectorProperties));
};

class ObjectPropertyModifierTargetSetter : public Component {
 public:
  void SetModifiersTarget(Ref<SceneObject> target) {
    for (const auto& modifier : _modifiers) modifier->TargetTransform = target;
  }

 private:
  void OnFirstFrame() override {
    // The default replaces a target that was set before this first frame, unless `_canSetOnStart`
    // is off. Without a default the modifiers keep what they have until SetModifiersTarget is
    // called.
    if (_canSetOnStart && _defaultTargetTransform) SetModifiersTarget(_defaultTargetTransform);
  }

  bool _canSetOnStart = true;
  Ref<SceneObject> _defaultTargetTransform;
  std::vector<Ref<OnScrollPropertyModifier>> _modifiers;

  ENGINE_COMPONENT(ObjectPropertyModifierTargetSetter, Component,
                   Fields(_canSetOnStart, _defaultTargetTransform, _modifiers),
                   Operations(SetModifiersTarget));
};
