/*
 * Keeps a running average of the real frame time and draws it as text on each overlay pass.
 */
#include "games/boats/props/FPSDisplayq.h"

#include <fmt/format.h>

namespace Boats {

namespace {

constexpr Color TextColor{0, 0, 0.5f, 1};

}  // namespace

void FPSDisplayq::OnFrame() {
  // Moves a tenth of the way to the new value. From 0, a 0.02 s frame gives 0.002, so the first
  // readings show too many frames a second until the average catches up.
  _frameSeconds += (Time::RealDelta() - _frameSeconds) * NewFrameShare;
}

void FPSDisplayq::OnOverlay() {
  const int width = Screen::Width(), height = Screen::Height();
  char text[64];
  // The returned size is the untruncated length and no terminator is written, hence the explicit
  // length capped at the buffer below.
  auto written = fmt::format_to_n(text, sizeof text, "{:.1f} ms ({:.0f} fps)", _frameSeconds * 1000,
                                  1 / _frameSeconds);
  Label({0, 0, static_cast<float>(width), static_cast<float>(height * 2 / 100)},
        {text, std::min(written.size, sizeof text)},
        {.size = static_cast<float>(height * 6 / 100), .color = TextColor});
}

}  // namespace Boats
