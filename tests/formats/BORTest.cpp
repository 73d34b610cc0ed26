/*
 * Compares the BOR codec with hand-written bytes, in both directions. EveryBorForm is the shared
 * table: one test encodes and decodes its rows, another cuts their encodings short and expects a
 * DecodeError. Forms that survive in one direction only have their own lists, and the limits of
 * the back references to strings are tested by the last bytes of long lists.
 */
#include "formats/BOR.h"

#include "formats/CodecCases.h"

namespace formats {
namespace {

using namespace engine;

const Codec Bor{BOR::Encode, BOR::Decode, "00"};

// Small counts and numbers sit in the head byte, larger ones follow it in little-endian order: 28
// is 1C1C, 256 is 1D0001. A negative n is stored as -1 - n, so -29 becomes 28. A repeated string
// becomes its distance back, 81 for the latest one, but a single unit like "a" is written out
// again. Bools are packed from the high bit: the first eight give 82, the ninth 80.
std::vector<Case> EveryBorForm() {
  return {
      {Hashtable(), "C0"},
      {Hashtable{{"b", nullptr}, {7, true}, {"a", false}}, "C3 4162 F8 07 FA 4161 F9"},
      {ArrayList{27, 28, 255, 256, 65536}, "A5 1B 1C1C 1CFF 1D0001 1E00000100"},
      {ArrayList{-1, -29, INT32_MIN}, "A3 20 3C1C 3EFFFFFF7F"},
      {ArrayList{1.5f, 1.5}, "A2 FE0000C03F FF000000000000F83F"},
      {NewYear(1980) + std::chrono::seconds(258), "E3 02010000"},
      {Vec2(1, 2), "E4 0000803F 00000040"},
      {Vec3(0, 1, 2), "E5 00000000 0000803F 00000040"},
      {Vec4(0, 0, 1, 2), "E6 00000000 00000000 0000803F 00000040"},
      {Color32{1, 2, 3, 4}, "E7 01020304"},
      {ArrayList{"ab", "ab", "a", "a"}, "A4 426162 81 4161 4161"},
      {"éabcdef", "7C08 C3A9616263646566"},
      // The ring goes by UTF-16 units: one for the letter, two for the face.
      {ArrayList{"é", "é", "😀", "😀"}, "A4 62C3A9 62C3A9 64F09F9880 81"},
      {std::vector<bool>{1, 0, 0, 0, 0, 0, 1, 0, 1}, "E8 09 82 80"},
      {Bytes(128, 7), "E9 8080" + Repeated("07", 128)},
      {std::vector{1, 300, -2}, "EA 03 01 1D2C01 21"},
      {std::vector{1.f}, "EB 01 0000803F"},
      {std::vector{Vec2(1, 2)}, "EC 01 0000803F 00000040"},
      {std::vector{Vec3(0)}, "ED 01" + Repeated("00", 12)},
      {std::vector<Vec4>(), "EE 00"},
      {std::vector{Color32{1, 2, 3, 4}}, "EF 01 01020304"},
  };
}

TEST(BORTest, WritesAndReadsEveryForm) {
  Bor.ExpectBothWays(EveryBorForm());
  // Array counts take two bytes from 128 (8080), and 16384 is the first to need three (C04000).
  Bor.ExpectBothWays({{Bytes(16384, 7), "E9 C04000" + Repeated("07", 16384)}});
  // A 64-bit integer is written as null and a string vector as a plain list, so neither would come
  // back equal.
  Bor.ExpectWrites({{int64_t(1), "F8"}, {std::vector<std::string>{"ab", "ab"}, "A2 426162 81"}});
  // A reference with no string behind it reads as null, a 64-bit number keeps its low 32 bits, and
  // the later of two equal keys wins.
  Bor.ExpectReads({{ArrayList{nullptr, nullptr, 5, 6}, "A4 E0 81 1F0500000001000000 06"},
                   {Hashtable{{1, 3}}, "C2 0102 0103"},
                   {ArrayList{"?", "\uFFFD"}, "A2 41FF 61FF"}});
  EXPECT_EQ(BOR::Decode(FromHex("55 01")), 1);
  EXPECT_EQ(BOR::Decode({}), nullptr);
}

TEST(BORTest, RefersToTheLast255ShortStrings) {
  // After 255 strings "s0" is 255 back and still in reach (9CFF); after 256 it has dropped out and
  // is spelled again.
  for (auto [count, ending] : {std::pair{255, "9CFF"}, {256, "427330"}}) {
    ArrayList list = NumberedStrings(count);
    list.Add("s0");
    Bor.ExpectEnding(list, ending);
  }
  // The length limit of 63 counts characters, not bytes: 63 of these letters take 126 bytes and
  // are still referred to.
  Bor.ExpectEnding(ArrayList{Repeated("я", 63), Repeated("я", 63)}, "8F 81");
  Bor.ExpectEnding(ArrayList{Repeated("a", 64), Repeated("a", 64)}, "61 61");
}

TEST(BORTest, RefusesDamagedData) {
  for (const Case& form : EveryBorForm()) Bor.ExpectRefusesEveryCut(form.value);
  // Huge counts with little data behind them and 100000 nested lists have to end in a DecodeError,
  // not in a giant allocation or an exhausted stack. A null key and a null inside an int array are
  // refused as well.
  Bor.ExpectRefuses({"", "BE FFFFFFFF 00", "DF FFFFFFFFFFFFFFFF", "EE FFFFFF", "C1 F8 01",
                     "EA 01 F8", Repeated("A1", 100000) + "00"});
}

}  // namespace
}  // namespace formats
