#pragma once

#include <string>

#include "bookplayer/resources/Download.h"

namespace BookPlayer {

// What a host may ask of a book's folder without opening the book.
struct PlayerMisc {
  // Writes the book's colouring picture, the first listed file that ends in "-ar-paint.png", as a
  // grey picture of its blue channel to `outFilePath`. True only when it was written. A name that
  // leads out of the book's folder is no picture.
  static bool GetARColoringImage(const std::string& projectPath, const std::string& outFilePath,
                                 size_t sizeLimit = Download::SizeLimit);
};

}  // namespace BookPlayer
