#pragma once

#include <vector>

#include "tools/media/MediaCompiler.h"
#include "tools/media/pictures/Picture.h"

namespace tools {

// A "sprite" entry for each picture, and the "texture" entries that they lie in.
std::vector<PackEntry> PackPictures(const std::vector<Picture>& pictures);

}  // namespace tools
