/*
 * Checks that names saved by a tap reach the analytics events sent after it. One click runs a
 * chain of saving and sending calls on Taxi, and the rows stored under the data folder are then
 * compared as text.
 */
#include "analytics/StoredRows.h"
#include "support/EngineTest.h"

namespace {

struct HookButton : Component {
  Event<> Clicked;
  ENGINE_COMPONENT(HookButton, Component, Fields(Clicked));
};

using TrackerHooksTest = EngineTest;

TEST_F(TrackerHooksTest, PutTheTappedObjectsIntoTheNextEvents) {
  LoadYaml(R"(
- {name: Hub, components: [AnalyticCompositor, Ruzud, EventParams, AppTrackZolt]}
- {name: Door}
- name: Taxi
  components:
    - AppTrackEventWithThreeParamsNameSaver
    - AppTrackPressedNameSaver
    - AppTrackBackInGameEventSender
    - HookButton:
        Clicked:
          - {call: SaveParamsBySceneObjectName, with: .}
          - {call: SendTapOnSubGame}
          - {call: SendTapOnMiniGame}
          - {call: SaveAnalyticObjectName, with: /Door}
          - {call: SendEventBackToGameMenu})");
  Get<HookButton>("Taxi").Clicked();

  std::vector<std::string> rows;
  for (const formats::Hashtable& row : StoredRows(DataFolder())) rows.push_back(Summary(row));
  // Door is saved between the second and third sends, so only the third row carries it. The match
  // is exact, including the space that starts the second name.
  EXPECT_THAT(rows, testing::ElementsAre("indoor_tapon_subgame|MainMenu|Taxi",
                                         " indoor_taponminigame|MainMenu|Taxi|Taxi",
                                         "tapon_backingame|MainMenu|Taxi|Door"));
}

}  // namespace
