// The colouring book's pages: a tile in the menu chooses one, and the painting scene lays it on
// the canvas, outlined above it.
#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "kit/painting/PaintButtons.h"
#include "kit/painting/RidadUduzu.h"

namespace ColoringBook {

using VezodOdod::CoreFramework::RidadUduzu;
using VezodOdod::CoreFramework::RUBrush;
using VezodOdod::CoreFramework::RUColor;

// Tapped, it makes its page the one that the painting scene opens.
class PageTile : public Component {
 public:
  void Choose() { Chosen = _page; }

  // The folder of the chosen page in the pack, such as "pages/cat".
  static inline std::string Chosen = "pages/cat";

 private:
  std::string _page;

  ENGINE_COMPONENT(PageTile, Component, Fields(_page), Operations(Choose));
};

// Lays the chosen page on the canvas: a copy of the white paper, since the canvas paints into its
// texture, with the outside of the drawing shut by the page's mask, and the page's lines above.
// Once every button has found the canvas, its first tool and colour are chosen.
class PageCanvas : public Component {
 public:
  void Open(const std::string& page);

 private:
  void OnCreate() override { Open(PageTile::Chosen); }
  void OnFrame() override;

  Ref<RidadUduzu> _canvas;
  Ref<SpriteRenderer> _lines;
  std::shared_ptr<Texture> _paper;
  Ref<RUBrush> _tool;
  Ref<RUColor> _colour;
  bool _chosen = false;

  ENGINE_COMPONENT(PageCanvas, Component, Fields(_canvas, _lines, _paper, _tool, _colour));
};

}  // namespace ColoringBook
