/*
 * Checks how the shell counts open screens, locks clicked buttons and warns of low disk space.
 * Each test loads a small scene or a real one, sets it going with signals, clicks or a faked disk,
 * and judges it by the signals that come back and by the state left behind. Listeners are added
 * before the step they count.
 */
#include "shell/services/screens/UIController.h"

#include "core/storage/DiskUtils.h"
#include "engine/canvas/controls/Button.h"
#include "engine/device/Device.h"
#include "shell/services/ShellTest.h"
#include "ui/screens/ScreenSignals.h"
#include "ui/widgets/ShellSignals.h"

namespace {

using UIControllerTest = ShellTest;

TEST_F(UIControllerTest, CountsPopupsAndNeverGoesBelowNone) {
  LoadYaml("[{template: ShellServices}, {name: Popup, components: [HideScreenWhenTabClicked]}]");
  int decrements = 0;
  Signals::Get<ActiveScreenCountDecrementedSignal>().AddListener(this, [&] { ++decrements; });
  for (int i = 0; i < 2; ++i) Signals::Get<ScreenShowedSignal>().Dispatch();
  // Two screens are open at the start. A click with the popup shown closes one (total 1), a click
  // with it hidden changes nothing, and the third pass closes the last (total 2). The fourth finds
  // none open and must not signal again.
  for (auto [isShown, total] : {std::pair{true, 1}, {false, 1}, {true, 2}, {true, 2}}) {
    Get("Popup").SetActive(isShown);
    Signals::Get<TabClickedSignal>().Dispatch();
    EXPECT_EQ(decrements, total);
    EXPECT_EQ(UIController::Instance->HasActiveScreens(), total < 2);
  }
}

TEST_F(UIControllerTest, ALockedButtonWaitsFromTheLastLockInRealTime) {
  LoadScene("Playroom");
  // With scaled time stopped, a lock that counted in it would never end.
  Time::SetScale(0);
  Button& tab = Get<Button>("Tab");
  for (int i = 0; i < 2; ++i) {
    tab.Clicked();
    // The second click comes 24 frames after the first, so the second check is 48 frames after the
    // first click but only 24 after the last. The lock ends by 38 frames (24 + 14), so it must
    // have begun anew.
    Step(24);
    EXPECT_FALSE(tab.IsInteractable());
  }
  Step(14);
  EXPECT_TRUE(tab.IsInteractable());
}

TEST_F(UIControllerTest, WarnsOfAFullDiskOnceInARun) {
  int warnings = 0;
  Signals::Get<ShowScreenSignal>().AddListener(this, [&] { ++warnings; });
  // 50 megabytes are still enough and 49 are not. The third load finds the same 49, but the
  // warning has already been given in this run.
  for (auto [megabytes, total] : {std::pair{50, 0}, {49, 1}, {49, 1}}) {
    Device::SetFreeBytes(megabytes << 20);
    LoadYaml("- {name: Check, components: [ShowStorageFullScreen: {screenId: DiskSpaceAlert}]}");
    EXPECT_EQ(warnings, total);
  }
}

TEST_F(UIControllerTest, DoesNotCallADiskFullWhoseSpaceCannotBeMeasured) {
  struct Unmeasurable : ISpaceChecker {
    int64_t GetAvailableSpace(const Path&) override { throw IoError("Not a directory"); }
  };
  // Replaced before the scene loads, because the check takes place during the load.
  DiskUtils::Init(std::make_unique<Unmeasurable>());
  int warnings = 0;
  Signals::Get<ShowScreenSignal>().AddListener(this, [&] { ++warnings; });
  LoadYaml("- {name: Check, components: [ShowStorageFullScreen: {screenId: DiskSpaceAlert}]}");
  EXPECT_EQ(warnings, 0);
}

}  // namespace
