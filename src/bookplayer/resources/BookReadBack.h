// Reads a book's folder as the player opens it, without a scene: its data, and every file that the
// data lists, decoded by its kind. A book that has just come is read so before it counts as
// downloaded; one on the device is looked over before it opens, so that a damaged book is refused
// once instead of failing inside its pages.
#pragma once

#include <string>

#include "engine/Engine.h"

namespace BookPlayer {

enum class ReadBackDepth {
  // The data, and that every file it lists is there.
  Listing,
  // And every picture's and sound's header read, the rest decoded: quick enough for every opening,
  // and a file that is no longer a picture or a sound, or a picture cut short, is found.
  Headers,
  // Every file decoded as well: some tenths of a second for a book of pictures.
  Whole,
};

// Empty when the book reads, else what is wrong with it. Usable on any thread.
std::string ReadBackBook(const Path& folder, ReadBackDepth depth = ReadBackDepth::Whole);

}  // namespace BookPlayer
