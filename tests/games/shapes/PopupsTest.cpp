/*
 * Exercises popups built from YAML templates: their stacking, their sliding, the back key and the
 * parental gate that puts a sum before an action. Show opens a form under UI and Hide begins to
 * close it, so state is read straight after a call and again once RunFor has let the move finish.
 * PopupsContainer::HideActive acts as the back key and tells whether it closed something. The gate
 * tests work out the answer from the question's own text, write it into a label and hand that
 * label to CheckAnswer.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/device/Links.h"
#include "games/shapes/FormsFixture.h"
#include "games/shapes/ParentalGatePopup.h"

namespace Shapes {
namespace {

class PopupsTest : public FormsFixture {
 protected:
  void SetUp() override {
    LoadForms(R"(
      - name: Templates
        active: false
        children:
          - name: Settings
            components: [Canvas, RectTransform: {anchor: Stretch}, CanvasGroup, Shapes.PopupForm]
            children: [{name: Panel, components: [RectTransform: {size: 300, position: [0, 40]}]}]
          - {name: Languages, components: [Canvas, Shapes.PopupForm]}
          - {name: Notice, components: [Canvas, Shapes.PopupForm: {isBackHidable: false}]}
          - name: ParentalGate
            components:
              - Canvas
              - Shapes.ParentalGatePopup: {questionText: Question, answer1Text: A/Label, answer2Text: B/Label, answer3Text: C/Label}
            children:
              - {name: Question, components: [Text]}
              - {name: A, children: [{name: Label, components: [Text]}]}
              - {name: B, children: [{name: Label, components: [Text]}]}
              - {name: C, children: [{name: Label, components: [Text]}]}
      - {name: Popups, components: [Shapes.PopupsContainer]}
      - {name: Input, components: [EventSystem]}
    )");
  }
  // Asks the manager and not the scene, because the object of a closed popup stays under UI,
  // inactive, ready to be shown again.
  bool Open(const std::string& name) const { return manager->Contains(name); }
  // Dereferences what the manager returns, so call it only while the popup is open.
  PopupForm& Popup(const std::string& name) const { return *manager->Get<PopupForm>(name); }
};

TEST_F(PopupsTest, ClosingAPopupBelowLeavesTheBackKeyToTheOneOnTop) {
  EXPECT_TRUE(PopupForm::Show("Settings"));
  // Showing a popup that is already open is refused and adds no second one to the stack.
  EXPECT_FALSE(PopupForm::Show("Settings"));
  EXPECT_TRUE(PopupForm::Show("Languages"));
  // Settings lies under Languages here, so taking it out of the middle must not change which popup
  // the back key reaches.
  Popup("Settings").Hide();
  EXPECT_TRUE(Open("Languages"));
  EXPECT_TRUE(PopupsContainer::HideActive());
  EXPECT_FALSE(Open("Languages"));
  RunFor(0.5f);
  // Both popups are closed by now, so there is nothing to hide and the call has to say so.
  EXPECT_FALSE(PopupsContainer::HideActive());

  // One that the back key may not close, closed by its own button, leaves the one below in reach.
  PopupForm::Show("Languages");
  PopupForm::Show("Notice");
  Popup("Notice").Hide();
  EXPECT_TRUE(PopupsContainer::HideActive());
  EXPECT_FALSE(Open("Languages"));
}

TEST_F(PopupsTest, APopupSlidesInAndOutWithTouchesOffWhileItMoves) {
  auto& input = Get<EventSystem>("Input");
  ASSERT_TRUE(PopupForm::Show("Settings"));
  auto& group = Get<CanvasGroup>("UI/Settings");
  auto& panel = Get<RectTransform>("UI/Settings/Panel");
  // An open popup must also have full alpha and its panel back at the template's (0, 40). For a
  // closed one these two are not looked at, so their end values are checked separately below.
  auto settled = [&](bool shown) {
    return !PopupForm::IsAnyMoving() && input.IsEnabled() && Open("Settings") == shown &&
           (!shown || (group.Alpha() == 1.f && panel.AnchoredPosition() == Vec2(0, 40)));
  };

  EXPECT_FALSE(input.IsEnabled());
  // The starting place is set before Show returns, with no frame run. It is an absolute y of
  // -2048, not an offset from the template's 40, which would give -2008.
  EXPECT_EQ(panel.AnchoredPosition(), Vec2(0, -2048));
  RunFor(0.5f);
  EXPECT_TRUE(settled(true));

  Popup("Settings").Hide();
  EXPECT_FALSE(input.IsEnabled());
  // The object has to stay active while it slides out, or the move could not be seen; it is
  // switched off only at the end.
  EXPECT_TRUE(Get("UI/Settings").IsActiveSelf());
  RunFor(0.5f);
  EXPECT_TRUE(settled(false));
  EXPECT_FALSE(Get("UI/Settings").IsActiveSelf());
  EXPECT_EQ(group.Alpha(), 0.f);
  EXPECT_EQ(panel.AnchoredPosition(), Vec2(0, -2048));

  // Opened again from the pool, and closed in the middle of coming: each move ends where it
  // should, and touches come back.
  ASSERT_TRUE(PopupForm::Show("Settings"));
  RunFor(0.2f);
  Popup("Settings").Hide();
  RunFor(0.5f);
  EXPECT_TRUE(settled(false));
  // The move before this one was cut short, so this Show proves that the resting place is still
  // (0, 40) and was not taken from wherever the panel happened to be.
  ASSERT_TRUE(PopupForm::Show("Settings"));
  RunFor(0.5f);
  EXPECT_TRUE(settled(true));
  Popup("Settings").Hide();
  RunFor(0.5f);
  EXPECT_TRUE(settled(false));
}

TEST_F(PopupsTest, TheGateAnswersItsAskerOnceWhateverTheAnswer) {
  auto& input = Get("Input");
  // The text reads like "10 + 7 =". Its first five characters are "10 + ", and stoi stops at the
  // space after the digit, so this example gives 10 + 7 = 17.
  auto sum = [&] {
    std::string question = Get<Text>("UI/ParentalGate/Question").GetText();
    return 10 + std::stoi(question.substr(5));
  };
  enum class Way { Right, Wrong, CloseButton, BackKey };
  // Leaving by the back key is no answer: the asker hears nothing and stays as it was.
  const std::pair<Way, std::vector<std::string>> cases[] = {{Way::Right, {"granted"}},
                                                            {Way::Wrong, {"denied"}},
                                                            {Way::CloseButton, {"denied"}},
                                                            {Way::BackKey, {}}};
  for (const auto& [way, expected] : cases) {
    std::vector<std::string> heard;
    ParentalGatePopup* opened = ParentalGatePopup::Open();
    ASSERT_TRUE(opened);
    opened->OnAccessGrantedAction({&input, [&] { heard.push_back("granted"); }})
        .OnAccessDeniedAction({&input, [&] { heard.push_back("denied"); }});
    // While the gate is open a second Open gives null, so another asker cannot get hold of it.
    EXPECT_FALSE(ParentalGatePopup::Open());
    auto& gate = *manager->Get<ParentalGatePopup>(ParentalGatePopup::Name);
    if (way == Way::Right || way == Way::Wrong) {
      auto& label = Get<Text>("UI/ParentalGate/A/Label");
      // One above the sum is wrong for whatever question was drawn, so the test need not know the
      // digit.
      label.SetText(std::to_string(sum() + (way == Way::Right ? 0 : 1)));
      gate.CheckAnswer(&label);
      // The quiz is already answered, so this late failure must add nothing: a right answer still
      // leaves only "granted", and a wrong one a single "denied".
      gate.FailQuiz();
    } else if (way == Way::CloseButton) {
      gate.FailQuiz();
      // The second press stands for a double tap on the close button and must not be heard as a
      // second refusal.
      gate.FailQuiz();
    } else {
      EXPECT_TRUE(PopupsContainer::HideActive());
    }
    // The gate has to be gone before the next round, since Open gives null while one is still up.
    RunFor(0.5f);
    EXPECT_FALSE(Open("ParentalGate"));
    EXPECT_EQ(heard, expected) << static_cast<int>(way);
  }
}

TEST_F(PopupsTest, TheMakersPageOpensOnlyAfterTheRightAnswer) {
  Config config;
  // Not a web address, so that it is only announced.
  config.CompanyUrl = "zolt-test:company";
  GameBase::IoC::AddInstance(config);
  std::vector<std::string> opened;
  Links::Opened().Add(this, [&](const std::string& address) { opened.push_back(address); });
  // Answers with the sum plus the offset, so 0 is right and 1 is wrong. The frames run at the end
  // let the gate close before it is asked for again.
  auto answer = [&](int offset) {
    std::string question = Get<Text>("UI/ParentalGate/Question").GetText();
    auto& label = Get<Text>("UI/ParentalGate/A/Label");
    label.SetText(std::to_string(10 + std::stoi(question.substr(5)) + offset));
    manager->Get<ParentalGatePopup>(ParentalGatePopup::Name)->CheckAnswer(&label);
    RunFor(0.5f);
  };

  ParentalGatePopup::OpenCompanyPage();
  EXPECT_TRUE(opened.empty());
  answer(1);
  EXPECT_TRUE(opened.empty());
  ParentalGatePopup::OpenCompanyPage();
  answer(0);
  // One address and not two: the request that was refused must be forgotten, not carried out
  // together with the granted one.
  EXPECT_EQ(opened, std::vector<std::string>{"zolt-test:company"});
}

TEST_F(PopupsTest, TheGateAsksTenPlusADigitWithThreeDifferentAnswers) {
  // A single round could pass by luck, as the digit may be anything from 1 to 9, so many questions
  // are sampled.
  for (int round = 0; round < 40; ++round) {
    // The name given is that of Settings, yet it is the gate that must open first.
    ParentalGatePopup::Show("Settings");
    ASSERT_TRUE(Open("ParentalGate"));
    std::string question = Get<Text>("UI/ParentalGate/Question").GetText();
    int second = std::stoi(question.substr(5));
    EXPECT_TRUE(question.starts_with("10 + ") && question.ends_with(" =")) << question;
    EXPECT_TRUE(second >= 1 && second <= 9) << question;
    std::set<int> answers;
    for (const char* button : {"A", "B", "C"}) {
      int answer = std::stoi(Get<Text>(fmt::format("UI/ParentalGate/{}/Label", button)).GetText());
      // The right sum lies between 11 and 19, while the wrong choices are allowed a wider range.
      EXPECT_TRUE(answer >= 10 && answer <= 40);
      answers.insert(answer);
    }
    // The set drops duplicates, so three entries prove that the labels differ; the next check
    // proves that one of them is the sum.
    EXPECT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers.count(10 + second), 1u);
    manager->Get<ParentalGatePopup>(ParentalGatePopup::Name)->FailQuiz();
    RunFor(0.02f);
  }
}

}  // namespace
}  // namespace Shapes
