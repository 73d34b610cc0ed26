// Uses: formats
#include "CodecCheck.h"
#include "formats/Plist.h"

using namespace formats;

// The lambda lets CheckCodec call Plist::Decode with the bytes alone; rewriting must be exact.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return CheckCodec(
      {data, size}, [](engine::ByteView bytes) { return Plist::Decode(bytes); }, Plist::Encode);
}
