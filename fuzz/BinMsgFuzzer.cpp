// Uses: formats
#include "CodecCheck.h"
#include "formats/BinMsg.h"
#include "formats/RecordClass.h"

using namespace formats;

// A class with short names, which the fuzzer can find.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  RegisterClass("C", {{"a", nullptr}, {"b", 0}});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Bounds are kept by their corners and stored by centre and size, so they may drift a little.
  bool mayHoldBounds = engine::AsText({data, size}).find({"\x17\0", 2}) != std::string_view::npos;
  return CheckCodec(
      {data, size}, BinMsg::Decode, [](const Value& tree) { return BinMsg::Encode(tree); },
      !mayHoldBounds);
}
