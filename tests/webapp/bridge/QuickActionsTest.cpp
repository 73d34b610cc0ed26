#include "engine/device/Phone.h"
#include "support/EngineTest.h"
#include "webapp/bridge/QuickActions.h"

using namespace webapp;

namespace {

struct Entry : IQuickActionItem {
  Entry(std::string id, EQuickActionState state) : id(std::move(id)), state(state) {}
  bool IsInitialized() const override { return true; }
  Task<> InitializeAsync(CancellationToken) override { return {}; }
  std::string GetQuickActionId() const override { return id; }
  EQuickActionState GetQuickActionState() const override { return state; }
  Task<> PerformActionAsync(CancellationToken) override { return ++performed, Task<>(); }
  std::string GetLocalizedShortLabel() const override { return "Short"; }
  std::string GetLocalizedLongLabel() const override { return ""; }
  int GetRank() const override { return 2; }

  std::string id;
  EQuickActionState state;
  int performed = 0;
};

using QuickActionsTest = EngineTest;

TEST_F(QuickActionsTest, OnlyTheEntryThatOpenedTheAppIsPerformedAndOnlyOnce) {
  QuickActionsManager manager;
  auto on = std::make_shared<Entry>("on", EQuickActionState::Enabled);
  auto off = std::make_shared<Entry>("off", EQuickActionState::Disabled);
  Phone::Shortcuts()["off"] = {.shortLabel = "left from an earlier run"};
  manager.RegisterAction(on);
  manager.RegisterAction(off);
  manager.SetProviderInitialized();
  EXPECT_EQ(Phone::Shortcuts().size(), 1);
  EXPECT_EQ(Phone::Shortcuts().at("on").rank, 2);

  struct Case {
    std::optional<std::string> launchedWith;
    bool performed;
  };
  for (const Case& c :
       {Case{std::nullopt, false}, Case{"gone", false}, Case{"off", false}, Case{"on", true}}) {
    Phone::LaunchShortcut() = c.launchedWith;
    EXPECT_EQ(Await(manager.Listen()), c.performed) << c.launchedWith.value_or("none");
  }
  // The entry is read once.
  EXPECT_FALSE(Await(manager.Listen()));
  EXPECT_EQ(on->performed, 1);
  EXPECT_EQ(off->performed, 0);
}

}  // namespace
