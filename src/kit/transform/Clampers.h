// Keeping an object in a box, on the screen or on a line. Data writes a box as {center, size}.
#pragma once

#include "kit/transform/Motion.h"
#include "kit/utils/ScreenSpace.h"

namespace VezodOdod::CoreFramework::inline TransformModule::inline PositionDisplacement {

class BoundsData : public ConfigAsset {
 public:
  Bounds BoundsExtents() const { return _boundsExtents; }

 private:
  Bounds _boundsExtents;

  ENGINE_TYPE(BoundsData, ConfigAsset, Fields(_boundsExtents));
};

// When it is created, its box is centred on `targetTransform` (by default its own object) plus
// `offset`.
class BoxClamper : public Component,
                   public IPositionSetter,
                   public IConditionalValueGetter<Vec3>,
                   public IMovementDataChanger<BoundsData> {
 public:
  // The z stays.
  Vec3 GetValue(Vec3 value) override;
  void SetPosition(Vec2 position) override { Target().SetPosition(GetValue({position, 0})); }
  void ChangeData(Config<BoundsData> data) override { _boundSize = data->BoundsExtents(); }

 protected:
  void OnCreate() override;
  // Where an object of the box's size can be while all of it is within `screen`.
  Bounds Within(Bounds screen) const;

  Bounds _boundSize;

 private:
  virtual Bounds Range() const = 0;
  SceneObject& Target() const { return _targetTransform ? *_targetTransform : Object(); }

  Ref<SceneObject> _targetTransform;
  Vec2 _offset;

  ENGINE_COMPONENT(BoxClamper, Component, Fields(_targetTransform, _offset, _boundSize),
                   Operations(SetPosition, ChangeData));
};

class SimpleBoundsPositionClamper : public BoxClamper {
  Bounds Range() const override { return _boundSize; }

  ENGINE_COMPONENT(SimpleBoundsPositionClamper, BoxClamper);
};

// On the screen as it was when this was created. The box is the object's own size.
class ScreenPositionClamper : public BoxClamper {
  void OnCreate() override;
  Bounds Range() const override { return Within(_screenSize); }

  Bounds _screenSize;

  ENGINE_COMPONENT(ScreenPositionClamper, BoxClamper);
};

// The same, but it follows the camera.
class InScreenBoundsPositionClamper : public BoxClamper {
  Bounds Range() const override { return Within(ScreenBounds::GetScreenBounds()); }

  ENGINE_COMPONENT(InScreenBoundsPositionClamper, BoxClamper);
};

// Applies a freezer and then a clamper to where its object is, whatever position it is given.
class InScreenBoundsByCoordinatePositionClamper : public Component, public IPositionSetter {
 public:
  void SetPosition(Vec2) override;

 private:
  Ref<IPositionSetter> _coordinateFreezer, _inScreenClamper;

  ENGINE_COMPONENT(InScreenBoundsByCoordinatePositionClamper, Component,
                   Fields(_coordinateFreezer, _inScreenClamper), Operations(SetPosition));
};

// Keeps one coordinate as it was when it was created.
template <int Axis>
class DisplacementFreezer : public Component, public IPositionSetter {
 public:
  void SetPosition(Vec2 position) override {
    position[Axis] = _initPosition;
    Object().SetPosition({position, 0});
  }

 private:
  void OnCreate() override { _initPosition = Object().Position()[Axis]; }

  float _initPosition = 0;
};

class HorizontalDisplacementFreezer : public DisplacementFreezer<0> {
  ENGINE_COMPONENT(HorizontalDisplacementFreezer, Component, Operations(SetPosition));
};

class VerticalDisplacementFreezer : public DisplacementFreezer<1> {
  ENGINE_COMPONENT(VerticalDisplacementFreezer, Component, Operations(SetPosition));
};

class BoundsDataChangerProxy : public Component, public IValueSetter<Config<BoundsData>> {
 public:
  void SetValue(Config<BoundsData> data) override { _screenBoundsPosition->ChangeData(data); }

 private:
  Ref<IMovementDataChanger<BoundsData>> _screenBoundsPosition;

  ENGINE_COMPONENT(BoundsDataChangerProxy, Component, Fields(_screenBoundsPosition),
                   Operations(SetValue));
};

// Raises the positions that its clamper would not allow.
class OutOfBoundsDirectionCalculator : public Component, public IPositionSetter {
 public:
  void SetPosition(Vec2 position) override;

 private:
  Ref<IConditionalValueGetter<Vec3>> _valueGetter;
  OrrinVector2Event _directionCalculated;

  ENGINE_COMPONENT(OutOfBoundsDirectionCalculator, Component,
                   Fields(_valueGetter, _directionCalculated), Operations(SetPosition));
};

}  // namespace VezodOdod::CoreFramework::inline TransformModule::inline PositionDisplacement
