#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/text/TextStyle.h"

namespace engine {

// What tags say of one character.
struct TextFormat {
  float size = 0;
  std::optional<Color32> color;
  int link = -1;
  bool bold = false, underlined = false;
};

// A text with its tags taken out. One that is unknown or malformed stays, as text.
struct MarkedText {
  MarkedText() = default;
  MarkedText(std::string_view text, const TextStyle& style);

  std::u32string characters;
  // One for each character.
  std::vector<TextFormat> formats;
  std::vector<std::string> links;
};

}  // namespace engine
