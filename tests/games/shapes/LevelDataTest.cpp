/*
 * Reads and writes level files as XML and checks the tree of levels, steps and shapes that comes
 * out, then the forms of attribute values, the buffer of separated fields and the shipped files.
 * Reading fills the Levels object as it goes, so after a fault the call reports false while the
 * object keeps what was read before. Outline shortens such a tree to a string that a table of
 * cases can hold. The last fixture reads the built content in place of texts made here.
 */
#include "engine/device/Device.h"
#include "games/shapes/LevelData.h"
#include "support/EngineTest.h"

namespace Shapes::Data {
using Serialization::StringBuffer;

namespace {

class LevelDataTest : public EngineTest {};

// Level ids, then step ids and entry counts of the first level, as read.
std::string Outline(const Levels& levels) {
  std::string text;
  for (int i = 0; i < levels.Count(); ++i) {
    // ItemAt gives a base item; the casts rely on Levels holding Level objects and a Level holding
    // Step objects. Level 1 with steps of 2 and 0 shapes gives "1(1:2 2:0)".
    auto& level = static_cast<Level&>(levels.ItemAt(i));
    text += std::to_string(level.Id()) + "(";
    for (int s = 0; s < level.Count(); ++s) {
      auto& step = static_cast<Step&>(level.ItemAt(s));
      text += (s ? " " : "") + std::to_string(step.Id()) + ":" + std::to_string(step.Count());
    }
    text += ")";
  }
  return text;
}

TEST_F(LevelDataTest, GoodAndBrokenFilesReadWhatStandsBeforeAnyFault) {
  // How much survives depends on the fault. A text cut off in the middle keeps the level and step
  // that were open, "1(1:1)2(1:0)". A repeated level id keeps the levels before it, "1()2()". A
  // repeated step id or an unknown direction drops the whole level it stands in, so "1()" is left.
  struct Case {
    const char* name;
    const char* text;
    bool read;
    const char* outline;
  } cases[] = {
      {"two levels", R"(<Levels><Level Id="1"><Step Id="1"><Shape/><Shape IsHole="1"/></Step>
          <Step Id="2" IsFinal="1"/></Level><Level Id="2"><Step Id="1"><Shape/></Step></Level>
          </Levels>)",
       true, "1(1:2 2:0)2(1:1)"},
      {"names in any case, and a foreign wrapper read into",
       R"(<levels><Group><LEVEL id="3"><Wrap><step ID="1"><shape/></step></Wrap></LEVEL></Group>
          </levels>)",
       true, "3(1:1)"},
      {"a root of another name typed as the levels",
       R"(<Pack type="Levels"><Level Id="4"/></Pack>)", true, "4()"},
      {"unknown elements skipped", R"(<Levels><Level Id="1"><Note/><Step Id="1"><Star/><Shape/>
          </Step></Level></Levels>)",
       true, "1(1:1)"},
      {"what a shape holds offered to its step", R"(<Levels><Level Id="1"><Step Id="1">
          <Shape><Shape/><Step Id="9"/></Shape></Step></Level></Levels>)",
       true, "1(1:2)"},
      {"truncated", R"(<Levels><Level Id="1"><Step Id="1"><Shape/></Step></Level><Level Id="2">
          <Step Id="1"><Sha)",
       false, "1(1:1)2(1:0)"},
      {"a second level of one id", R"(<Levels><Level Id="1"/><Level Id="2"/><Level Id="1"/>
          <Level Id="3"/></Levels>)",
       false, "1()2()"},
      {"a second step of one id", R"(<Levels><Level Id="1"/><Level Id="2"><Step Id="1"/>
          <Step Id="1"/></Level></Levels>)",
       false, "1()"},
      {"a direction that names nothing", R"(<Levels><Level Id="1"/><Level Id="2"><Step Id="1">
          <Shape MoveDirection="Sideways"/></Step></Level></Levels>)",
       false, "1()"},
      {"no root element", "", false, ""},
  };
  // Odd nesting is no fault. A Shape inside a Shape counts for the step around them, which gives
  // 1:2, and a Step inside a Shape is passed over.
  for (const Case& c : cases) {
    // A new object for each case, so that no levels of the one before are counted.
    Levels levels;
    EXPECT_EQ(StorageEx::XmlSerializer::Deserialize(c.text, levels), c.read) << c.name;
    EXPECT_EQ(Outline(levels), c.outline) << c.name;
  }
}

TEST_F(LevelDataTest, AttributesReadTheirDefaultsAndEveryFormOfTheirValues) {
  Entity bare;
  EXPECT_EQ(bare.ColorId(), "");
  EXPECT_EQ(bare.SpeedId(), 0);
  EXPECT_EQ(bare.Direction(), EntityDirection::None);
  EXPECT_EQ(bare.Anchor(), EntityAnchor::Center);
  EXPECT_EQ(bare.Position(), Vec2());

  // 5 counts as true just like 1, so a number need not be exactly 1. A word that is no truth
  // value, such as "yes", reads as false and is not an error.
  for (auto [text, hole] : {std::pair{"TRUE", true},
                            {"1", true},
                            {"5", true},
                            {"0", false},
                            {"false", false},
                            {"yes", false}}) {
    Entity entity;
    StringBuffer value(text);
    // Names of attributes match in any case, so "ishole" sets what a file writes as IsHole.
    entity.SetAttribute("ishole", &value);
    EXPECT_EQ(entity.IsHole(), hole) << text;
  }
  Entity entity;
  // An enum value may be a name in any case or a number: "8" is BottomRight. A position with one
  // field fills x and leaves y at 0.
  StringBuffer direction("upleft"), anchor("8"), position("2.5"), empty("");
  entity.SetAttribute("MoveDirection", &direction);
  entity.SetAttribute("Anchor", &anchor);
  entity.SetAttribute("Position", &position);
  EXPECT_EQ(entity.Direction(), EntityDirection::UpLeft);
  EXPECT_EQ(entity.Anchor(), EntityAnchor::BottomRight);
  EXPECT_EQ(entity.Position(), Vec2(2.5f, 0));
  // An empty value leaves the attribute as it was; it does not bring back the default Center.
  entity.SetAttribute("Anchor", &empty);
  EXPECT_EQ(entity.Anchor(), EntityAnchor::BottomRight);
  EXPECT_EQ(DirectionVector(EntityDirection::DownRight), Vec2(Sqr2, -Sqr2));
  // A number that names no value is still read, and stands still.
  StringBuffer beyond("12");
  EXPECT_TRUE(entity.SetAttribute("MoveDirection", &beyond));
  EXPECT_EQ(DirectionVector(entity.Direction()), Vec2());
}

TEST_F(LevelDataTest, AFileWrittenReadsBackTheSameAndHasTheWritersForm) {
  const char* text = R"(<Levels><Level Id="1" Type="Sizes"><Step Id="1" IsFinal="true">
      <Shape Color="red" Form="Star" IsHole="1" Speed="2" MoveDirection="DownLeft" Size="L"
             Anchor="TopLeft" Position="1.5;-2" Note="kept out"/><Shape Form="Heart"/></Step>
      </Level><Level Id="2"/></Levels>)";
  Levels levels;
  ASSERT_TRUE(StorageEx::XmlSerializer::Deserialize(text, levels));
  Path file = Device::DataFolder() / "made.xml";
  ASSERT_TRUE(levels.Save(file.string()));
  std::string written = ReadTextFile(file);
  // The written form differs from the text read: a byte order mark and a declaration come first,
  // IsFinal="true" becomes "1", and the unknown Note is gone. Attributes that were not set are
  // left out, so the heart has its Form alone.
  EXPECT_EQ(written,
            "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
            "<Levels>\n"
            "  <Level Id=\"1\" Type=\"Sizes\">\n"
            "    <Step Id=\"1\" IsFinal=\"1\">\n"
            "      <Shape Color=\"red\" Form=\"Star\" IsHole=\"1\" Speed=\"2\" "
            "MoveDirection=\"DownLeft\" Size=\"L\" Anchor=\"TopLeft\" Position=\"1.5;-2\" />\n"
            "      <Shape Form=\"Heart\" />\n"
            "    </Step>\n"
            "  </Level>\n"
            "  <Level Id=\"2\" />\n"
            "</Levels>\n");

  Levels again;
  EXPECT_TRUE(again.Load(file.string()));
  // Comparing the texts covers each attribute that is written, without asking the entries one by
  // one.
  EXPECT_EQ(StorageEx::XmlSerializer::Serialize(again),
            StorageEx::XmlSerializer::Serialize(levels));
  // A file that is not there must leave the object alone: the two levels from the load before
  // stay.
  EXPECT_FALSE(again.Load((Device::DataFolder() / "missing.xml").string()));
  EXPECT_EQ(again.Count(), 2);
}

TEST_F(LevelDataTest, AnEmptyTreeWritesOnlyTheDeclarationWhichReadsAsNoFile) {
  Levels levels;
  auto text = StorageEx::XmlSerializer::Serialize(levels);
  ASSERT_TRUE(text);
  EXPECT_EQ(*text, "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n");
  // Without levels not even the root element is written, and a text with no root counts as not
  // read. An empty tree therefore does not survive saving and loading.
  EXPECT_FALSE(StorageEx::XmlSerializer::Deserialize(*text, levels));
}

TEST_F(LevelDataTest, AFileReadOnlyInPartIsReportedAsNotRead) {
  Path file = Device::DataFolder() / "broken.xml";
  ReplaceFile(file, AsBytes(R"(<Levels><Level Id="1"/><Level Id="1"/></Levels>)"));
  Levels levels;
  EXPECT_FALSE(levels.Load(file.string()));
  // The first level is in the object although Load reported false, so a caller has to go by the
  // result and not by the count.
  EXPECT_EQ(levels.Count(), 1);
}

TEST(StringBufferTest, FieldsSplitJoinAndReadAsTheirTypes) {
  StringBuffer pair("1.5;2");
  float x = 0, y = 0, z = 7;
  EXPECT_TRUE(pair.Read(x) && pair.Read(y));
  // Each Read takes the next field. One past the last fails and also sets its target to zero, so z
  // goes from 7 to 0.
  EXPECT_FALSE(pair.Read(z));
  EXPECT_EQ(std::tuple(x, y, z), std::tuple(1.5f, 2.0f, 0.0f));

  // Walking the fields skips empty ones, so ";;a;;b;" gives a and b. A slash before the separator
  // makes it part of the field: "a/;b" is the one field "a;b".
  for (auto [text, fields] : {std::pair{";;a;;b;", "a|b"}, {"a/;b", "a;b"}, {"", ""}}) {
    StringBuffer buffer(text);
    std::string joined;
    for (const std::string& field : buffer) joined += (joined.empty() ? "" : "|") + field;
    EXPECT_EQ(joined, fields) << text;
  }
  StringBuffer written;
  written.Write("x");
  written.Write("");
  written.Write("y");
  // An empty field is written, yet it is lost on reading: "x;;y" comes back as two fields.
  EXPECT_EQ(written.ToString(), "x;;y");
  EXPECT_EQ(StringBuffer(written.ToString()).Size(), 2);

  StringBuffer growing;
  EXPECT_EQ(growing.Capacity(), 1);
  for (int i = 0; i < 2; ++i) growing.Write(i);
  // The figures fit twice the size needed when the buffer is full: the second entry makes it 4 and
  // the fifth makes it 10.
  EXPECT_EQ(growing.Capacity(), 4);
  for (int i = 2; i < 5; ++i) growing.Write(i);
  EXPECT_EQ(growing.Capacity(), 10);

  StringBuffer bytes;
  // uint8_t is a character type to C++, so this makes sure that it travels as the number "200" and
  // not as one raw byte.
  bytes.Write(uint8_t{200});
  uint8_t byte = 0;
  EXPECT_EQ(bytes.ToString(), "200");
  EXPECT_TRUE(bytes.Read(byte));
  EXPECT_EQ(byte, 200);

  std::vector<int16_t> shorts{1};
  // The writer refuses a list of int16_t by throwing, so a type it cannot write does not pass
  // unnoticed.
  EXPECT_THROW(Serialization::Writer::Write(&written, &shorts), std::invalid_argument);
}

}  // namespace

namespace {

class ShippedLevelsTest : public EngineTest {
 protected:
  // Chosen in the constructor, which the test framework runs before SetUp.
  ShippedLevelsTest() { UseBuiltContent(); }
};

// Half the screen's width and height in world units, and the largest shape's half size.
constexpr float HalfHeight = 5, BiggestHalf = 1.6f * 1.35f * 1.16f / 2;

TEST_F(ShippedLevelsTest, EveryGameHasSixLevelsOrMoreWhoseEntriesStandInsideTheScreen) {
  for (const char* file : {"Reserve/colors.bytes", "Reserve/sizes.bytes", "Reserve/names.bytes"}) {
    Levels levels;
    ASSERT_TRUE(levels.Load(file)) << file;
    EXPECT_GE(levels.Count(), 6) << file;
    for (int i = 0; i < levels.Count(); ++i) {
      auto& level = static_cast<Level&>(levels.ItemAt(i));
      // Ids run from 1 without a gap, so a level's id and its place in the file agree.
      EXPECT_EQ(level.Id(), i + 1) << file;
      ASSERT_TRUE(level.Find(1)) << file << " level " << level.Id();
      for (int s = 0; s < level.Count(); ++s) {
        for (const auto& entry : static_cast<Data::Step&>(level.ItemAt(s))) {
          for (float aspect : {4 / 3.0f, 19.5f / 9}) {
            float halfWidth = HalfHeight * aspect;
            // Positions stretch with the screen's width but shapes do not, so the narrow screen is
            // the stricter one. At 4:3 half the width is 6.67 and one unit of x is 1.0, which
            // allows x up to about 5.41; at 19.5:9 it is about 5.90.
            float x = entry->Position().x * halfWidth * 0.15f;
            EXPECT_LE(std::abs(x) + BiggestHalf, halfWidth) << file << " level " << level.Id();
          }
          // Heights do not stretch: 5 less the largest half size of 1.2528 allows y up to about
          // 3.747 either way.
          EXPECT_LE(std::abs(entry->Position().y) + BiggestHalf, HalfHeight) << file;
        }
      }
    }
  }
}

}  // namespace
}  // namespace Shapes::Data
