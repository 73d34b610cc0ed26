/*
 * Tests the two components that join scene events to bus signals, one in each direction. Channels
 * and signals are given to them as text, so the tests cover both the relay itself and the errors
 * for names that do not fit.
 */
#include "core/signals/SignalBridges.h"

#include "support/EngineTest.h"

namespace Orchard {

using testing::ElementsAre;
using VezodOdod::SimpleIoC::Modules::Signals::SceneEventToSignal;
using VezodOdod::SimpleIoC::Modules::Signals::SignalToSceneEvent;

struct TreeChannel : BaseChannel {
  struct ShakenSignal : ASignal<> {};
  struct FallenSignal : ASignal<int> {};
};
// The yaml below names ShakenSignal as text only and no code here asks for it by type, so it is
// declared to the bus together with its channel.
static_assert(Bus::Declare<TreeChannel, TreeChannel::ShakenSignal>());

struct SignalBridgesTest : EngineTest {};

TEST_F(SignalBridgesTest, RelaysOnceWhileEnabled) {
  // Names may be whole hashes, with a plus before the nested class, or shorter forms, and lead to
  // the same signal. Hand sends ShakenSignal, Tree's first bridge hears it and calls DispatchInt
  // on its second, which sends FallenSignal with 7.
  LoadYaml(R"(
- name: Hand
  components:
    - SceneEventToSignal: {channelDesc: Orchard.TreeChannel, signalDesc: Orchard.TreeChannel+ShakenSignal}
- name: Tree
  components:
    - SignalToSceneEvent:
        channelDesc: TreeChannel
        signalDesc: TreeChannel.ShakenSignal
        genericSignalDesc: void
        event: [{call: DispatchInt, with: 7}]
    - SceneEventToSignal: {channelDesc: TreeChannel, signalDesc: FallenSignal}
)");
  std::vector<int> fallen;
  Bus::GetSignal<TreeChannel::FallenSignal>().AddListener(this,
                                                          [&](int n) { fallen.push_back(n); });

  // The round with the bridge disabled adds nothing, and enabling it again must not leave two
  // listeners, so three dispatches give two sevens.
  for (bool enabled : {true, false, true}) {
    Get<SignalToSceneEvent>("Tree").SetEnabled(enabled);
    Get<SceneEventToSignal>("Hand").DispatchSignal();
  }
  EXPECT_THAT(fallen, ElementsAre(7, 7));
  // This bridge is tied to a signal that carries an int, so there is nothing to send a float
  // through.
  EXPECT_THROW(Get<SceneEventToSignal>("Tree").DispatchFloat(1), EmptyReference);
}

TEST_F(SignalBridgesTest, ReportsNamesThatDoNotFitButIgnoresUnknownKeywords) {
  const struct {
    const char *channel, *signal, *keyword, *error;
  } cases[] = {{"Channel", "FallenSignal", "int", "No channel"},
               {"TreeChannel", "GrownSignal", "int", "No bus signal"},
               {"TreeChannel", "FallenSignal", "float", "another payload"},
               {"TreeChannel", "FallenSignal", "Float", nullptr}};
  // "float" is a known keyword that contradicts the int payload and is reported. "Float" is not
  // known and is passed over, so its row has no error text and expects none.
  for (auto [channel, signal, keyword, error] : cases) {
    LoadYaml(fmt::format(R"([{{name: A, components: [SignalToSceneEvent:
        {{channelDesc: {}, signalDesc: {}, genericSignalDesc: {}}}]}}])",
                         channel, signal, keyword));
    std::string caught = Join(TakeCaughtErrors(), "\n");
    EXPECT_TRUE(error ? engine::Contains(caught, error) : caught.empty()) << keyword << caught;
    // The scene is unloaded and its errors are dropped, so each row sees only its own.
    LoadYaml("[]");
    TakeCaughtErrors();
  }
}

}  // namespace Orchard
