/*
 * Checks the parts the games' screens are built from, each in a small scene written as YAML and
 * stepped by hand: the dimming behind the end-of-game screens, button tints, texts to localize,
 * the tutorial button and the collider that shuts the scene off under an open screen. LoadScreen
 * builds a screen of the given type and then calls Hear, whose listeners log each message with the
 * backdrop's alpha at that moment, so that a test can check order and darkness together. The touch
 * blocker's tests dispatch the screen signals themselves and open no real screen.
 */
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/physics/colliders/Collider.h"
#include "games/spellnook/crystals/CrystalsSignals.h"
#include "games/spellnook/flight/FlightEvents.h"
#include "games/spellnook/ui/EndOfGameScreens.h"
#include "games/spellnook/ui/TutorialButton.h"
#include "games/spellnook/ui/TutorialSignals.h"
#include "games/spellnook/ui/UITextLocalizeItem.h"
#include "shell/services/screens/UIController.h"
#include "support/EngineTest.h"
#include "ui/screens/ScreenSignals.h"
#include "ui/widgets/buttons/ButtonColor.h"

namespace {

namespace Crystals = Spellnook::Gameplay::Crystals;
namespace Common = Spellnook::Common;
using Spellnook::Gameplay::FlightOnBroom::FlightEvents;
using Spellnook::UI::Screens::DimmingScreen;

class ScreenPartsTest : public EngineTest {
 protected:
  bool _hearing = false;
  // What the screen has told the games, in order, and how dark it was at each.
  std::vector<std::pair<std::string, float>> told;

  float Dimmer() { return Get<UiImage>("Screen/Backdrop").GetColor().a; }
  void Hear() {
    FlightEvents::Instance->ResetGame.Add(this, [this] { told.emplace_back("flight", Dimmer()); });
    // The signals keep their listeners from one loaded scene to the next, so subscribing again
    // would log each message twice. The flight listener above sits on an object that every load
    // replaces, so it has to be added each time.
    if (_hearing) return;
    _hearing = true;
    Signals::Get<Crystals::ResetTheGameSignal>().AddListener(
        this, [this] { told.emplace_back("reset", Dimmer()); });
    Signals::Get<Crystals::IfGameStartedSignal>().AddListener(this, [this](bool started) {
      told.emplace_back(started ? "started" : "stopped", Dimmer());
    });
  }
  void LoadScreen(std::string_view type) {
    // The type is spliced in as a component's name, and "." refers to the object that carries the
    // component. The backdrop's colour ends in alpha 00, so a freshly loaded screen reads 0 from
    // Dimmer.
    LoadYaml(std::string(R"(
      - name: Flight
        components: [Spellnook.Gameplay.FlightOnBroom.FlightEvents]
      - name: Ui
        components: [Canvas, CanvasScaler]
        children:
          - name: Screen
            components:
              - RectTransform: {anchor: Stretch}
              - CanvasGroup
              - )") +
             std::string(type) +
             R"(: {showType: Scale, fadeScreen: ., content: Panel, fade: Backdrop}
            children:
              - {name: Backdrop, components: [RectTransform: {anchor: Stretch}, Image: {color: "#2a245000"}]}
              - {name: Panel, components: [RectTransform: {size: [400, 300]}, Image]}
    )");
    Step();
    // Has to come before Hear, which subscribes through Instance and would otherwise reach the
    // previous scene's object.
    FlightEvents::Instance = Get("Flight").GetComponent<FlightEvents>();
    Hear();
  }
};

TEST_F(ScreenPartsTest, EachScreenDimsFullyThenToHalfWithinItsFadeAndTellsItsGames) {
  struct Case {
    std::string_view type;
    std::vector<std::pair<std::string, float>> told;
  };
  // The potion screens speak before the dimmer starts; the food screen once it is dark.
  const std::vector<Case> cases = {
      {"Spellnook.UI.Screens.FoodScreen", {{"flight", 1}}},
      {"Spellnook.UI.Screens.MagicWandsScreen", {}},
      {"Spellnook.UI.Screens.PotionsScreen", {{"reset", 0}}},
      {"Spellnook.UI.Screens.RoundPotionsScreen", {{"reset", 0}, {"stopped", 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // One fixture serves all the cases, so the messages of the previous screen have to go first.
    told.clear();
    LoadScreen(c.type);
    Get<BaseScreen>("Screen").Show();
    float darkest = 0;
    // The full dark is a passing peak, so the highest alpha is kept frame by frame: 47 steps of
    // 1/60 s, about 0.78 s. The 0.1 s after the loop lets the dimmer settle at its resting alpha.
    for (float t = 0; t < 0.78f; t += 1 / 60.f) {
      Step();
      darkest = std::max(darkest, Dimmer());
    }
    EXPECT_NEAR(darkest, 1, 0.02f);
    RunFor(0.1f);
    EXPECT_NEAR(Dimmer(), DimmingScreen::RestingAlpha, 1e-4f);
    // Stops the test on a mismatch, since the loop below indexes both lists by the size of one.
    ASSERT_EQ(told.size(), c.told.size());
    for (size_t i = 0; i < told.size(); ++i) {
      EXPECT_EQ(told[i].first, c.told[i].first);
      EXPECT_NEAR(told[i].second, c.told[i].second, 1e-3f);
    }
  }
}

TEST_F(ScreenPartsTest, ShowingAgainMidwayStartsTheDimmerOverFromWhereItStands) {
  LoadScreen("Spellnook.UI.Screens.RoundPotionsScreen");
  Get<BaseScreen>("Screen").Show();
  RunFor(0.5f);
  const float midway = Dimmer();
  Get<BaseScreen>("Screen").Show();
  // Showing again must not jump back to clear: the second run begins at the alpha the first had
  // reached.
  EXPECT_NEAR(Dimmer(), midway, 1e-4f);
  // Dark again, as the first would not be now; then half dark once the second has run its time.
  RunFor(0.22f);
  // This is 0.72 s after the first Show but only 0.22 s after the second, so full dark here proves
  // that the first run no longer drives the backdrop.
  EXPECT_NEAR(Dimmer(), 1, 1e-3f);
  RunFor(0.6f);
  EXPECT_NEAR(Dimmer(), DimmingScreen::RestingAlpha, 1e-4f);
  // Each Show reports "reset" and "stopped", even when it interrupts another: 2 x 2 = 4.
  EXPECT_EQ(told.size(), 4u);
}

TEST_F(ScreenPartsTest, APressedButtonTintsOnlyThePartsEachItemNames) {
  LoadYaml(R"(
    - name: Ui
      components: [Canvas]
      children:
        - name: Button
          components:
            - Image: {color: "#ff0000"}
            - ButtonColor:
                coloredItems:
                  - {text: Label}
                  - {image: ., rawImage: Raw, normalColor: "#ffcc00", pressedColor: "#806600"}
          children:
            - {name: Label, components: [Text: {text: Go}]}
            - {name: Raw, components: [RawImage]}
  )");
  auto& button = Get<ButtonColor>("Ui/Button");
  button.HighLightColor();
  // The Label's item names no colours, so it gets the defaults: grey 150 when pressed, white when
  // restored.
  EXPECT_EQ(Get<Text>("Ui/Button/Label").GetColor(), Color::FromBytes(150, 150, 150));
  EXPECT_EQ(Get<UiImage>("Ui/Button").GetColor(), Color::FromBytes(0x80, 0x66, 0));
  EXPECT_EQ(Get<RawImage>("Ui/Button/Raw").GetColor(), Color::FromBytes(0x80, 0x66, 0));
  button.RestoreColor();
  EXPECT_EQ(Get<Text>("Ui/Button/Label").GetColor(), Color::White);
  // Restoring applies the item's normalColor, not the red the image was loaded with.
  EXPECT_EQ(Get<UiImage>("Ui/Button").GetColor(), Color::FromBytes(0xff, 0xcc, 0));
}

// Holds texts to fill, as a screen with several would.
class TermedTexts : public Component {
 public:
  std::vector<Spellnook::UI::UITextLocalizeItem> items;

  // Listing the field here is what lets the YAML below fill it under the key "items".
  ENGINE_COMPONENT(TermedTexts, Component, Fields(items));
};

TEST_F(ScreenPartsTest, ATextToLocalizeKeepsItsTextAndTheKeyOfItsTerm) {
  LoadYaml(R"(
    - name: Ui
      components:
        - Canvas
        - TermedTexts: {items: [{text: Title, localizationTerm: spellnook_food_title}, {}]}
      children:
        - {name: Title, components: [Text]}
  )");
  const auto& items = Get<TermedTexts>("Ui").items;
  ASSERT_EQ(items.size(), 2u);
  // Compares addresses: the name in the YAML must resolve to the very component on the child, not
  // to a copy.
  EXPECT_EQ(items[0].Text().Get(), Get("Ui/Title").GetComponent<Text>().Get());
  EXPECT_EQ(items[0].LocalizationTerm(), "spellnook_food_title");
  // The empty item {} stays usable, with a null text and an empty term.
  EXPECT_FALSE(items[1].Text());
  EXPECT_EQ(items[1].LocalizationTerm(), "");
}

// The blocker switches its own collider on 0.2 s after a screen opens and off 0.5 s after the last
// one closes; the waits in these tests fall on either side of those two delays.
class TouchBlockerTest : public EngineTest {
 protected:
  void SetUp() override {
    LoadYaml(R"(
      - name: Shell
        components: [UIController]
      - name: Blocker
        components:
          - BoxCollider: {size: [20, 10]}
          - TouchInputStateSwitcher: {touchBlocker: ., delayToEnable: 0.2, delayToDisable: 0.5}
    )");
    Step();
  }
  static bool Blocking() { return Get<Collider>("Blocker").IsEnabled(); }
  static void Opened() { Signals::Get<ScreenShowedSignal>().Dispatch(); }
  static void Closed() { Signals::Get<HideActiveScreenSignal>().Dispatch(); }
};

TEST_F(TouchBlockerTest, BlocksAfterItsDelayWhileAnyScreenIsOpen) {
  RunFor(0.6f);
  EXPECT_FALSE(Blocking()) << "off from the first frame on";
  Opened();
  RunFor(0.1f);
  EXPECT_FALSE(Blocking());
  RunFor(0.15f);
  EXPECT_TRUE(Blocking());

  // One of two screens closes: the other still wants the scene shut off.
  Opened();
  Closed();
  // Longer than the 0.5 s release delay, so a release wrongly started by the first close would
  // show here.
  RunFor(0.6f);
  EXPECT_TRUE(Blocking());
  Closed();
  // Checked at 0.4 s and again at 0.55 s, just before and just after the release is due.
  RunFor(0.4f);
  EXPECT_TRUE(Blocking());
  RunFor(0.15f);
  EXPECT_FALSE(Blocking());
}

TEST_F(TouchBlockerTest, TheLastDelayedCallToComeDueDecides) {
  Opened();
  RunFor(0.3f);
  ASSERT_TRUE(Blocking());
  // Closing and at once opening another: the shorter delay to block comes due first, then the
  // release, so the scene is open again although a screen is up.
  Closed();
  Opened();
  // At 0.3 s only the block, due at 0.2 s, has run; at 0.6 s the release, due at 0.5 s, has run
  // after it.
  RunFor(0.3f);
  EXPECT_TRUE(Blocking());
  RunFor(0.3f);
  EXPECT_FALSE(Blocking());

  // Hiding all screens releases the scene too.
  Opened();
  RunFor(0.3f);
  ASSERT_TRUE(Blocking());
  // Two openings are still unanswered by a close at this point, and this one signal has to clear
  // both.
  Signals::Get<HideAllScreensSignal>().Dispatch();
  RunFor(0.6f);
  EXPECT_FALSE(Blocking());
}

TEST_F(ScreenPartsTest, TheTutorialButtonComesAndGoesOnTheGamesSignalsAndItsTapShowsTheHint) {
  LoadYaml(R"(
    - name: Ui
      components: [Canvas, CanvasScaler]
      children:
        - name: Hint
          components:
            - RectTransform: {anchor: Right, size: 100}
            - Image
            - TutorialButton: {hidePosition: [120, -40, 0], showPosition: [-90, -40, 0], moveDuration: 1}
            - ShowTutorialDispatcher
  )");
  // The first frame puts the button at its hidePosition, without a move.
  Step();
  auto where = [] { return Get<RectTransform>("Ui/Hint").AnchoredPosition(); };
  EXPECT_EQ(where(), Vec2(120, -40));

  Signals::Get<Common::ShowTutorialButtonSignal>().Dispatch();
  RunFor(0.5f);
  EXPECT_GT(where().x, -90);
  EXPECT_LT(where().x, 120);
  // Hidden halfway: it turns back from where it stands and arrives in its own time.
  Signals::Get<Common::HideTutorialButtonSignal>().Dispatch();
  // The way back is shorter than the whole path but still takes the full moveDuration of 1 s: not
  // yet there after 0.6 s, arrived by 1.1 s.
  RunFor(0.6f);
  EXPECT_LT(where().x, 120);
  RunFor(0.5f);
  EXPECT_EQ(where(), Vec2(120, -40));

  int shown = 0;
  Signals::Get<Common::ShowTutorialSignal>().AddListener(this, [&] { ++shown; });
  Get("Ui/Hint").GetComponent<Spellnook::UI::Components::ShowTutorialDispatcher>()->ShowTutorial();
  EXPECT_EQ(shown, 1);

  // A button switched off does not answer the games.
  Get("Ui/Hint").SetActive(false);
  Signals::Get<Common::ShowTutorialButtonSignal>().Dispatch();
  Get("Ui/Hint").SetActive(true);
  // Outlasts the 1 s move, so a signal merely put off until the button was active again would have
  // moved it by now.
  RunFor(1.2f);
  EXPECT_EQ(where(), Vec2(120, -40));
}

}  // namespace
