// Moves a UI element to a place chosen by the shape of the screen, such as a back button that
// keeps clear of the rounded corners of a long phone.
#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/canvas/RectTransform.h"
#include "shell/services/layout/ScreenClasses.h"

namespace ColoringBook {

using Common::UI::ScreenResolutionType;

// A value for one shape of screen.
template <class T>
struct AspectRatioData {
  ScreenResolutionType _resolutionType = ScreenResolutionType::Type16X9;
  T _value{};

  ScreenResolutionType ResolutionType() const { return _resolutionType; }
  const T& Value() const { return _value; }
};

struct AspectRatioVector : AspectRatioData<Vec2> {
  ENGINE_RECORD(AspectRatioVector, Fields(_resolutionType, _value));
};

// When created, the first entry for the screen's shape gives the element its anchored position;
// with none, it stays where it was placed.
class AspectDependentRectTransformPosition : public Component {
 public:
  void Apply(ScreenResolutionType type);

 private:
  void OnCreate() override { Apply(Common::UI::ScreenResolution().Type); }

  Ref<RectTransform> _targetRectTransform;
  std::vector<AspectRatioVector> _ratioSizes;

  ENGINE_COMPONENT(AspectDependentRectTransformPosition, Component,
                   Fields(_targetRectTransform, _ratioSizes));
};

}  // namespace ColoringBook
