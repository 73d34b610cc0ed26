/*
 * Tests signals found by type, channels that group them on a bus, signals that await tasks, and
 * the events a scene change fires for a given scene key. Listeners add to one string, so its
 * contents show both who was called and in what order. Signals and channels are shared objects
 * reached through static calls, and Restart clears the listeners between runs. Hashes are the
 * textual way to the same signals, open only to those without a payload.
 */
#include "core/signals/Signals.h"

#include "core/signals/AppSignals.h"
#include "core/signals/Bus.h"
#include "core/signals/SceneTransition.h"
#include "support/EngineTest.h"

namespace Potions {
struct ResetSignal : ASignal<> {};
}  // namespace Potions

namespace Crystals {
// Has the same short name as the signal in Potions, yet listeners of one must not hear the other.
struct ResetSignal : ASignal<> {};
struct FoundSignal : ASignal<std::string, int> {};

struct CaveChannel : BaseChannel {
  struct EchoSignal : ASignal<> {};
  struct LitSignal : AsyncSignal<> {};
  struct DepthSignal : AsyncSignal<int> {};
};
struct OtherChannel : BaseChannel {};
}  // namespace Crystals

namespace {

using Crystals::CaveChannel;

struct SignalsTest : EngineTest {
  void A() { heard += "A"; }
  void B() { heard += "B"; }
  // Returns what was heard and empties it, so each check covers only what happened since the last
  // one.
  std::string Heard() { return std::exchange(heard, ""); }

  std::string heard;
  ASignal<>& reset = Signals::Get<Potions::ResetSignal>();
};

TEST_F(SignalsTest, CarriesItsPayloadToItsOwnListenersOnly) {
  auto& found = Signals::Get<Crystals::FoundSignal>();
  // This listener takes the name by value and moves out of it, and the next one must still receive
  // "ruby" whole. That one adds name[3], the "y", before A is called.
  found.AddListener(this, [&](std::string name, int count) { heard += std::move(name); });
  found.AddListener({this, [&](const std::string& name, int count) { heard += name[count]; }});
  found.AddListener(this, &SignalsTest::A);
  reset.AddListener(this, &SignalsTest::B);

  Signals::Get<Crystals::FoundSignal>().Dispatch("ruby", 3);
  Signals::Get<Crystals::ResetSignal>().Dispatch();
  EXPECT_EQ(Heard(), "rubyyA");
}

TEST_F(SignalsTest, RemovesTheLastEqualListenerFromTheNextDispatchOn) {
  // This listener runs first and removes one A on every dispatch, but a dispatch under way still
  // calls those it began with. The list goes from ABA to AB to B, and the fourth removal finds
  // nothing.
  reset.AddListener(this, [&] { reset.RemoveListener(this, &SignalsTest::A); });
  for (auto method : {&SignalsTest::A, &SignalsTest::B, &SignalsTest::A}) {
    reset.AddListener(this, method);
  }
  for (const char* expected : {"ABA", "AB", "B", "B"}) {
    reset.Dispatch();
    EXPECT_EQ(Heard(), expected);
  }
  Restart();
  reset.Dispatch();
  EXPECT_EQ(Heard(), "");
}

TEST_F(SignalsTest, AFailingListenerEndsThatDispatchOnly) {
  bool fail = true;
  reset.AddListener(this, [&] {
    // Throws on the first call only. A comes later in the list, so the failing dispatch does not
    // reach it, but the next one does.
    if (std::exchange(fail, false)) throw std::runtime_error("spilt");
  });
  reset.AddListener(this, &SignalsTest::A);
  EXPECT_THROW(reset.Dispatch(), std::runtime_error);
  EXPECT_EQ(Heard(), "");
  reset.Dispatch();
  EXPECT_EQ(Heard(), "A");
}

TEST_F(SignalsTest, HashesReachSignalsWithoutPayloadOfTheirOwnFamily) {
  CaveChannel& cave = Bus::GetChannel<CaveChannel>();
  auto& echo = cave.GetSignal<CaveChannel::EchoSignal>();
  auto& found = Signals::Get<Crystals::FoundSignal>();
  EXPECT_EQ(cave.Hash(), "Crystals.CaveChannel");
  EXPECT_EQ(echo.Hash(), "Crystals.CaveChannel+EchoSignal");

  // Each hash is offered to both families. Signals takes only Potions.ResetSignal, the cave only
  // its own echo, and FoundSignal is refused by both because it carries a payload.
  for (std::string hash : {"Potions.ResetSignal", echo.Hash().c_str(), found.Hash().c_str()}) {
    Signals::AddListenerToHash(hash, this, &SignalsTest::A);
    cave.AddListenerToHash(hash, this, &SignalsTest::B);
  }
  reset.Dispatch();
  found.Dispatch("", 0);
  // This echo belongs to another channel object and is separate from the cave's, so B is not heard
  // a second time.
  Crystals::OtherChannel().GetSignal<CaveChannel::EchoSignal>().Dispatch();
  EXPECT_EQ(Heard(), "AB");

  // Each listener has to be removed through the family that accepted it.
  Signals::RemoveListenerFromHash("Potions.ResetSignal", this, &SignalsTest::A);
  cave.RemoveListenerFromHash(echo.Hash(), this, &SignalsTest::B);
  reset.Dispatch();
  echo.Dispatch();
  EXPECT_EQ(Heard(), "");
}

TEST_F(SignalsTest, AChannelIsOnePerClassAndItsHashFindsItOnceAskedFor) {
  auto& channels = Bus::Channels();
  // Looking up a hash does not create the channel; it is known only after GetChannel has asked for
  // it by type.
  EXPECT_EQ(channels.GetChannelByHash("Crystals.OtherChannel"), nullptr);
  auto& other = Bus::GetChannel<Crystals::OtherChannel>();
  EXPECT_EQ(&Bus::GetChannel<Crystals::OtherChannel>(), &other);
  EXPECT_EQ(&channels.Get<Crystals::OtherChannel>(), &other);
  EXPECT_NE(static_cast<BaseChannel*>(&Bus::GetChannel<CaveChannel>()), &other);
  EXPECT_EQ(channels.GetChannelByHash("Crystals.OtherChannel"), &other);
  EXPECT_EQ(channels.GetChannelByHash("OtherChannel"), nullptr) << "only the whole hash";
}

TEST_F(SignalsTest, AnAsyncSignalAwaitsItsTasksInTurn) {
  auto& lit = Bus::GetSignal<CaveChannel::LitSignal>();
  // With no tasks to wait for, the dispatch has already succeeded when it returns.
  EXPECT_TRUE(lit.Dispatch().Succeeded());

  CompletionSource<> first, removed, late, afterFailure;
  lit.AddListener(first.GetTask());
  lit.AddListener(removed.GetTask());
  // This task never finishes, so the dispatch would hang on it had it not been removed.
  lit.RemoveListener(removed.GetTask());
  Task<> dispatch = lit.Dispatch();
  // Added after the dispatch began and still awaited, unlike listeners of a plain signal. Its
  // error ends the dispatch, although afterFailure never finishes.
  lit.AddListener(late.GetTask());
  lit.AddListener(afterFailure.GetTask());
  first.SetResult();
  EXPECT_TRUE(dispatch.IsRunning());
  late.SetError(IoError("dark"));
  EXPECT_THROW(dispatch.Result(), IoError);

  auto& depth = Bus::GetSignal<CaveChannel::DepthSignal>();
  depth.AddListener(Completed(1));
  depth.AddListener(Completed(2));
  // The result is that of the last task. Removing a task that was never added is harmless, and the
  // next dispatch gives the default 0, so the earlier tasks no longer count.
  EXPECT_EQ(depth.Dispatch().Result(), 2);
  depth.RemoveListener(Completed(9));
  EXPECT_EQ(depth.Dispatch().Result(), 0);
}

TEST_F(SignalsTest, SceneKeysChooseTheTransitionEvents) {
  auto note = [&](Event<>& event, const char* name) {
    // The name is captured by value because the listener outlives this call.
    event.Add(this, [this, name] { heard += name; });
  };
  note(SceneTransition::OnSceneLoadStart, "start ");
  note(SceneTransition::OnMainMenuLoadStart, "menu ");
  note(SceneTransition::OnMiniGameLoadStart, "garage ");
  note(SceneTransition::OnBoatsLoaded, " voyage");
  note(SceneTransition::OnBoatSelectionLoaded, " selection");

  const std::pair<const char*, const char*> cases[] = {
      {"Menu", "start menu |"},
      {"66eadf4b1ec524361b02fea48a1ac840", "start menu |"},
      {"Boats", "start |"},
      {"Assets/Scenes/Boats/GarageBoats.orrin", "start garage |"},
      {"Assets/Scenes/Boats/Boats.orrin", "start | voyage"},
      {"Assets/Scenes/Boats/BoatsSelectionMenu.orrin", "start | selection"}};
  // The bar divides what fires at the beginning from what fires at the end. The bare key "Boats"
  // brings only the general start, while the whole path of that scene also brings the voyage
  // event.
  for (auto [key, expected] : cases) {
    SceneTransition::OnSceneLoadBegin(key);
    heard += "|";
    SceneTransition::OnSceneLoadEnd(key);
    EXPECT_EQ(Heard(), expected);
  }
}

TEST(ErrorMessageTest, LeavesOutAnEmptyOriginAndCodeZero) {
  // With two arguments one empty pair of brackets remains and no code is printed. With four, the
  // third argument leads, then the second, then the message and the code, negative ones included.
  EXPECT_EQ(ErrorMessage("x", "").GetSingleString(), "[] x");
  EXPECT_EQ(ErrorMessage("Not found", "Users", "account/data", -1).GetSingleString(),
            "[account/data] [Users] Not found Code : -1");
}

}  // namespace
