/*
 * Tests the binary property list codec in two ways: whole files through Encode and Decode, and
 * single entries through a Plist object that looks up dictionaries, arrays and scalars on request.
 * FileOf assembles small files from the hex of their objects, so the tables show objects and
 * references without offsets and trailer. Larger files come from the encoder itself and are
 * checked by their trailer.
 */
#include "formats/Plist.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "formats/CodecCases.h"

namespace formats {
namespace {

using namespace engine;

const Codec Plists{Plist::Encode, Plist::Decode};

// A small file of these objects, the last one on top.
std::string FileOf(const std::vector<std::string>& objects) {
  std::string hex = ToHex(AsBytes("bplist00")), offsets;
  for (const std::string& object : objects) {
    // Offsets take one byte here, so each object has to start before byte 256 of the file.
    offsets += fmt::format("{:02x}", FromHex(hex).size());
    hex += object;
  }
  // The trailer is 32 bytes: six zeros, the offset size and reference size (both 1), then the
  // object count, the top object's index and the start of the offset table, eight big-endian bytes
  // each.
  return fmt::format("{}{}0000000000000101{:016x}{:016x}{:016x}", hex, offsets, objects.size(),
                     objects.size() - 1, FromHex(hex).size());
}

TEST(PlistTest, WritesAndReadsEveryForm) {
  // 8 bytes of header, 1 for the object, 1 for its offset and 32 of trailer.
  EXPECT_EQ(Plist::Encode(Hashtable()).size(), 42u);
  // Children precede their parents, and equal strings are stored once: in the row with "x", object
  // 0 is both the key and the list's item. Text that is not ASCII is big-endian UTF-16, counted in
  // units, so the letter and the face make 3.
  Plists.ExpectBothWays({
      {Hashtable(), FileOf({"D0"})},
      {Hashtable{{"a", 1}}, FileOf({"5161", "1001", "D1 00 01"})},
      {ArrayList{256, -1, true, false}, FileOf({"110100", "12FFFFFFFF", "09", "08", "A400010203"})},
      {Hashtable{{"x", ArrayList{"x"}}}, FileOf({"5178", "A100", "D1 00 01"})},
      {"é😀", FileOf({"63 00E9 D83D DE00"})},
      {Repeated("a", 15), FileOf({"5F100F" + Repeated("61", 15)})},
      {0.1, FileOf({"23 3FB999999999999A"})},
      {NewYear(2001) + std::chrono::seconds(1), FileOf({"33 3FF0000000000000"})},
      {Bytes{1, 2}, FileOf({"42 0102"})},
  });
  // Dates lose their fraction of a second, and nulls are left out, together with their key in a
  // table.
  Plists.ExpectWrites({
      {NewYear(2001) + std::chrono::milliseconds(900), FileOf({"33 0000000000000000"})},
      {Hashtable{{"a", nullptr}, {"b", ArrayList{nullptr}}}, FileOf({"5162", "A0", "D1 00 01"})},
  });
  Plists.ExpectReads({{1.5f, FileOf({"22 3FC00000"})},
                      {5, FileOf({"13 0000000100000005"})},
                      {"?", FileOf({"51 FF"})},
                      {nullptr, Repeated("00", 32)}});
  EXPECT_THAT([] { Plist::Encode(ArrayList{Vec2(1, 2)}); },
              testing::ThrowsMessage<std::invalid_argument>("Not found type for: (1, 2)"));
}

TEST(PlistTest, WidensReferencesAndOffsetsForLargeFiles) {
  // The list is an object too: 254 strings make 255 objects and fit one-byte references, 255 make
  // 256 and need two, 65535 make 65536 and need three.
  for (auto [count, sizes] : {std::pair{254, "0201"}, {255, "0202"}, {65535, "0303"}}) {
    Bytes file = Plist::Encode(NumberedStrings(count));
    // The two size bytes follow six others in the 32-byte trailer, so they begin 26 bytes before
    // the end.
    EXPECT_EQ(ToHex(ByteView(file).last(26).first(2)), sizes);
    EXPECT_EQ(Plist::Decode(file), NumberedStrings(count));
  }
}

TEST(PlistTest, ReadsPieceByPiece) {
  Hashtable inner{{"flag", true}, {"when", NewYear(2020)}, {"data", Bytes{1}}};
  Plist plist(Plist::Encode(Hashtable{{"n", 3}, {"r", -2.9}, {"l", ArrayList{"x"}}, {"d", inner}}));
  Plist::Dict top = plist.GetDict().value(), dict = plist.GetDict("d", top).value();

  EXPECT_EQ(plist.GetNumber("n", top), 3);
  EXPECT_EQ(plist.GetInt("r", top), -2);
  // An entry of the wrong kind reads as 0 here, while an absent string gives nullopt.
  EXPECT_EQ(plist.GetInt("l", top), 0);
  EXPECT_EQ(plist.GetString(plist.GetArray("l", top).value().at(0)), "x");
  EXPECT_EQ(plist.GetString("absent", top), std::nullopt);
  EXPECT_TRUE(plist.GetBool("flag", dict));
  EXPECT_EQ(plist.GetDate("when", dict), NewYear(2020));
  EXPECT_EQ(plist.GetData("data", dict), Bytes{1});
  // Entries keep the order in which they were written, so index 3 is "d".
  EXPECT_TRUE(plist.GetHashtable(top[3].Value) == inner);
}

TEST(PlistTest, RefusesDamagedData) {
  std::vector<std::string> doubling = {"1001"};
  // Each list holds the previous object twice, so 60 short lists would unfold into 2^60 numbers.
  // The file stays under 256 bytes, as FileOf needs.
  for (int i = 0; i < 60; ++i) doubling.push_back(fmt::format("A2 {0:02x} {0:02x}", i));
  std::string whole = FileOf({"5161", "1001", "D1 00 01"});
  // Among these are a list that contains itself, a reference past the last object, a key that is a
  // number, a date that is NaN and a trailer one byte short.
  Plists.ExpectRefuses({FileOf({"A1 00"}), FileOf(doubling), FileOf({"A1 05"}),
                        FileOf({"1001", "D1 00 00"}), FileOf({"AF 12 7FFFFFFF"}),
                        FileOf({"33 7FF8000000000000"}), whole.substr(0, whole.size() - 2)});
}

}  // namespace
}  // namespace formats
