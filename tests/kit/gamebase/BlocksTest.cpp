/*
 * Checks how values become text fields and are read back. A block is one line, with tabs between
 * fields and commas between the items of a list. A BlockReader takes in a line with ReadBlock and
 * then hands out its fields in order, so reads must follow the order of the writes. A field that
 * does not parse is used up all the same, which keeps the later reads in step.
 */
#include "kit/gamebase/Blocks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace GameBase;
using testing::ElementsAre;

namespace {

enum class Hue { None, Green, Blue = 7 };

// One line of fields, as a test writes it.
BlockReader ReaderOf(TextReader& text) {
  // The reader is given the address of the text, so the text has to outlive it. It is returned
  // with its first line already read.
  BlockReader reader(&text);
  reader.ReadBlock();
  return reader;
}

TEST(BlocksTest, WritesEachKindAsItsOwnText) {
  TextWriter text;
  BlockWriter block(&text);
  std::vector<int> numbers{4, 5};
  block.Write("abc");
  block.Write(12);
  block.Write(1.5f);
  block.Write(true);
  block.Write(Hue::Blue);
  block.Write(DateTime{2020, 3, 7, 15, 30});
  // A vector fills two fields, one for each coordinate, while an array keeps to one field with
  // commas.
  block.Write(Vec2(0.25f, -1));
  block.WriteArray(numbers);
  block.WriteBitArray({true, false, false, true});
  // 3 has no name in Hue, so the number itself is written.
  block.Write(static_cast<Hue>(3));
  EXPECT_TRUE(block.WriteBlock());
  EXPECT_EQ(text.Text(), "abc\t12\t1.5\tTrue\tBlue\t2020.03.07_15:30\t0.25\t-1\t4,5\t1,0,0,1\t3\n");

  // Without a text to write to, Write is still allowed; WriteBlock is what reports the failure.
  BlockWriter lost(nullptr);
  lost.Write(1);
  EXPECT_FALSE(lost.WriteBlock());
}

TEST(BlocksTest, AValueThatDoesNotParseIsStillTaken) {
  TextReader text("12x\t 7 \t+3\t1e-5\tTRUE\tyes\t2020.03.07_15:30\t2020.3.7_15:30\n");
  BlockReader block = ReaderOf(text);
  int32_t number = -1;
  // The letter behind 12 spoils the whole field, and the -1 is overwritten with 0. Spaces around a
  // number, a plus sign, an exponent and capitals in TRUE are accepted below.
  EXPECT_FALSE(block.TryRead(number));
  EXPECT_EQ(number, 0);
  EXPECT_EQ(block.ReadInt(), 7);
  EXPECT_EQ(block.ReadInt(), 3);
  EXPECT_FLOAT_EQ(block.ReadFloat(), 1e-5f);
  EXPECT_TRUE(block.ReadBool());
  bool flag = true;
  EXPECT_FALSE(block.TryRead(flag));
  EXPECT_EQ(block.ReadDateTime(), (DateTime{2020, 3, 7, 15, 30}));
  // The month and day have one digit each here, which is refused and gives an empty date.
  EXPECT_EQ(block.ReadDateTime(), DateTime{});
  EXPECT_TRUE(block.Eob());
  EXPECT_EQ(block.ReadString(), "");
}

TEST(BlocksTest, RefusesNumbersWithTwoSignsAndDaysThatNoMonthHas) {
  // 2021 is no leap year, so its 29 February is refused while that of 2020 is read. April has 30
  // days.
  TextReader text("+-5\t-+5\t+-1.5\t-5\t2021.02.29_10:00\t2020.02.29_10:00\t2021.04.31_00:00\n");
  BlockReader block = ReaderOf(text);
  int32_t number = 1;
  EXPECT_FALSE(block.TryRead(number));
  EXPECT_FALSE(block.TryRead(number));
  float fraction = 1;
  EXPECT_FALSE(block.TryRead(fraction));
  EXPECT_EQ(block.ReadInt(), -5);
  DateTime date;
  EXPECT_FALSE(block.TryRead(date));
  EXPECT_EQ(date, DateTime{});
  EXPECT_EQ(block.ReadDateTime(), (DateTime{2020, 2, 29, 10, 0}));
  EXPECT_FALSE(block.TryRead(date));
}

TEST(BlocksTest, ReadsIntegersOnlyWithinTheirRange) {
  // 256, -1 and -32769 each lie one step outside the type they are read as. They give 0, neither
  // wrapped round nor held at the nearest limit.
  TextReader text("255\t256\t-1\t65535\t-32769\n");
  BlockReader block = ReaderOf(text);
  EXPECT_EQ(block.ReadByte(), 255);
  EXPECT_EQ(block.ReadByte(), 0);
  EXPECT_EQ(block.ReadUInt(), 0u);
  EXPECT_EQ(block.ReadUShort(), 65535);
  EXPECT_EQ(block.ReadShort(), 0);
}

TEST(BlocksTest, ReadsEnumerationsByNameOrNumber) {
  TextReader text("green\tpurple\t7\tpurple\tBlue\n");
  BlockReader block = ReaderOf(text);
  Hue hue = Hue::Blue;
  EXPECT_TRUE(block.TryReadEnum(hue));
  EXPECT_EQ(hue, Hue::Green);
  // An unknown name still counts as read here and sets the zero value, whereas ReadEnum below
  // throws for the same text. The field is used up in both cases.
  EXPECT_TRUE(block.TryReadEnum(hue));
  EXPECT_EQ(hue, Hue::None);
  EXPECT_EQ(block.ReadEnum<Hue>(), Hue::Blue);
  EXPECT_THROW(block.ReadEnum<Hue>(), std::runtime_error);
  // The generic read takes an enumeration as its number only.
  EXPECT_EQ(block.Read<Hue>(), Hue::None);
  EXPECT_TRUE(block.Eob());
}

TEST(BlocksTest, ReadsListsInPlaceOrAnew) {
  TextReader text("4,a,6,7\t4,a,6,7\t1,0\t\t\tx\t2\n");
  BlockReader block = ReaderOf(text);
  std::array<int32_t, 3> fixed{1, 2, 3};
  // A list read in place keeps the old value where an item is bad: 4,a,6,7 over 1, 2, 3 gives 4,
  // 2, 6. The 7 has no place left.
  EXPECT_TRUE(block.TryRead(std::span<int32_t>(fixed)));
  EXPECT_THAT(fixed, ElementsAre(4, 2, 6));
  std::vector<int32_t> growable{9};
  // A growable list loses its old 9 and skips the bad item, so the others move up.
  EXPECT_TRUE(block.TryRead(growable));
  EXPECT_THAT(growable, ElementsAre(4, 6, 7));

  std::vector<bool> bits{false, true, true, true};
  // Two bits are read for four places, so the last two keep their values.
  EXPECT_TRUE(block.TryReadBitArray(bits));
  EXPECT_THAT(bits, ElementsAre(true, false, true, true));

  std::vector<std::string> texts;
  // An empty field is one empty string to a list of texts, but no item at all to a list of
  // numbers.
  EXPECT_TRUE(block.TryRead(texts));
  EXPECT_THAT(texts, ElementsAre(""));
  std::vector<int32_t> none{1};
  EXPECT_TRUE(block.TryRead(none));
  EXPECT_TRUE(none.empty());

  // A vector stops at its first bad coordinate, and leaves the rest.
  Vec2 point(5, 5);
  EXPECT_FALSE(block.TryRead(point));
  EXPECT_EQ(point, Vec2(0, 0));
  EXPECT_EQ(block.ReadInt(), 2);
}

// ReadData has to take the fields in the order in which WriteData puts them. The initial -1 tells
// a record that was never read from one that read 0.
struct Pair : DataBlock {
  std::string name;
  int32_t value = -1;
  void WriteData(BlockWriter& block) override { block.Write(name), block.Write(value); }
  void ReadData(BlockReader& block) override {
    name = block.ReadString();
    value = block.ReadInt();
  }
};

TEST(BlocksTest, ACollectionThatEndsEarlyKeepsWhatItRead) {
  std::vector<Pair> pairs(2);
  pairs[0].name = "a", pairs[0].value = 1;
  pairs[1].name = "b", pairs[1].value = 2;
  TextWriter text;
  BlockWriter writer(&text);
  // The count comes first and the fields of every pair follow in the same line.
  writer.WriteCollection(pairs);
  writer.WriteBlock();
  EXPECT_EQ(text.Text(), "2\ta\t1\tb\t2\n");

  // Three pairs are promised and two are there, so the read fails but keeps both.
  TextReader short_("3\ta\t1\tb\t2\n");
  BlockReader block = ReaderOf(short_);
  std::vector<Pair> read;
  EXPECT_FALSE(block.TryReadCollection(read));
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[1].name, "b");
}

TEST(BlocksTest, ABlockReadsBackFromItsOwnText) {
  Pair pair;
  pair.name = "hello", pair.value = 3;
  EXPECT_EQ(pair.GetData(), "hello\t3\n");
  Pair copy;
  // The byte order mark in front and the carriage return at the end must not become part of the
  // values.
  copy.SetData("\xEF\xBB\xBFhello\t3\r\n");
  EXPECT_EQ(copy.name, "hello");
  EXPECT_EQ(copy.value, 3);

  // An empty line is a block without values; the end of the text leaves the record as it was.
  TextReader text("\n");
  Pair empty;
  empty.Load(text);
  EXPECT_EQ(empty.name, "");
  EXPECT_EQ(empty.value, 0);
  empty.value = 8;
  empty.Load(text);
  EXPECT_EQ(empty.value, 8);
}

TEST(BlocksTest, ReadsLinesEndedInAnyWay) {
  // A carriage return and line feed together end one line, not two. The empty line before d is
  // kept, and d needs no ending.
  TextReader text("a\rb\r\nc\n\nd");
  std::vector<std::string> lines;
  while (!text.AtEnd()) lines.push_back(text.ReadLine());
  EXPECT_THAT(lines, ElementsAre("a", "b", "c", "", "d"));
}

}  // namespace
