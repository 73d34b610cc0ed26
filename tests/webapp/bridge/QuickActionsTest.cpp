/*
 * Drives a QuickActionsManager with hand-made entries and a provider, then reads the outcome from
 * the phone's shortcut list and from how often an entry was performed. A test sets the launch
 * shortcut on Phone and asks through QuickActionsAPI or the manager's own Listen whether it led to
 * an action. Providers and entries are declared before the manager, so they are still there when
 * it is destroyed.
 */
#include "engine/device/Phone.h"
#include "engine/localization/Localization.h"
#include "support/EngineTest.h"
#include "webapp/bridge/QuickActions.h"

using namespace webapp;

namespace {

// An entry that is ready at once. Its state is a plain field, so changing it tells nobody until
// OnStateUpdate is called.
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

// One whose data never comes, as the backend's does offline; it ends only when cancelled.
struct NeverReady : Entry {
  NeverReady() : Entry("never", EQuickActionState::Enabled) {}
  bool IsInitialized() const override { return false; }
  Task<> InitializeAsync(CancellationToken token) override {
    try {
      co_await Until([] { return false; }, token);
    } catch (const Cancelled&) {
      cancelled = true;
      // Passed on after it is noted, so the awaiting code still sees a cancellation and not a
      // normal end.
      throw;
    }
  }

  bool cancelled = false;
};

// Registers its items when the manager is initialised.
struct Provider : QuickActionsProviderBase {
  explicit Provider(std::vector<std::shared_ptr<IQuickActionItem>> items)
      : items(std::move(items)) {}
  Task<> InitializeInternal(IQuickActionsBuilder* builder, CancellationToken token) override {
    // Registration comes before the wait, so even a stuck provider has handed over its items while
    // its own task stays open.
    for (auto& item : items) builder->RegisterAction(item);
    if (stuck) co_await Until([] { return false; }, token);
  }
  void Dispose() override { ++disposed; }

  std::vector<std::shared_ptr<IQuickActionItem>> items;
  bool stuck = false;  // Never ends its initialisation.
  int disposed = 0;
};

using QuickActionsTest = EngineTest;

TEST_F(QuickActionsTest, OnlyTheEntryThatOpenedTheAppIsPerformedAndOnlyOnce) {
  auto on = std::make_shared<Entry>("on", EQuickActionState::Enabled);
  auto off = std::make_shared<Entry>("off", EQuickActionState::Disabled);
  // A shortcut kept from before, under the id of an entry that is now disabled. The count of 1
  // after Initialize shows that it was removed and that only "on" was published.
  Phone::Shortcuts()["off"] = {.shortLabel = "left from an earlier run"};
  Provider provider({on, off});
  QuickActionsManager manager(provider);
  manager.Initialize();
  EXPECT_TRUE(provider.IsInitialized());
  EXPECT_EQ(Phone::Shortcuts().size(), 1);
  EXPECT_EQ(Phone::Shortcuts().at("on").rank, 2);

  struct Case {
    std::optional<std::string> launchedWith;
    bool performed;
  };
  // The cases run from no shortcut, through an unknown and a disabled one, to the enabled one.
  // "on" has to come last, because the call after the loop sets no new shortcut and checks that
  // this one is used up.
  for (const Case& c :
       {Case{std::nullopt, false}, Case{"gone", false}, Case{"off", false}, Case{"on", true}}) {
    Phone::LaunchShortcut() = c.launchedWith;
    EXPECT_EQ(Await(QuickActionsAPI::TryListenActions()), c.performed)
        << c.launchedWith.value_or("none");
  }
  // The entry is read once.
  EXPECT_FALSE(Await(QuickActionsAPI::TryListenActions()));
  EXPECT_EQ(on->performed, 1);
  EXPECT_EQ(off->performed, 0);
}

TEST_F(QuickActionsTest, AnAppThatAsksBeforeTheManagerIsUpIsAnsweredOnceItIs) {
  auto on = std::make_shared<Entry>("on", EQuickActionState::Enabled);
  Provider provider({on});
  QuickActionsManager manager(provider);
  Phone::LaunchShortcut() = "on";
  Task<bool> asking = QuickActionsAPI::TryListenActions();
  // Gives the request a frame in which it could wrongly answer; with no manager initialised it has
  // to stay open.
  Step();
  EXPECT_FALSE(asking.IsDone());
  manager.Initialize();
  EXPECT_TRUE(Await(asking));
  EXPECT_EQ(on->performed, 1);
}

// Whether the entry or the provider that registers it is the one never ready.
TEST_F(QuickActionsTest, AnEntryThatIsNeverReadyIsGivenUpWithinTheBoundAndNotPerformed) {
  // In the first round the provider finishes and the entry never does. In the second a ready entry
  // with the same id comes from a provider that never finishes.
  for (bool providerReady : {true, false}) {
    auto never = std::make_shared<NeverReady>();
    auto ready = std::make_shared<Entry>("never", EQuickActionState::Enabled);
    Provider provider({providerReady ? std::shared_ptr<IQuickActionItem>(never) : ready});
    provider.stuck = !providerReady;
    QuickActionsManager manager(provider);
    manager.Initialize();
    Phone::LaunchShortcut() = "never";
    double start = Time::RealNow();
    Task<bool> listening = manager.Listen();
    // Await allows twice the manager's own limit, so a listener that ends by itself is told apart
    // from one that Await gave up on. The time check below adds that it did not give up early
    // either.
    EXPECT_FALSE(Await(listening, 2 * QuickActionsManager::ListenSeconds)) << providerReady;
    EXPECT_TRUE(listening.IsDone()) << providerReady;
    EXPECT_GE(Time::RealNow() - start, QuickActionsManager::ListenSeconds) << providerReady;
    // Only one of the two entries is registered in a round, and the sum covers both without asking
    // which.
    EXPECT_EQ(never->performed + ready->performed, 0) << providerReady;
    if (providerReady) EXPECT_FALSE(Phone::Shortcuts().contains("never"));
    manager.Dispose();
  }
}

TEST_F(QuickActionsTest, EntriesFollowTheirStateAndLanguageUntilTheManagerIsDisposed) {
  auto entry = std::make_shared<Entry>("on", EQuickActionState::Enabled);
  auto never = std::make_shared<NeverReady>();
  Provider provider({entry, never});
  QuickActionsManager manager(provider);
  manager.Initialize();
  ASSERT_TRUE(Phone::Shortcuts().contains("on"));

  entry->state = EQuickActionState::Disabled;
  entry->OnStateUpdate();
  EXPECT_FALSE(Phone::Shortcuts().contains("on"));
  entry->state = EQuickActionState::Enabled;
  // No OnStateUpdate is sent for this change, so the shortcut can come back only because a
  // language change makes the manager read the entries again.
  Localization::LanguageChanged()();
  EXPECT_TRUE(Phone::Shortcuts().contains("on"));

  manager.Dispose();
  Step();
  EXPECT_EQ(provider.disposed, 1);
  EXPECT_FALSE(QuickActionsAPI::ListenRequest) << "the disposed manager still listens";
  // Emptied by hand, so that a shortcut put back by a listener left over from the manager would
  // show.
  Phone::Shortcuts().clear();
  Localization::LanguageChanged()();
  entry->OnStateUpdate();
  EXPECT_TRUE(Phone::Shortcuts().empty());
  // The initialisation that was still waiting has ended with the manager.
  EXPECT_TRUE(never->cancelled);
}

}  // namespace
