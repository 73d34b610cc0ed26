/*
 * Measures the screen's and the safe area's corners in the world, and hands a camera to receivers
 * and canvases. The corners are taken once, at construction, so a camera that moves later needs a
 * new CameraBorders.
 */
#include "games/coloring/layout/CameraHandOver.h"

namespace Coloring {

CameraBorders::CameraBorders() {
  Ref<Camera> camera = Camera::Main();
  if (!camera) throw std::runtime_error("There is no main camera to measure the screen by");
  *this = CameraBorders(*camera);
}

CameraBorders::CameraBorders(const Camera& camera) {
  _cameraRect = Corners(camera, {}, Vec2(Screen::Size()));
  Rect safe = Screen::SafeArea();
  _safeAreaRect = Corners(camera, safe.Min(), safe.Max());
}

CameraCorners CameraBorders::Corners(const Camera& camera, Vec2 low, Vec2 high) {
  Vec2 a(camera.ScreenToWorld({low, 0})), b(camera.ScreenToWorld({high, 0}));
  // Only two opposite corners are converted and the others combine them, which suits an unrotated
  // camera: (-8, -5) and (8, 5) give a left top of (-8, 5).
  return {.LeftBottom = a, .LeftTop = {a.x, b.y}, .RightBottom = {b.x, a.y}, .RightTop = b};
}

Ref<Camera> CameraSetter::CurrentCamera() {
  // The main camera is kept once found; while there is none, each call looks again.
  if (!_camera) _camera = Camera::Main();
  return _camera;
}

void CameraSetter::Set() {
  Ref<Camera> camera = CurrentCamera();
  for (const Ref<CameraReceiver>& setter : _cameraSetter) setter->SetValue(camera);
}

void CanvasCameraReceiver::SetValue(Ref<Camera> camera) {
  // Placed before the camera at once, so that what is measured on it straight after is right.
  for (const Ref<Canvas>& canvas : _canvas) {
    canvas->SetCamera(camera);
    canvas->Fit();
  }
}

void CameraSetterToCanvas::SetMainCamera() {
  Ref<Camera> camera = Camera::Main();
  if (!camera) {
    Log::Info("Can't find camera component in CameraSetterToCanvas");
    // Without a main camera the canvas keeps the one it had.
    return;
  }
  _canvas->SetCamera(camera);
}

}  // namespace Coloring
