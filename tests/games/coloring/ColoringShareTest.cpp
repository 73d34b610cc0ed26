/*
 * Checks the sharing of a captured picture against a scripted phone, from the capture to the
 * answer of the share sheet, and the parental gate beside it. Load builds a small scene in which
 * each event moves an object of its own, so that object's x position counts how often the event
 * fired. A test captures, clicks share, steps some frames and then compares the counts with what
 * the phone was asked to share.
 */
#include <fstream>

#include "engine/device/Device.h"
#include "engine/device/Phone.h"
#include "games/coloring/share/ColoringShare.h"
#include "support/EngineTest.h"
#include "ui/screens/ScreenSignals.h"

using namespace Coloring;

namespace {

// A picture area of 4 by 2 units in the middle of the view, and the share behind it. The events
// step objects one unit to the right each time.
class ColoringShareTest : public EngineTest {
 protected:
  // Doubled braces reach the YAML as single ones; the one bare pair, in Max's position, takes the
  // argument. The tally anchor has to stand on the first counter, since the later ones refer back
  // to it.
  void Load(std::string_view max = "[2, 1]") {
    UseBuiltContent();
    LoadYaml(fmt::format(R"(
- name: Camera
  position: [0, 0, -10]
  components: [Camera: {{size: 5}}]
- {{name: Paper, components: [SpriteRenderer: {{sprite: "kit/picture:red-apple", size: 3}}]}}
- name: Share
  components:
    - ShareScreenShotCreator: {{min: Min, max: Max}}
    - ColoringShare:
        shareContentData: {{type: ShareContentData, bodyTextTerm: coloring_share, androidUrl: /rate.html}}
        shareInvoked: [{{target: /Invoked, call: ConfigurePosition, with: /Invoked}}]
        shareCompleted: [{{target: /Completed, call: ConfigurePosition, with: /Completed}}]
        shareSucceeded: [{{target: /Succeeded, call: ConfigurePosition, with: /Succeeded}}]
        shareFailed: [{{target: /Failed, call: ConfigurePosition, with: /Failed}}]
    - ParentalGatePassing:
        parentalGateId: ParentGate
        passed: [{{target: /Passed, call: ConfigurePosition, with: /Passed}}]
        notPassed: [{{target: /NotPassed, call: ConfigurePosition, with: /NotPassed}}]
  children:
    - {{name: Min, position: [-2, -1]}}
    - {{name: Max, position: {}}}
- {{name: Invoked, components: &tally [ConfigurePositionByDistance: {{beginPosition: [1, 0], distancePosition: [1, 0]}}]}}
- {{name: Completed, components: *tally}}
- {{name: Succeeded, components: *tally}}
- {{name: Failed, components: *tally}}
- {{name: Passed, components: *tally}}
- {{name: NotPassed, components: *tally}}
)",
                         max));
  }
  static int Tally(std::string_view name) { return Get(name).Position().x; }
  // The digits stand for invoked, completed, succeeded and failed, in that order: "0101" is a
  // share that was never invoked, yet completed and failed.
  static std::string Tallies() {
    return fmt::format("{}{}{}{}", Tally("Invoked"), Tally("Completed"), Tally("Succeeded"),
                       Tally("Failed"));
  }
  static ColoringShare& Share() { return Get<ColoringShare>("Share"); }
  void Capture() {
    Get<ShareScreenShotCreator>("Share").CreateScreenShot();
    Step(2);
  }
};

TEST(ColoringShareNameTest, ThePictureIsNamedByTheTimeOnATwelveHourClock) {
  // Midnight and noon both show 12, and 15 shows 03. In std::tm months count from 0 and years from
  // 1900, so month 0 of year 126 is written 26-01.
  const std::pair<int, std::string> cases[] = {{3, "03"}, {15, "03"}, {0, "12"}, {12, "12"}};
  for (const auto& [hour, shown] : cases) {
    std::tm local{
        .tm_sec = 5, .tm_min = 4, .tm_hour = hour, .tm_mday = 9, .tm_mon = 0, .tm_year = 126};
    EXPECT_EQ(ColoringShare::FileName(local), "Picture_26-01-09_" + shown + "-04-05.png") << hour;
  }
}

TEST_F(ColoringShareTest, ASharedPictureIsTheAreaAsAPngAndItsFileGoesOnceTheSheetAnswers) {
  Load();
  Capture();
  const Image* shot = ShareScreenShotCreator::GetScreenShot();
  ASSERT_TRUE(shot);
  // A camera of size 5 shows 10 units from bottom to top, so on a screen 1000 pixels high the area
  // of 4 by 2 units is 400 by 200 pixels.
  EXPECT_EQ(shot->Size(), Vec2Int(4, 2) * Screen::Height() / 10);

  Share().OnClickShare();
  EXPECT_EQ(Tallies(), "1000");
  Step(2);
  ASSERT_EQ(Phone::Script().shares.size(), 1u);
  const Phone::ShareRequest& request = Phone::Script().shares[0];
  EXPECT_THAT(request.text, testing::HasSubstr("coloured"));
  EXPECT_THAT(request.link, testing::EndsWith("/rate.html"));
  EXPECT_EQ(request.file.extension(), ".png");
  EXPECT_FALSE(std::filesystem::exists(request.file));
  EXPECT_EQ(Tallies(), "1110");
  // The log names where the sheet shared it to.
  EXPECT_THAT(LogText(), testing::HasSubstr("[Share] Shared (album Shared)"));
}

// Nothing to share opens no sheet and says that the share failed.
TEST_F(ColoringShareTest, WithoutAPictureNoSheetOpensAndTheShareFails) {
  for (bool captured : {false, true}) {
    // With Max moved onto Min the area has neither width nor height, so the second pass does
    // capture but gets no pixels to share.
    Load(captured ? "[-2, -1]" : "[2, 1]");  // an area of 0 pixels
    if (captured) Capture();
    Share().OnClickShare();
    Step(2);
    EXPECT_TRUE(Phone::Script().shares.empty()) << captured;
    EXPECT_EQ(Tallies(), "0101") << captured;
  }
}

// A picture that cannot be written, here because a file stands where the cache folder goes.
TEST_F(ColoringShareTest, APictureThatCannotBeWrittenOpensNoSheetAndTheShareFails) {
  Load();
  Capture();
  Path cache = Device::CacheFolder();
  std::filesystem::remove_all(cache);
  // The temporary stream closes at the end of this statement, so the file is in place before the
  // share tries to write.
  std::ofstream(cache) << "not a folder";
  Share().OnClickShare();
  Step(2);
  EXPECT_TRUE(Phone::Script().shares.empty());
  EXPECT_EQ(Tallies(), "0101");
  std::filesystem::remove(cache);
}

TEST_F(ColoringShareTest, TheFirstAnswerAtTheGateDecides) {
  Load();
  auto& gate = Get<ParentalGatePassing>("Share");
  gate.BeginPassing();
  Signals::Get<ParentalGatePassedSignal>().Dispatch(false);
  Signals::Get<ParentalGatePassedSignal>().Dispatch(true);
  EXPECT_EQ(Tally("Passed"), 0);
  EXPECT_EQ(Tally("NotPassed"), 1);

  gate.BeginPassing();
  // Closing the gate without an answer counts as a no.
  Signals::Get<ParentGateCloseSignal>().Dispatch();
  EXPECT_EQ(Tally("NotPassed"), 2);

  gate.BeginPassing();
  Signals::Get<ParentalGatePassedSignal>().Dispatch(true);
  EXPECT_EQ(Tally("Passed"), 1);
  EXPECT_EQ(Tally("NotPassed"), 2);
}

}  // namespace
