// Uses: formats
#include "CodecCheck.h"
#include "formats/CBOR.h"

using namespace formats;

// Holds CBOR to the byte-exact round trip, with the writer's second argument fixed to true.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return CheckCodec({data, size}, CBOR::Decode,
                    [](const Value& tree) { return CBOR::Encode(tree, true); });
}
