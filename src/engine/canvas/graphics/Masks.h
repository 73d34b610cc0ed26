// Components that cut off the graphics below their object, for the eye and for fingers.
#pragma once

#include "engine/canvas/graphics/Graphic.h"

namespace engine {

// Cuts to its rectangle, which should be upright on the screen. It costs nothing to draw.
class RectMask : public UiComponent {
 public:
  Rect Area() const { return _padding.Shrink(GetRect().LocalRect()); }

 private:
  Edges _padding;

  ENGINE_COMPONENT(RectMask, UiComponent, Fields(_padding));
};

// Cuts to the shape of the graphic beside it. Touches are cut to that graphic's rectangle.
class Mask : public UiComponent {
 public:
  bool ShowsGraphic() const { return _showGraphic; }
  void SetShowsGraphic(bool shows) { _showGraphic = shows; }

 private:
  bool _showGraphic = true;

  ENGINE_COMPONENT(Mask, UiComponent, Fields(_showGraphic));
};

}  // namespace engine
