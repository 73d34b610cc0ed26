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
        components: [Shapes.PopupsContainer]
        children:
          - {name: Settings}
          - {name: Languages}
          - name: Gate
            components:
              - Shapes.ParentalGatePopup: {question: Question, answerTexts: [A/Label, B/Label, C/Label]}
            children:
              - {name: Question, components: [Canvas, Text]}
              - {name: A, children: [{name: Label, components: [Canvas, Text]}]}
              - {name: B, children: [{name: Label, components: [Canvas, Text]}]}
              - {name: C, children: [{name: Label, components: [Canvas, Text]}]}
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
