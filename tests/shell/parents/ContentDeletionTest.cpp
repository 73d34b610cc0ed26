/*
 * Marks downloaded packs for deletion and checks which of them survive a confirmation, a
 * cancellation or a change of tab. Open builds the list, records both packs as downloaded and
 * presses the trash button, after which Toggle marks rows. The outcome is read from the packs'
 * stored status and from the schedule, which is static and so not tied to one scene.
 */
#include "engine/canvas/controls/Button.h"
#include "shell/parents/downloads/ContentDeletion.h"
#include "shell/services/preferences/UserPreferences.h"
#include "support/EngineTest.h"
#include "ui/screens/ScreenSignals.h"
#include "ui/widgets/buttons/SettingsMenuTabs.h"

namespace {

using namespace Common::DeleteButtonComponents;

constexpr std::string_view Downloads = R"(
- name: Downloads
  components:
    - TrashButtonViewController: {trashButton: Trash}
  children:
    - {name: Trash, components: [TrashButton: {deleteScreenInternalID: DeleteDownloads}]}
    - {name: Sizes, components: [ContentCacheClearer: {labelReference: sizes, gamesType: SortingGame}]}
    - {name: Lullaby, components: [ContentCacheClearer: {labelReference: lullaby, gamesType: LullabyGame}]}
)";

class ContentDeletionTest : public EngineTest {
 protected:
  void SetUp() override {
    // Subscribed here and not in Open, which a test may call again; a second subscription would
    // count each warning twice.
    Signals::Get<ShowScreenSignal>().AddListener(&_listener, [this] { ++warnings; });
    Open("");
  }
  // The list of downloads and whatever else the scene holds, with two packs there and the list
  // in delete mode.
  void Open(std::string_view more) {
    // Both parts are lists at the top level of YAML, so what is added must start at the same
    // indentation to join them.
    LoadYaml(std::string(Downloads) + std::string(more));
    for (const char* pack : {"sizes", "lullaby"})
      UserPreferences::SetStatusOfContentPacks(pack, true);
    Get<TrashButton>("Downloads/Trash").OnCallActivateButton();
  }
  static void Toggle(std::string_view row) {
    Get<ContentCacheClearer>("Downloads/" + std::string(row)).OnClickButton();
  }
  static bool Downloaded(const char* pack) {
    return UserPreferences::GetStatusOfContentPacks(pack);
  }
  int warnings = 0;

 private:
  Owner _listener;
};

TEST_F(ContentDeletionTest, OnlyWhatIsStillMarkedGoesAndOnlyOnceTheWarningIsConfirmed) {
  // The second tap takes the mark off again, which leaves the schedule empty, and an empty
  // schedule brings up no warning.
  Toggle("Sizes");
  Toggle("Sizes");
  Get<TrashButton>("Downloads/Trash").OnCallDeleteScreen();
  EXPECT_EQ(warnings, 0);
  EXPECT_TRUE(TrashButtonViewController::IsEmptySchedule());

  Toggle("Lullaby");
  Get<TrashButton>("Downloads/Trash").OnCallDeleteScreen();
  EXPECT_EQ(warnings, 1);
  Signals::Get<DeleteConfirmSignal>().Dispatch();
  EXPECT_TRUE(Downloaded("sizes"));
  EXPECT_FALSE(Downloaded("lullaby"));
  EXPECT_TRUE(TrashButtonViewController::IsEmptySchedule());
}

TEST_F(ContentDeletionTest, CancellingOrLeavingTheTabDeletesNothing) {
  Toggle("Sizes");
  Toggle("Lullaby");
  // Cancelling drops both marks, so the confirmation that follows finds nothing to delete.
  Signals::Get<DeleteCancelSignal>().Dispatch();
  Signals::Get<DeleteConfirmSignal>().Dispatch();
  EXPECT_TRUE(Downloaded("sizes") && Downloaded("lullaby"));
}

// The warning screen and the settings' tabs lie below the list, and must still reach it.
TEST_F(ContentDeletionTest, TheWarningScreenConfirmsAndLeavingTheDownloadsTabCancels) {
  Open(R"(
- name: Warning
  components:
    - RectTransform
    - CanvasGroup
    - DeleteWarning: {_content: ., _fadeScreen: .}
    - Button: {Clicked: [{target: ., call: DeleteWarning.ConfirmDelete}]}
- name: Menu
  components:
    - ColorButton
    - SettingsMenuTabs:
        tabs:
          - {type: Settings, content: A, scrollContent: A, colorButton: .}
          - {type: Downloads, content: B, scrollContent: B, colorButton: .}
  children:
    - {name: A, components: [RectTransform]}
    - {name: B, active: false, components: [RectTransform]}
)");
  auto& tabs = Get<SettingsMenuTabs>("Menu");
  // The downloads tab has to be chosen first, so that choosing tab 0 counts as leaving it.
  tabs.SelectTab(1);
  Toggle("Sizes");
  tabs.SelectTab(0);
  Get<Button>("Warning").Click();
  EXPECT_TRUE(Downloaded("sizes"));

  // The second round goes through the same button with no change of tab between. That it deletes
  // here shows that the pack above was spared by leaving the tab and not by a button that does
  // nothing.
  Get<TrashButton>("Downloads/Trash").OnCallActivateButton();
  Toggle("Lullaby");
  Get<Button>("Warning").Click();
  EXPECT_FALSE(Downloaded("lullaby"));
  EXPECT_TRUE(Downloaded("sizes"));
}

}  // namespace
