/*
 * Checks the CBOR codec against hand-written bytes, with separate lists for forms it writes, forms
 * it can only read and input it refuses. Back references to strings are an option of the encoder,
 * turned on in Cbor and off in one direct call.
 */
#include "formats/CBOR.h"

#include "formats/CodecCases.h"

namespace formats {
namespace {

const Codec Cbor{[](const Value& root) { return CBOR::Encode(root, true); }, CBOR::Decode};

TEST(CBORTest, WritesAndReadsEveryForm) {
  Cbor.ExpectBothWays({
      {ArrayList{23, 24, 500, 65536, -1, -25}, "86 17 1818 1901F4 1A00010000 20 3818"},
      {ArrayList{true, false, nullptr, 1.5f}, "84 F5 F4 F6 FA3FC00000"},
      {Hashtable{{"ab", "ab"}}, "A1 426162 E1"},
      {ArrayList{"éa", "éa"}, "82 63C3A961 63C3A961"},
  });
  // A double is narrowed to a float and a 64-bit integer becomes null, so neither round-trips.
  Cbor.ExpectWrites({{0.1, "FA3DCCCCCD"}, {int64_t(1), "F6"}});
  EXPECT_EQ(CBOR::Encode(Hashtable{{"ab", "ab"}}, false), FromHex("A1 426162 426162"));
  // Distances up to 19 fit the head byte (E0 + 19 = F3); 20 needs a byte of its own.
  for (auto [count, ending] : {std::pair{19, "F3"}, {20, "F814"}}) {
    ArrayList list = NumberedStrings(count);
    list.Add("s0");
    Cbor.ExpectEnding(list, ending);
  }
}

TEST(CBORTest, ReadsFormsThatItNeverWrites) {
  // A list with a stated count may end early and keeps the items it has, whereas an open one (9F)
  // without its closing FF is refused below.
  Cbor.ExpectReads({
      {nullptr, ""},
      {ArrayList{1.f, -INFINITY, 0x1p-24f, 1.5}, "84 F93C00 F9FC00 F90001 FB3FF8000000000000"},
      {ArrayList{ArrayList{1, 2}, Hashtable{{"ab", 3}}, "ab"}, "83 9F0102FF BF5F6162FF03FF E1"},
      {"ab", "7F 6162"},
      {5, "1B 0000000100000005"},
      {ArrayList{nullptr, 1, nullptr}, "83 D820 01 E5"},
      {ArrayList{1}, "9A FFFFFFFF 01"},
  });
  EXPECT_TRUE(std::isnan(CBOR::Decode(FromHex("F97E00")).As<float>()));
}

TEST(CBORTest, RefusesDamagedData) {
  Cbor.ExpectRefuses(
      {"1901", "4361", "A1 01 01", "A1 4161", "9F 01", "1C", Repeated("81", 100000)});
}

}  // namespace
}  // namespace formats
