// Components that fit a scene to screens of any shape.
#pragma once

#include <optional>

#include "engine/render/view/Camera.h"

namespace engine {

// Fits its object to what a camera sees of the object's plane: when enabled, and again whenever
// that changes. In between the object is free to be moved.
class ViewFitter : public Component {
 public:
  // Fits it now, whether or not the view has changed.
  void Fit();

  // For the engine, once a frame.
  void FitIfViewChanged();

 protected:
  ViewFitter();

  virtual void FitTo(const Rect& view) = 0;

 private:
  void OnEnable() override { Fit(); }
  void OnFieldsChanged() override { _fittedView.reset(); }
  // At first enable, the camera may have come later in the scene.
  void OnFirstFrame() override { FitIfViewChanged(); }

  // By default, the one that shows the object.
  Ref<Camera> _camera;
  std::optional<Rect> _fittedView;

  ENGINE_COMPONENT(ViewFitter, Component, Fields(_camera), Operations(Fit));
};

// Pins its object to a point of the view.
//
//   ScreenAnchor: {anchor: [0, 1], offset: [1, -1]}   # one unit in from the top left corner
class ScreenAnchor : public ViewFitter {
 public:
  enum class Axes { Both, X, Y };

  void SetAnchor(Vec2 anchor, Vec2 offset);

 private:
  void FitTo(const Rect& view) override;

  // From (0, 0) at the bottom left to (1, 1) at the top right.
  Vec2 _anchor{0.5f};
  // In world units.
  Vec2 _offset;
  Axes _axes = Axes::Both;

  ENGINE_COMPONENT(ScreenAnchor, ViewFitter, Fields(_anchor, _offset, _axes));
};

// Moves and sizes the `SpriteRenderer` on its object so that it covers the whole view.
//
//   CoverView: {align: [0.5, 0]}   # what does not fit is cut from the sides or the top
class CoverView : public ViewFitter {
 private:
  void FitTo(const Rect& view) override;

  // The point of the sprite, from 0 to 1, that stays on the same point of the view.
  Vec2 _align{0.5f};
  // Gives up the sprite's proportions, as suits a plain gradient. Sliced and tiled ones always do.
  bool _stretch = false;

  ENGINE_COMPONENT(CoverView, ViewFitter, Fields(_align, _stretch));
};

}  // namespace engine
