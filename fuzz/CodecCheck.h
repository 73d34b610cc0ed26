#pragma once

#include <cstdlib>

#include "formats/Value.h"

// Any input must either be refused with `DecodeError`, or give a tree that can be written, read
// again and, if `exact`, written to the same bytes.
inline int CheckCodec(engine::ByteView input, auto decode, auto encode, bool exact = true) {
  formats::Value tree;
  try {
    tree = decode(input);
  } catch (const engine::DecodeError&) {
    return 0;
  }
  // The first trip may lose what the writer cannot say.
  engine::Bytes settled = encode(decode(encode(tree)));
  if (encode(decode(settled)) != settled && exact) std::abort();
  return 0;
}
