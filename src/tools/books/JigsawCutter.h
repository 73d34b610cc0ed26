#pragma once

#include <string>

#include "engine/base/data/Json.h"
#include "tools/books/BookMedia.h"

namespace tools {

// Cuts the whole of a jigsaw's picture, 1024 by 768 units, into `columns` by `rows` pieces with
// round tabs, and adds their shapes, "jigsaw/<type>/0", and their table, "jigsaw/<type>/data", to
// the book. Answers the type, "<columns>x<rows>".
std::string CutJigsaw(BookMedia& media, const engine::Json& value);

}  // namespace tools
