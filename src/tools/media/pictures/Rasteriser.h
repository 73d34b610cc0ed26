#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/media/pictures/Illustrations.h"
#include "tools/media/pictures/Picture.h"

namespace tools {

// Draws SVG, with the palette's colours and the illustrations at hand. Usable from several threads
// at once. A mistake in a drawing throws a `Json::Error` that names its line.
class Rasteriser {
 public:
  Rasteriser(const engine::Path& paletteFile, const engine::Path& illustrationsDir);

  // Changes when the palette or the illustrations do.
  const std::string& Fingerprint() const { return _fingerprint; }

  // One picture called `name`, or for a sheet one called "name/id" for each of its parts.
  std::vector<Picture> FromSvg(const std::string& name, const std::string& svg) const;
  Picture FromIllustration(const std::string& name) const;
  static Picture FromPng(const std::string& name, engine::ByteView png);

 private:
  std::string WithColours(const std::string& svg) const;

  std::map<std::string, std::string> _palette;
  Illustrations _illustrations;
  std::string _fingerprint;
};

// A PNG file of the image.
engine::Bytes EncodePng(const Image& image);

}  // namespace tools
