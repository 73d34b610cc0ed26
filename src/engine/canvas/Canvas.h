#pragma once

#include <optional>

#include "engine/canvas/RectTransform.h"
#include "engine/render/Renderer.h"
#include "engine/render/view/Camera.h"

namespace engine {

enum class CanvasMode {
  Screen,  // over all cameras; its world units are the screen's pixels
  Camera,  // fills a camera's view at `distance`, and is sorted with what that camera sees
  World,   // an ordinary object, whose rectangle and scale are its own
};

// Draws the graphics at and below its object, parents first and children in order, and finds the
// one under a finger. Disabling it hides them all.
//
// A canvas inside another takes mode, camera and scale from the outermost. With `overrideSorting`
// it is sorted by its own layer and order, and masks above it do not reach it.
class Canvas : public Renderer {
 public:
  Canvas();

  // The one that draws this object's graphic. None while it, or a canvas around it, is disabled.
  static Ref<Canvas> Drawing(const SceneObject& object);
  const Canvas& Root() const;
  bool IsRoot() const { return &Root() == this; }

  CanvasMode Mode() const { return Root()._mode; }
  void SetMode(CanvasMode mode);
  // The one it was given, or else the one that shows its object. None for a screen canvas; a
  // camera canvas that finds none acts as one.
  Ref<Camera> GetCamera() const;
  void SetCamera(Ref<Camera> camera);
  float Distance() const { return _distance; }
  void SetDistance(float distance);
  bool OverridesSorting() const { return _overrideSorting; }
  void SetOverrideSorting(bool overrides) { _overrideSorting = overrides; }

  // Screen pixels to a canvas unit; 1 in the world.
  float ScaleFactor() const { return Root()._scaleFactor; }
  // Sizes and places it for the screen and its camera now, which otherwise happens every frame.
  void Fit();

  // None for a world canvas that no camera shows.
  std::optional<View> GetView() const;
  Ray ScreenRay(Vec2 screen) const;
  // The topmost of those that it draws which takes a touch there.
  Ref<Graphic> GraphicAt(Vec2 screen) const;

  Bounds WorldBounds() const override;
  void Draw(Batcher& batcher) override;
  bool IsBlank() const override { return Drawing(Object()) != this; }
  bool IsOverlay() const override { return Mode() != CanvasMode::World && !GetCamera(); }
  bool IsFor(const Camera& camera) const override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFirstFrame() override { Fit(); }

  CanvasMode _mode = CanvasMode::Screen;
  Ref<Camera> _camera;
  float _distance = 5;
  bool _overrideSorting = false;
  float _scaleFactor = 1;

  ENGINE_COMPONENT(Canvas, Renderer, Fields(_mode, _camera, _distance, _overrideSorting),
                   Operations(SetCamera, SetOverrideSorting));
};

}  // namespace engine
