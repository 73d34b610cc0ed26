/*
 * Checks two layout helpers that carry state along: a list that remembers its scroll position
 * across a reload, and a label that keeps the room a language gave it. Loading the same YAML again
 * stands for reopening the screen.
 */
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/localization/Localization.h"
#include "shell/services/layout/ContentPositionSaver.h"
#include "shell/services/preferences/UserPreferences.h"
#include "support/EngineTest.h"

namespace {

using ShellLayoutTest = EngineTest;

constexpr const char* VehicleList = R"(
- {name: Camera, components: [Camera]}
- name: List
  components:
    - RectTransform: {size: [400, 100]}
    - ContentPositionSaver:
        contentTransform: Content
        aspectRationClampers: [{screenType: Type16x9, clampLeftValue: 0, clampRightValue: -100}]
  children:
    - name: Content
      components: [RectTransform]
      children: [{name: First, position: [-50, 0]}, {name: Far, position: [300, 0]}]
)";

TEST_F(ShellLayoutTest, AVehicleListReopensAtTheTappedItemUnlessTheChildComesFromTheMenu) {
  struct Case {
    const char* tapped;
    bool viaMenu;
    float contentX;
  };
  LoadYaml(VehicleList);
  // Far lies at 300, so the content moves to -300 to show it. First lies at -50 and would need 50,
  // but the content stops at 0. Coming from the menu, the saved position is not used and the list
  // opens at 0.
  for (Case each : {Case{"Far", false, -300}, {"First", false, 0}, {"Far", true, 0}}) {
    Get<Common::ContentPositionSaver>("List").SaveTransformContentsPosition(Get(each.tapped));
    if (each.viaMenu) UserPreferences::Instance()->IsFromMainMenu = true;
    LoadYaml(VehicleList);
    EXPECT_NEAR(Get<RectTransform>("Content").AnchoredPosition().x, each.contentX, 1e-3)
        << each.tapped;
  }
}

TEST_F(ShellLayoutTest, AVehicleListIsLimitedOnlyOnAScreenThatHasLimits) {
  // At a height of 1000, a width of 1600 is still outside the 16x9 class, 1601 is inside and 1901
  // is outside again. Only inside it is -500 pulled back to the right limit of -100.
  for (auto [width, contentX] : {std::pair{1600, -500}, {1601, -100}, {1901, -500}}) {
    Screen::Resize({width, 1000});
    LoadYaml(VehicleList);
    Get<RectTransform>("Content").SetAnchoredPosition({-500, 0});
    Get<Common::ContentPositionSaver>("List").OnScrollChange();
    EXPECT_NEAR(Get<RectTransform>("Content").AnchoredPosition().x, contentX, 1e-3) << width;
  }
}

TEST_F(ShellLayoutTest, TextsKeepTheRoomThatALanguageMadeForThem) {
  Localization::SetLanguage("en");
  LoadYaml(R"(
- name: Label
  components:
    - LayoutElement: {preferred: [80, 20]}
    - TextLayoutElementResizer
    - PositionTextFont: {languageParameters: [{languageCode: "ru, de", positionForThisLanguage: [7, 0]}]}
)");
  // The second "en" is the point: the label keeps both the width of 150 and the shift of 7 that
  // came with "de", which is matched within the list "ru, de".
  for (auto [language, width, x] : {std::tuple{"en", 80, 0}, {"de", 150, 7}, {"en", 150, 7}}) {
    Localization::SetLanguage(language);
    EXPECT_EQ(Get<LayoutElement>("Label").Sizes(0).preferred, width);
    EXPECT_EQ(Get("Label").LocalPosition().x, x);
  }
}

}  // namespace
