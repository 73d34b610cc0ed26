/*
 * Checks BinMsg, a codec with typed arrays, class objects and numbered references to earlier
 * strings and objects, against hand-written bytes. EveryBinMsgForm drives both the round trips and
 * the truncation test, while Sticker and its RecordClass supply the class objects. The remaining
 * tests cover what a table of small values can't show: count sizes, reference limits, object
 * numbering, changed fields and trees that are refused when read or written.
 */
#include "formats/BinMsg.h"

#include "formats/CodecCases.h"
#include "formats/RecordClass.h"

namespace formats {
namespace {

using namespace engine;

// Codec holds plain function pointers, so the lambda must capture nothing. Six zero bytes precede
// the root in each message.
const Codec Msg{[](const Value& root) { return BinMsg::Encode(root); }, BinMsg::Decode,
                "000000000000"};

// The id defaults to 9 rather than 0, so a field that was left at its default can be told from one
// read as zero.
struct Sticker {
  int id = 9;
  std::string key;
  bool operator==(const Sticker&) const = default;
};
const RecordClass<Sticker> StickerClass("S", {{"i", &Sticker::id}, {"k", &Sticker::key}});

// Strings are numbered from 0 as they are first written, and a repeat becomes 1C with that number;
// empty strings take no number, so the repeated face after two of them is 1C01. In the sticker row
// the value "k" equals its field name and goes out as 1C03, after the two names in the array head
// and "i". String lengths count UTF-16 units, and each half of a surrogate pair is written as
// three bytes of its own: the face is 42 EDA0BD EDB880.
std::vector<Case> EveryBinMsgForm() {
  const std::string one = "0000803F", two = "00000040", zero = "00000000";
  return {
      {Hashtable(), "C0"},
      {Hashtable{{"a", "a"}}, "C1 2161 1C00"},
      {Hashtable{{2, true}, {1, false}, {0, nullptr}}, "C3 0702 01 0701 02 0700 00"},
      {ArrayList{255, 256, -1, -32768, 32768}, "85 07FF 080001 08FFFF 080080 0900800000"},
      {ArrayList{uint8_t(1), u'я', int16_t(-2), uint16_t(3)}, "84 0301 044F04 05FEFF 060300"},
      {ArrayList{65535u, 65536u}, "82 0AFFFF 0B00000100"},
      {ArrayList{int64_t(-1), uint64_t(1)}, "82 0CFFFFFFFFFFFFFFFF 0D0100000000000000"},
      {ArrayList{1.f, 1.5}, "82 0E" + one + "0F000000000000F83F"},
      {NewYear(1980) + std::chrono::seconds(UINT32_MAX), "10 FFFFFFFF"},
      {Vec2(1, 2), "11" + one + two},
      {Vec3(0, 1, 2), "12" + zero + one + two},
      {Vec4(0, 0, 1, 2), "13" + zero + zero + one + two},
      {ArrayList{Color::FromBytes(1, 2, 3), Color32{1, 2, 3, 4}}, "82 14010203FF 1501020304"},
      {Rect{0, 0, 1, 2}, "16" + zero + zero + one + two},
      {Quat(2, 1, 0, 0), "1701" + one + zero + zero + two},
      {Bounds{{0, 0, 0}, {2, 0, 0}}, "1700" + one + zero + zero + two + zero + zero},
      {ArrayList{"", "", "aé€", "😀", "😀"}, "85 20 20 4361C3A9E282AC 42EDA0BDEDB880 1C01"},
      {std::vector{1, 300, -2}, "63 09 0701 082C01 08FEFF"},
      {std::vector{true, false}, "62 01 01 02"},
      {ArrayList{Bytes{7, 8}, true}, "82 62030708 01"},
      {std::vector{1.f}, "61 0E" + one},
      {std::vector{Vec2(1, 2)}, "61 11" + one + two},
      {ArrayList{std::vector<Vec3>(), std::vector<Vec4>()}, "82 6012 6013"},
      {std::vector{Color::Black}, "61 14 000000FF"},
      {std::vector{Color32{1, 2, 3, 4}}, "61 15 01020304"},
      {std::vector<std::string>{"a", "a"}, "62 30 2161 1C00"},
      {ValueArray{{1, "a"}}, "62 00 0701 2161"},
      {ValueArray{{1.5}, {Kind::Double}}, "61 0F 0F000000000000F83F"},
      {ValueArray{{}, {Kind::Quat}}, "60 1701"},
      {ValueArray{{std::vector{1}, nullptr}, {Kind::Int32, "", {1}}}, "62 3809 61090701 00"},
      {ValueArray{{1, 2}, {Kind::Int32}, {1, 2, 1}}, "61 22 0702 0701 09 0701 0702"},
      {ArrayList{Queue{{1, 2}}, Stack{{1, 2}}}, "82 6227 07010702 6228 07010702"},
      {StickerClass.ToArray({{1, "k"}}),
       "61 1F 245A6F6C74 2153 19 1C00 1C01 0702 2169 0701 216B 1C03"},
  };
}

TEST(BinMsgTest, WritesAndReadsEveryForm) {
  Msg.ExpectBothWays(EveryBinMsgForm());
  // Channels are cut, not rounded: 0.5 * 255 = 127.5 becomes 7F. Dates count seconds from 1980,
  // and an earlier one is written as 0.
  Msg.ExpectWrites({{Color{0.5f, 0, 0, 1}, "14 7F0000FF"}, {NewYear(1970), "10 00000000"}});
  // Unknown heads and references to strings or objects that never came read as null; the 1 at the
  // end of the list shows that the reader still consumed the right number of bytes.
  Msg.ExpectReads({
      {nullptr, ""},
      {ArrayList{nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 1},
       "87 1A B0FF 1702 1C05 6524 180705 0701"},
      {std::vector{1}, "61 07 0701"},
      {ValueArray{{true}, {}, {1, 1, 1, 1}}, "61 20 0701 0701 0701 00 01"},
  });
}

TEST(BinMsgTest, PicksTheCountFormBySize) {
  // A count moves to the next form one step before the current one is full: 2047 would fit as 37FF
  // but is written 3807FF, and 262143 would fit as 3BFFFF but is written 3C03FFFF.
  for (auto [count, head] : {std::pair{15, "2F"},
                             {16, "3010"},
                             {2046, "37FE"},
                             {2047, "3807FF"},
                             {262142, "3BFFFE"},
                             {262143, "3C03FFFF"}}) {
    Bytes bytes = FromHex(Msg.frame + head);
    bytes.resize(bytes.size() + count, 'a');
    EXPECT_TRUE(BinMsg::Encode(std::string(count, 'a')) == bytes) << count;
    EXPECT_TRUE(BinMsg::Decode(bytes) == std::string(count, 'a')) << count;
  }
}

TEST(BinMsgTest, RefersToTheFirst65536ShortStrings) {
  // One string more than can be numbered: s0 to s65535 get numbers, s65536 gets none and is
  // spelled out again. Numbers up to 1023 fit the short form 1C to 1F, and from 1024 on 1B is
  // followed by two little-endian bytes.
  ArrayList list = NumberedStrings(65537);
  for (const char* again : {"s1023", "s1024", "s65535", "s65536"}) list.Add(again);
  Msg.ExpectEnding(list, "1FFF 1B0004 1BFFFF 26733635353336");
  // Strings of up to 255 characters are numbered, however many bytes they take; at 256 the text is
  // repeated.
  Msg.ExpectEnding(ArrayList{Repeated("я", 255), Repeated("я", 255)}, "1C00");
  Msg.ExpectEnding(ArrayList{Repeated("a", 256), Repeated("a", 256)}, "6161");
}

TEST(BinMsgTest, SharesObjectsAndNumbersInnerOnesFirst) {
  Value inner = StickerClass.ToObject({1, "cat"});
  Value outer = ClassObject{"S", {{"i", 2}, {"k", inner}}};
  ArrayList list{outer, inner, outer};
  // An object gets its number when it is complete, so the inner one, finished first, is 0 and the
  // outer one 1, although the outer one begins first.
  Msg.ExpectEnding(list, "180700 180701");
  auto read = BinMsg::Decode(BinMsg::Encode(list)).As<ArrayList>();
  EXPECT_EQ(read[0].Identity(), read[2].Identity());
}

TEST(BinMsgTest, RecordsKeepDefaultsForFieldsThatChanged) {
  ValueArray stored = StickerClass.ToArray({{1, "cat"}});
  // A null, an unknown field name and a value of the wrong kind are each passed over, which leaves
  // the second sticker as { 9, "" }.
  stored.items.push_back(ClassObject{"S", {{"i", nullptr}, {"gone", 1}, {"k", 5}}});
  EXPECT_EQ(StickerClass.FromArray(BinMsg::Decode(BinMsg::Encode(stored))),
            (std::vector<Sticker>{{1, "cat"}, {9, ""}}));
}

TEST(BinMsgTest, RefusesDamagedData) {
  for (const Case& form : EveryBinMsgForm()) Msg.ExpectRefusesEveryCut(form.value);
  // The array with four dimensions has a product far beyond 64 bits, so the size check must not
  // wrap around. The deep nestings have to be refused before they exhaust the stack.
  Msg.ExpectRefuses({"1D00", "18 080001", "C1 00 01", "19 20 2158 0700", "61 02 00", "61 0F 01",
                     "7FFFFFFF 13", "7FFFFFFF 23" + Repeated("09FFFFFF7F", 3) + "00",
                     Repeated("81", 100000) + "00", Repeated("19", 100000)});
}

TEST(BinMsgTest, ReferencesMakeNeitherCyclesNorEndlessChains) {
  // The object names number 0, its own, inside its field "i". The reference does not resolve to a
  // usable id, so the default 9 stays.
  Value selfNaming = BinMsg::Decode(FromHex(Msg.frame + "19 20 2153 0701 2169 180700"));
  EXPECT_EQ(StickerClass.FromObject(selfNaming).id, 9);

  // Each object holds the one before it by reference. The bytes are therefore flat, but the values
  // nest 300 deep, and a limit on nesting in the bytes alone would miss that.
  ArrayList chain{nullptr};
  for (int i = 0; i < 300; ++i) chain.Add(ClassObject{"S", {{"k", chain[i]}}});
  EXPECT_THROW(BinMsg::Decode(BinMsg::Encode(chain)), DecodeError);
}

TEST(BinMsgTest, RefusesToWriteWhatItCouldNotRead) {
  Hashtable cyclic;
  cyclic.Set("self", cyclic);
  // Refused here are a table that contains itself, an int in an array of doubles, a ValueArray of
  // Kind::Float, and one item where the dimensions 2 x 2 ask for four.
  for (Value tree : {Value(cyclic), Value(ValueArray{{1}, {Kind::Double}}),
                     Value(ValueArray{{1.f}, {Kind::Float}}), Value(ValueArray{{1}, {}, {2, 2}})}) {
    EXPECT_THROW(BinMsg::Encode(tree), std::invalid_argument);
  }
  // The table holds a reference to itself and would never be freed without this.
  cyclic.Clear();
}

}  // namespace
}  // namespace formats
