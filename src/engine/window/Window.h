#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/window/WindowEvent.h"

namespace engine {

struct WindowOptions {
  std::string title;
  // In the desktop's points, which a high-density display multiplies.
  Vec2Int size{1280, 720};
  bool fullscreen = false;
  // Draws to memory and needs no display.
  bool headless = false;
};

// The app's one resizable window. Its OpenGL ES 3 context is current for as long as it lives.
class Window {
 public:
  // Throws `std::runtime_error` when there is no display or no such context.
  explicit Window(const WindowOptions& options);
  ~Window();

  // The drawable area, in pixels.
  Vec2Int Size() const;
  // Pixels to the inch; 96 when the display does not say.
  float Dpi() const;

  void SetFullscreen(bool fullscreen);
  // Holds off the screen saver. Cheap when nothing changes.
  void KeepScreenAwake(bool awake);
  // Shows what was drawn. It does not wait for the display: the frame loop keeps the pace.
  void Swap();

  // The next event, or none when there is none yet.
  std::optional<WindowEvent> Poll();
  // Sleeps until the desktop has something to say, or the time is up.
  void WaitForEvent(float timeoutSeconds);

  std::string ClipboardText() const;
  void SetClipboardText(const std::string& text);

 private:
  class Platform;
  std::unique_ptr<Platform> _platform;
};

}  // namespace engine
