// The format of book data, book resources and the JSON cache.
#pragma once

#include "formats/Value.h"

namespace formats::BOR {

// It knows null, `bool`, `int`, `float`, `double`, times (to the second), strings, vectors,
// `Color32`, tables, lists, and arrays of `bool`, bytes, `int`, `float`, vectors and `Color32`.
// An array of strings becomes a list; any other kind becomes null.
engine::Bytes Encode(const Value& root);

// Null for no data. Throws `DecodeError`.
Value Decode(engine::ByteView data);

}  // namespace formats::BOR
