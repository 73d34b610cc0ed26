#pragma once

#include <memory>

#include "engine/assets/Asset.h"
#include "engine/base/data/Bytes.h"

namespace engine {

class FontFace;

// A typeface. "Comfortaa" (the default), "Andika" and "NotoSans" are built in, and come from the
// system's font folders. Characters that a font lacks are taken from Noto. Main thread only.
class Font : public Asset {
 public:
  static constexpr std::string_view Kind = "font";

  // Without a bold face, the regular one is thickened.
  explicit Font(std::shared_ptr<FontFace> regular, std::shared_ptr<FontFace> bold = nullptr)
      : _regular(std::move(regular)), _bold(std::move(bold)) {}

  static std::shared_ptr<Font> Default();
  // From TrueType or OpenType; throws `DecodeError`.
  static std::shared_ptr<Font> FromBytes(Bytes bytes);

  // The face that draws a character: this font's or a fallback. It lives as long as the font.
  const FontFace& FaceFor(char32_t character, bool bold) const;

 private:
  std::shared_ptr<FontFace> _regular, _bold;
};

}  // namespace engine
