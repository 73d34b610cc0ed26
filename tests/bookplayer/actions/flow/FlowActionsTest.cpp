/*
 * Checks the actions that steer other actions: tunnels, groups, sequences, counters, conditions,
 * dispatchers, random choices and timers. Small books connect them through their "on" lists,
 * Invoke calls an entry such as Start, and Fired lists the watched exits in the order they went
 * off. That order matters, because an exit runs what it leads to before the next target in its
 * list. The last tests cover chains that lead back to themselves and an action freed during its
 * own call.
 */
#include "bookplayer/BookTest.h"

namespace BookPlayer {
namespace {

using testing::HasSubstr;

using FlowActionsTest = BookTest;

TEST_F(FlowActionsTest, EachKindFiresItsExitsInOrder) {
  struct Case {
    // References that lead nowhere are passed over. In the first book the node 100, the unknown 55
    // and the entry Nonsense do nothing, so Start reaches 9 through 2, then 8, and Complete comes
    // last.
    const char* actions;
    // Entries to invoke, or "reset" for the scene.
    const char* script;
    // In the counter's book 2.5 is taken as 2. Counts 1, 2 and 3 give Less, Equal and Greater, and
    // Decrement returns to 2 for Equal. Reset fires its own exit without waking the condition, and
    // the next start counts 1 again. A reset of the scene clears the count too.
    const char* fired;
  };
  // Actions 7, 8 and 9 are tunnels that report their starts, and 100 is a node.
  const Case cases[] = {
      {"{id: 1, type: Tunnel, on: {Start: [2, 100, 55, 7.Nonsense, 8.On]}, watch: [Complete]},"
       "{id: 2, type: Tunnel, on: {Complete: 9}}",
       "1.Start", "9.Start 8.Start 1.Complete"},
      {"{id: 1, type: Group, actions: [3, {type: tunnel}, {type: Tunnel, autostart: true, on: "
       "{Start: 7}}]},"
       "{id: 2, type: Component, actions: [{type: Tunnel, autostart: true, on: {Start: 8}}]}",
       "reset", "7.Start 7.Start"},
      {"{id: 1, type: Sequence, on: {Next: [7, 8]}}", "1.Start 1.Start 1.Start reset 1.Start",
       "7.Start 8.Start 7.Start"},
      {"{id: 1, type: Sequence, loop: true, on: {Next: [7, 8]}}", "1.Start 1.Start 1.Start",
       "7.Start 8.Start 7.Start"},
      {"{id: 1, type: Counter, on: {Complete: 2}, watch: [Reset]},"
       "{id: 2, type: Condition, counter: 1, int_value: 2.5, watch: [Equal, Less, Greater]}",
       "1.Start 1.Start 1.Start 1.Decrement 1.Reset 1.Start reset 1.Start",
       "2.Less 2.Equal 2.Greater 2.Equal 1.Reset 2.Less 2.Less"},
      {"{id: 1, type: Sender, dispatchers: [2, 100, 3]}, {id: 4, type: Sender, dispatcher: 2},"
       "{id: 2, type: Dispatcher, watch: [Out]},"
       "{type: Component, actions: [{id: 3, type: Dispatcher, autostart: true, watch: [Out]}]}",
       "1.In 2.Start 3.Off 1.Start 4.Start", "3.Out 2.Out 2.Out"},
      {"{id: 1, type: Component, stop_on_complete: true, watch: [Start, Complete], actions: ["
       "{type: ComponentIn, on: {Start: 2}}, {id: 2, type: Dispatcher, on: {Out: 3.Complete}},"
       "{id: 3, type: ComponentOut}]}, {id: 4, type: Sender, dispatcher: 2}",
       "1.Start 4.Start 4.Start 1.Start 1.Stop 4.Start", "1.Start 1.Complete 1.Start"},
      {"{id: 1, type: ChangeLanguage, locale: de, watch: [Start, Complete]},"
       "{id: 2, type: SceneAction, autostart: true, watch: [Start]}",
       "1.Start 2.Start reset", "2.Start 1.Start 1.Complete 2.Start"},
  };
  // In the dispatchers' book 1.In reaches just 3, as 2 has not been started. After 2.Start and
  // 3.Off, both senders reach 2 alone, which gives the two 2.Out.
  for (const Case& each : cases) {
    Open(ReplaceAll(R"([{id: 50, nodes: [{id: 100}], actions: [ACTIONS,
      {id: 7, type: Tunnel, watch: [Start]}, {id: 8, type: Tunnel, watch: [Start]},
      {id: 9, type: Tunnel, watch: [Start]}]}])",
                    "ACTIONS", each.actions));
    for (const std::string& step : Split(each.script, ' ')) {
      if (step == "reset") {
        player->ResetScene();
        Settle();
      } else {
        // For "1.Start", stoi reads the 1 and stops at the dot, and the second part is the entry.
        Invoke(std::stoi(step), Split(step, '.')[1]);
      }
    }
    // Exits of actions that start with the page are included, so they stand first in the expected
    // text.
    EXPECT_EQ(Fired(), each.fired) << each.actions;
    Close();
  }
}

TEST_F(FlowActionsTest, AConditionReadsItsNode) {
  // Position compares with a tolerance, 2.05 passing for 2, and with z turned round: the node's -3
  // equals 3. Radius 2 accepts [0, 1, 3], which is about 1.41 away. Rotation is given in radians
  // with x negated, so 30 degrees is -0.5236. Scale ignores z, 9 passing for 4. World x is 5 + 1 =
  // 6, which is Greater than 1. A distance to something that is no node fires nothing.
  const std::pair<const char*, const char*> cases[] = {
      {"position, vector_value: [1, 2.05, 3]", "1.Equal"},
      {"position, vector_value: [1, 2, -3]", "1.Not_Equal"},
      {"position, vector_value: [0, 1, 3], radius: 2", "1.Equal"},
      {"rotation, vector_value: [-0.5236, 0, 1.5708]", "1.Equal"},
      {"scale, vector_value: [2, 3, 9]", "1.Equal"},
      {"localPositionY, float_value: 2", "1.Equal"},
      {"worldPositionX, float_value: 1", "1.Not_Equal 1.Greater"},
      {"distance, object2: 10, float_value: 4", "1.Not_Equal 1.Less"},
      {"distance, object2: 1", ""},
      {"visible", "1.Equal"},
      {"currentFrame", ""},
      {"colour", ""},
  };
  for (auto [keys, fired] : cases) {
    Open(ReplaceAll(R"(
    - id: 5
      nodes:
        - id: 10
          position: [5, 0]
          nodes: [{id: 11, box: [1, 1], position: [1, 2, -3], scale: [2, 3, 4], rotation: [30, 0, 90]}]
      actions:
        - {id: 1, type: Condition, object: 11, autostart: true, property: KEYS,
           watch: [Equal, Not_Equal, Less, Greater]})",
                    "KEYS", keys));
    EXPECT_EQ(Fired(), fired) << keys;
    Close();
  }
  EXPECT_THAT(LogText(), HasSubstr("Unknown condition property: colour"));
}

TEST_F(FlowActionsTest, AUniqueRandomGivesEachItsTurnAndNeverTwoInARow) {
  Open(R"([{id: 5, actions: [
    {id: 1, type: Random, unique: true, on: {Random: [7, 8, 9], Other: 1}},
    {id: 7, type: Tunnel, watch: [Start]}, {id: 8, type: Tunnel, watch: [Start]},
    {id: 9, type: Tunnel, watch: [Start]}]}])");
  std::set<std::vector<std::string>> rounds;
  for (int round = 0; round < 40; ++round) {
    for (int turn = 0; turn < 3; ++turn) Invoke(1);
    rounds.insert(Split(Fired(), ' '));
  }
  // If 9 ends the first round, the orders seen are 7 8 9 and 8 7 9. Neither begins with 9, so none
  // comes twice in a row where two rounds meet. Forty rounds make it very unlikely that one of the
  // two orders fails to turn up.
  ASSERT_EQ(rounds.size(), 2u);
  for (const auto& round : rounds) {
    EXPECT_THAT(round, testing::UnorderedElementsAre("7.Start", "8.Start", "9.Start"));
    EXPECT_EQ(round.back(), rounds.begin()->back());
  }
}

TEST_F(FlowActionsTest, ATimerStartsOverAndEndsWithItsPage) {
  Open("[{id: 5, actions: [{id: 1, type: Timer, time: 1, watch: [Complete]}]}, {id: 6}]");
  // The second start comes at 0.9 seconds and begins the full second anew, so nothing has fired at
  // 1.8 and a single Complete comes by 2.0.
  for (int start = 0; start < 2; ++start) {
    Invoke(1);
    RunFor(0.9f);
  }
  EXPECT_EQ(Fired(), "");
  RunFor(0.2f);
  EXPECT_EQ(Fired(), "1.Complete");

  Invoke(1);
  player->NextPage();
  RunFor(3);
  EXPECT_EQ(Fired(), "");
}

TEST_F(FlowActionsTest, StopsACycleAndWorksAgainInTheNextFrame) {
  Open(R"([{id: 50, actions: [
    {id: 1, type: Tunnel, on: {Start: [1, 1]}},
    {id: 2, type: Sequence, loop: true, on: {Next: 3}}, {id: 3, type: Random, on: {Random: 2}},
    {id: 4, type: Timer, on: {Complete: 4}},
    {id: 9, type: Tunnel, watch: [Complete]}]}])");
  // The three loops differ: a tunnel that starts itself twice, two actions that start each other,
  // and a timer without a time that restarts itself.
  for (int cycle : {1, 2, 4}) {
    // Remembering the length of the log ties the message to this loop and not to an earlier one.
    size_t logged = LogText().size();
    Invoke(cycle);
    Step();
    EXPECT_THAT(LogText().substr(logged), HasSubstr("Actions cycling detected")) << cycle;
    // After the frame has passed, an unrelated action must run as usual.
    Invoke(9);
    EXPECT_EQ(Fired(), "9.Complete");
  }
}

TEST_F(FlowActionsTest, ACopyMayBeDroppedFromInsideItsOwnCall) {
  struct Dropper : BaseAction {
    void Start() override { held.reset(); }
    ActionPtr held;
  } dropper;
  // The two zeros just make two relations. The first is pointed at the dropper below, so the copy
  // is released while a second relation still waits in the same call.
  Open("[{id: 5, actions: [{id: 1, type: Timer, time: 1, on: {Complete: [0, 0]}}]}]");
  dropper.held = Find<BaseAction>(1).Copy();
  dropper.held->relations[0].action = dropper;
  // This reference does not keep the copy alive: held owns it, and the reference turns empty when
  // Start lets go.
  Ref<BaseAction> copy = dropper.held.get();
  copy->Start();
  RunFor(0.9f);
  EXPECT_TRUE(copy);
  RunFor(0.2f);
  EXPECT_FALSE(copy);
}

}  // namespace
}  // namespace BookPlayer
