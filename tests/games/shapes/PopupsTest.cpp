#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Text.h"
#include "games/shapes/ParentalGatePopup.h"
#include "support/EngineTest.h"

using namespace Shapes;

namespace {

class PopupsTest : public EngineTest {
 protected:
  void SetUp() override {
    LoadYaml(R"(
      - name: Popups
        components: [Canvas, Shapes.PopupsContainer]
        children:
          - name: Settings
            components: [RectTransform: {anchor: Stretch}, CanvasGroup]
            children: [{name: Panel, components: [RectTransform: {size: 300, position: [0, 40]}]}]
          - {name: Languages}
          - name: Gate
            components:
              - Shapes.ParentalGatePopup: {question: Question, answerTexts: [A/Label, B/Label, C/Label]}
            children:
              - {name: Question, components: [Canvas, Text]}
              - {name: A, children: [{name: Label, components: [Canvas, Text]}]}
              - {name: B, children: [{name: Label, components: [Canvas, Text]}]}
              - {name: C, children: [{name: Label, components: [Canvas, Text]}]}
      - {name: Input, components: [EventSystem]}
    )");
  }
  static bool Open(const std::string& name) { return PopupsContainer::Instance->IsOpen(name); }
};

TEST_F(PopupsTest, ClosingAPopupBelowLeavesTheBackKeyToTheOneOnTop) {
  PopupsContainer& popups = *PopupsContainer::Instance;
  EXPECT_TRUE(popups.Show("Settings"));
  EXPECT_FALSE(popups.Show("Settings"));
  EXPECT_TRUE(popups.Show("Languages"));
  popups.Hide("Settings");
  EXPECT_TRUE(Open("Languages"));
  EXPECT_TRUE(popups.HideTop());
  EXPECT_FALSE(Open("Languages"));
  EXPECT_FALSE(popups.HideTop());
}

TEST_F(PopupsTest, APopupSlidesInAndOutWithTouchesOffWhileItMoves) {
  PopupsContainer& popups = *PopupsContainer::Instance;
  auto& group = Get<CanvasGroup>("Popups/Settings");
  auto& panel = Get<RectTransform>("Popups/Settings/Panel");
  auto& input = Get<EventSystem>("Input");
  auto settled = [&](bool shown) {
    return !popups.IsMoving() && input.IsEnabled() && group.Alpha() == (shown ? 1.f : 0.f) &&
           panel.AnchoredPosition() == (shown ? Vec2(0, 40) : Vec2(0, -2048)) &&
           Get("Popups/Settings").IsActiveSelf() == shown;
  };

  ASSERT_TRUE(popups.Show("Settings"));
  EXPECT_FALSE(input.IsEnabled());
  EXPECT_EQ(panel.AnchoredPosition(), Vec2(0, -2048));
  RunFor(0.5f);
  EXPECT_TRUE(settled(true));

  popups.Hide("Settings");
  EXPECT_FALSE(input.IsEnabled());
  EXPECT_TRUE(Get("Popups/Settings").IsActiveSelf());
  RunFor(0.5f);
  EXPECT_TRUE(settled(false));

  // Opened again in the middle of leaving, and closed in the middle of coming: each move ends
  // where it should, and touches come back.
  popups.Show("Settings");
  RunFor(0.2f);
  popups.Hide("Settings");
  RunFor(0.2f);
  ASSERT_TRUE(popups.Show("Settings"));
  RunFor(0.5f);
  EXPECT_TRUE(settled(true));
  popups.Hide("Settings");
  RunFor(0.5f);
  EXPECT_TRUE(settled(false));
}

TEST_F(PopupsTest, TheGateAnswersItsAskerOnceWhateverTheAnswer) {
  auto& gate = Get<ParentalGatePopup>("Popups/Gate");
  auto& input = Get("Input");
  auto sum = [&] {
    std::string question = Get<Text>("Popups/Gate/Question").GetText();
    return 10 + std::stoi(question.substr(5));
  };
  // Each way out of the gate, as the label of the answer tapped; none is the close button.
  for (std::optional<int> offset : {std::optional(0), std::optional(1), std::optional<int>()}) {
    std::vector<std::string> heard;
    ASSERT_TRUE(gate.Ask({&input, [&] { heard.push_back("granted"); }},
                         {&input, [&] { heard.push_back("denied"); }}));
    EXPECT_FALSE(gate.Ask({}, {}));
    if (offset) {
      auto& label = Get<Text>("Popups/Gate/A/Label");
      label.SetText(std::to_string(sum() + *offset));
      gate.CheckAnswer(&label);
    } else {
      gate.Close();
    }
    gate.Close();
    EXPECT_EQ(heard, std::vector<std::string>{offset == 0 ? "granted" : "denied"});
    RunFor(0.5f);
  }
}

TEST_F(PopupsTest, TheGateAsksTenPlusADigitWithThreeDifferentAnswers) {
  for (int round = 0; round < 40; ++round) {
    Get<ParentalGatePopup>("Popups/Gate").OpenPopup("Settings");
    ASSERT_TRUE(Open("Gate"));
    std::string question = Get<Text>("Popups/Gate/Question").GetText();
    int second = std::stoi(question.substr(5));
    EXPECT_TRUE(question.starts_with("10 + ") && question.ends_with(" =")) << question;
    EXPECT_TRUE(second >= 1 && second <= 9) << question;
    std::set<int> answers;
    for (const char* button : {"A", "B", "C"}) {
      int answer = std::stoi(Get<Text>(fmt::format("Popups/Gate/{}/Label", button)).GetText());
      EXPECT_TRUE(answer >= 10 && answer <= 40);
      answers.insert(answer);
    }
    EXPECT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers.count(10 + second), 1u);
    PopupsContainer::Instance->Hide("Gate");
  }
}

}  // namespace
