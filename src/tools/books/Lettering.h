#pragma once

#include <string>
#include <vector>

#include "tools/media/pictures/Picture.h"

namespace tools {

// A text set in centred lines, in white. Lengths are pixels from the bottom left.
struct Lettering {
  struct Style {
    std::string font = "Andika";
    float em = 0, width = 0;
    bool bold = false;
  };

  // Main thread only.
  Lettering(const std::string& text, const Style& style);

  // Paints it, in a colour, with its middle at `centre`.
  void DrawOnto(Image& target, engine::Vec2Int centre, engine::Color color) const;

  Image image{0, 0};
  // Around the ink of each word, as blanks part them.
  std::vector<engine::Rect> words;
};

}  // namespace tools
