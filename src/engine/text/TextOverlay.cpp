/*
 * Runs the subclass's `OnOverlay` within a draw and turns each `Label` call into a kept
 * `TextLayout`, reused by its place in the frame, which it draws at once with the batcher of that
 * draw.
 */
#include "engine/text/TextOverlay.h"

#include <limits>

#include "engine/scene/Application.h"

namespace engine {

TextOverlay::TextOverlay() {
  // Over everything else drawn after the cameras.
  SetSortingLayer(SortingLayer::Overlay);
  SetOrder(std::numeric_limits<int16_t>::max());
}

Bounds TextOverlay::WorldBounds() const {
  Vec2 screen(Screen::Size());
  return {{0, 0, 0}, {screen, 0}};
}

void TextOverlay::Draw(Batcher& batcher) {
  _batcher = &batcher;
  _written = 0;
  OnOverlay();
  _batcher = nullptr;
}

// With a screen 600 high, y 10 and height 20 give a box whose bottom is at 600 - 10 - 20 = 570.
void TextOverlay::Label(const Rect& pixels, std::string_view text, const OverlayLabelStyle& style) {
  if (!_batcher) return;
  if (_written == _labels.size()) _labels.emplace_back();
  TextLayout& layout = _labels[_written++];
  // The overlay counts its pixels from the bottom left.
  Rect box{pixels.x, static_cast<float>(Screen::Height()) - pixels.y - pixels.height, pixels.width,
           pixels.height};
  layout.Set(text, {.size = style.size, .bold = style.bold, .alignment = style.alignment}, box);
  layout.Draw(*_batcher, Mat4(1), {.color = style.color}, SharedMaterial().get());
}

}  // namespace engine
