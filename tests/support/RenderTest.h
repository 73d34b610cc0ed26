#pragma once

#include "engine/render/Graphics.h"
#include "engine/window/Window.h"
#include "support/EngineTest.h"

// An engine test that can look at the screen, through a window that needs no display.
class RenderTest : public EngineTest {
 protected:
  // `Screen::Resize` can change the size later.
  explicit RenderTest(Vec2Int screenSize = {1280, 720});

  // The screen as it is now; rows count from the bottom.
  Image Frame() { return Graphics::CaptureScreen(); }
  // Writes it as a PNG. A relative path starts at build/shots/.
  void SaveFrame(const Path& file);
  // Draws to the window as the app does.
  FrameStats DrawFrame() { return _graphics.DrawFrame(); }

 private:
  Window _window;
  Graphics _graphics{_window};
};

// Plain colours that render tests draw with and look for.
inline constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1};

// Matches a `Color32` that is within rounding of the `Color`.
MATCHER_P(IsColor, expected, "") {
  Color off = arg.ToColor() - expected;
  return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b), std::abs(off.a)}) < 0.02f;
}

namespace engine {
void PrintTo(Color32 color, std::ostream* out);
}
