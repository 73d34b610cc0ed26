// Uses: formats
#include "CodecCheck.h"
#include "formats/BOR.h"

using namespace formats;

// Demands a byte-exact round trip of whatever BOR accepts from the input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return CheckCodec({data, size}, BOR::Decode, BOR::Encode);
}
