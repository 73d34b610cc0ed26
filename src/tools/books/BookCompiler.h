// Compiles the sources of books into what the player opens. See docs/content/books.md.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/media/MediaCompiler.h"

namespace tools {

struct BookJob {
  // Each folder in it that has a book.yaml is a book.
  Path sources;
  // Where pieces, pictures and sounds that a book lacks are looked for.
  std::vector<Path> shared;
  // Gets "books/ID-LANGUAGE/" for every edition, its zip and cover in "content/books/", and
  // "files/ID-en/" for a book that is shipped.
  Path outFolder;
  MediaSettings media;
  // If given, they tell the kinds that the player has. It skips any other, so that is warned of.
  std::function<bool(const std::string&)> isActionKind, isComponentKind;
};

// Returns the first mistake of each book, as "file:line: message". Needs a running engine.
std::vector<std::string> BuildBooks(const BookJob& job);

}  // namespace tools
