#include "shell/parents/downloads/ContentDeletion.h"
#include "shell/services/preferences/UserPreferences.h"
#include "support/EngineTest.h"
#include "ui/screens/ScreenSignals.h"

namespace {

using namespace Common::DeleteButtonComponents;

class ContentDeletionTest : public EngineTest {
 protected:
  void SetUp() override {
    LoadYaml(R"(
- name: Downloads
  components:
    - TrashButtonViewController: {trashButton: Trash}
  children:
    - {name: Trash, components: [TrashButton: {deleteScreenInternalID: DeleteDownloads}]}
    - {name: Sizes, components: [ContentCacheClearer: {labelReference: sizes, gamesType: SortingGame}]}
    - {name: Lullaby, components: [ContentCacheClearer: {labelReference: lullaby, gamesType: LullabyGame}]}
)");
    for (const char* pack : {"sizes", "lullaby"})
      UserPreferences::SetStatusOfContentPacks(pack, true);
    Signals::Get<ShowScreenSignal>().AddListener(&_listener, [this] { ++warnings; });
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
  Signals::Get<DeleteCancelSignal>().Dispatch();
  Signals::Get<DeleteConfirmSignal>().Dispatch();
  EXPECT_TRUE(Downloaded("sizes") && Downloaded("lullaby"));
}

}  // namespace
