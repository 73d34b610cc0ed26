#pragma once

#include <string>

// A sticker on the sticker board.
struct StickerModel {
  // A GUID.
  std::string id;
  // The number of its design.
  std::string lastUniqueNumber;
  // Its object's name.
  std::string key;
  // In the board's space.
  float localPositionX = 0, localPositionY = 0;

  bool operator==(const StickerModel&) const = default;
};
