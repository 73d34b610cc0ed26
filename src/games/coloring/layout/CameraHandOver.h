// The colour-by-number screens' camera, handed to what needs it once the screen is made, and the
// corners of what it shows.
#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/canvas/Canvas.h"
#include "kit/Kit.h"

namespace Coloring {

using CameraReceiver = kit::IValueSetter<Ref<Camera>>;

// In world coordinates.
struct CameraCorners {
  Vec2 LeftBottom, LeftTop, RightBottom, RightTop;
};

// Where the screen, and the part of it that nothing covers, lie in the world, as seen by a camera
// (the main one by default) when this is made.
class CameraBorders {
 public:
  CameraBorders();
  explicit CameraBorders(const Camera& camera);

  const CameraCorners& GetCameraRect() const { return _cameraRect; }
  const CameraCorners& GetSafeAreaRect() const { return _safeAreaRect; }

 private:
  static CameraCorners Corners(const Camera& camera, Vec2 low, Vec2 high);

  CameraCorners _cameraRect, _safeAreaRect;
};

// Hands its camera, or else the main one, to each receiver in turn.
class CameraSetter : public Component {
 public:
  Ref<Camera> CurrentCamera();
  void Set();

 private:
  std::vector<Ref<CameraReceiver>> _cameraSetter;
  Ref<Camera> _camera;

  ENGINE_COMPONENT(CameraSetter, Component, Fields(_cameraSetter, _camera), Operations(Set));
};

// Shows its canvases through the camera that it is given.
class CanvasCameraReceiver : public Component, public CameraReceiver {
 public:
  void SetValue(Ref<Camera> camera) override;

 private:
  std::vector<Ref<Canvas>> _canvas;

  ENGINE_COMPONENT(CanvasCameraReceiver, Component, Fields(_canvas), Operations(SetValue));
};

// Shows an overlay's canvas, its own one unless another is given, through the main camera.
class CameraSetterToCanvas : public Component {
 public:
  void SetMainCamera();

 private:
  void OnCreate() override {
    if (!_canvas) _canvas = GetComponent<Canvas>();
  }

  Ref<Canvas> _canvas;

  ENGINE_COMPONENT(CameraSetterToCanvas, Component, Fields(_canvas), Operations(SetMainCamera));
};

}  // namespace Coloring
