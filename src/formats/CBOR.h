// RFC 7049 with the string conventions of `BOR`: ASCII text is major type 2, other text major
// type 3, and simple values refer back to recent ASCII strings.
#pragma once

#include "formats/Value.h"

namespace formats::CBOR {

// It knows `bool`, `int`, `float`, strings, tables and lists. A `double` is narrowed to `float`;
// any other kind becomes null.
engine::Bytes Encode(const Value& root, bool stringReferences = false);

// Null for no data. Data that ends between the items of a list or table of stated length gives
// those read so far; other damage, and a key that is not a string, throws `DecodeError`.
Value Decode(engine::ByteView data);

}  // namespace formats::CBOR
