// The format of preferences files. It keeps every kind of value.
#pragma once

#include "formats/Value.h"

namespace formats::BinMsg {

inline constexpr size_t AVG_SIZE = 6144;

// Times keep whole seconds and a `Color` eight bits a channel. `estimateSize` only spares the
// buffer from growing. Throws `std::invalid_argument` for a tree that holds itself or an
// ill-formed `ValueArray`.
engine::Bytes Encode(const Value& root, size_t estimateSize = AVG_SIZE);

// Null for fewer than seven bytes. Throws `DecodeError`, also for a class without a `RecordClass`.
Value Decode(engine::ByteView data);

}  // namespace formats::BinMsg
