/*
 * Checks small helpers for text, colours, JSON, field lookup and awaited event handlers, mostly at
 * their edges. Most tests compare a direct result; the last lets time pass to see which events are
 * dropped.
 */
#include "core/extensions/Extensions.h"

#include "core/extensions/Conversions.h"
#include "core/extensions/JsonHelper.h"
#include "core/extensions/NDebug.h"
#include "core/extensions/TaskExtensions.h"
#include "support/EngineTest.h"

using namespace VelmoCore::Utils::Extensions;

namespace {

struct Shelf {
  std::string label;
  std::vector<Shelf> shelves;

  ENGINE_RECORD(Shelf, Fields(label, shelves));
};

// Counts the start before waiting, so a run still under way is already included.
Task<> Work(int* started) {
  ++*started;
  co_await Seconds(1);
}

using ExtensionsTest = EngineTest;

TEST_F(ExtensionsTest, TextsAndTimes) {
  UseBuiltContent();
  // A time before 1970 gives 0, not a negative number.
  EXPECT_EQ(DateTimeExtension::UnixTime(std::chrono::sys_time(std::chrono::milliseconds(-500))), 0);
  // The empty text at the front adds no separator, but the one in the middle does.
  EXPECT_EQ(GetSingleStringFromList({"", "a", "", "b"}, ","), "a,,b");
  EXPECT_EQ(Misc::ColorToHex(Color32::From(Misc::HexToColor("ff0010"))), "FF0010");
  EXPECT_THROW(Misc::HexToColor("ff00zz"), std::invalid_argument);
  EXPECT_EQ(Misc::GetDaysString(1, 40), "<size=40>1</size> day");
  EXPECT_EQ(NDebug::ConvertToString(1, nullptr, "a"), "1\na\n");

  namespace JsonHelper = VezodOdod::SimpleIoC::JsonHelper;
  EXPECT_EQ(JsonHelper::ListToJson(JsonHelper::ListFromJson<int>(R"({"Items":[1,2]})")),
            R"({"Items":[1,2]})");
  EXPECT_TRUE(JsonHelper::FromJson<int>("{}").empty());
}

TEST_F(ExtensionsTest, AFieldIsFoundThroughLists) {
  const TypeInfo& type = Describer::Description<Shelf>();
  // The index is beyond any real list; only the element type matters, and its first field is
  // label.
  EXPECT_EQ(SystemTypeExtension::GetFieldViaPath(type, "shelves.Array.data[2].label"),
            &type.fields[0]);
  EXPECT_FALSE(SystemTypeExtension::GetFieldViaPath(type, "label.length"));
}

TEST_F(ExtensionsTest, AnAwaitedHandlerTakesNoEventWhileItRuns) {
  VezodOdod::Utils::Reactive::AsyncEvent<> taps;
  int started = 0;
  TaskExtensions::SubscribeAwait(taps, this, [&](CancellationToken) { return Work(&started); });
  // Taps come at about 0, 0.6 and 1.2 seconds. The work lasts one second, so the second tap is
  // dropped and the third starts a new run.
  for (int tap = 0; tap < 3; ++tap, RunFor(0.6f)) taps.Invoke();
  EXPECT_EQ(started, 2);
}

}  // namespace
