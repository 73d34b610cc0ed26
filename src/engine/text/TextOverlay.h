#pragma once

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/text/TextLayout.h"

namespace engine {

// What an overlay label looks like. Sizes are in pixels.
struct OverlayLabelStyle {
  float size = 24;
  Color color = Color::Black;
  TextAlignment alignment = TextAlignment::TopLeft;
  bool bold = false;
};

// Text written anew for each frame that is drawn, over all that the cameras and canvases show.
// A component derives from it and writes its labels in `OnOverlay`, in pixels from the screen's top
// left:
//
//   void OnOverlay() override { Label({0, 0, 300, 20}, "Hello", {.size = 18}); }
//
// A label whose text, style and box are those of the label written in its place the frame before is
// not laid out again, so a steady frame allocates nothing. Disabled, it costs nothing.
class TextOverlay : public Renderer {
 public:
  Bounds WorldBounds() const override;
  void Draw(Batcher& batcher) final;
  bool IsOverlay() const override { return true; }

 protected:
  TextOverlay();

  // Draws the labels of this frame; it must change nothing that logic can notice.
  virtual void OnOverlay() = 0;
  // Only from `OnOverlay`. Text that does not fit its box goes on below it.
  void Label(const Rect& pixels, std::string_view text, const OverlayLabelStyle& style);

 private:
  // The labels by their place in the frame, kept from one frame to the next.
  std::vector<TextLayout> _labels;
  size_t _written = 0;
  Batcher* _batcher = nullptr;

  ENGINE_COMPONENT(TextOverlay, Renderer);
};

}  // namespace engine
