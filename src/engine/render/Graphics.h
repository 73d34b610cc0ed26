#pragma once

#include <memory>
#include <string>

#include "engine/render/Image.h"

namespace engine {

class Camera;
class Window;

struct FrameStats {
  int drawCalls = 0;
  int triangles = 0;
};

// Draws the scene. The program makes one after its window; all else in this library works without,
// and then draws nothing.
class Graphics {
 public:
  // The window must outlive this.
  explicit Graphics(Window& window);
  ~Graphics();

  // Draws all cameras and then the overlay, at the size of `Screen`. `Window::Swap` shows it.
  FrameStats DrawFrame();
  // Waits until the device has done all that it was given: for measuring.
  void Finish();
  // As the driver calls it.
  std::string DeviceName() const;

  // Draws the scene as it is now into an opaque picture, leaving the window alone. The picture is
  // black when there is no `Graphics`.
  static Image CaptureScreen();
  // What the graphics device holds for the app, in bytes (see `gpu::Device::BytesHeld`); 0 when
  // there is no `Graphics`.
  static size_t DeviceBytes();

 private:
  friend class Camera;
  static void DrawToTarget(const Camera& camera);

  struct Parts;
  std::unique_ptr<Parts> _parts;
};

}  // namespace engine
