/*
 * Runs the cooking navigation components in a small scene built from YAML and reads what they
 * report. Their events are wired in that YAML to a Characters component, which appends each call
 * to a shared list of notes, while the return to the menu is heard on the signal bus and kept as
 * frame numbers. Each test then taps, presses or lets time pass, and compares the notes, the
 * frames or the index list with what it expects.
 */
#include "games/cooking/navigation/MiniGamesChannel.h"
#include "games/cooking/navigation/Navigation.h"
#include "games/cooking/tasks/TaskBridge.h"
#include "support/EngineTest.h"

// Stands in for the characters: busy for as many frames as it is told, and writes down what scene
// data sends it.
class Characters : public Component, public Cooking::IMainCharactersState {
 public:
  // Static, so it outlives the scene and the test; the fixture clears it before each load.
  static inline std::vector<std::string> notes;
  int busyFrames = 0;

  bool IsMainCharactersBusy() override { return busyFrames > 0; }
  void Note(const std::string& text) { notes.push_back(text); }
  void NoteObject(Ref<SceneObject> object) { Note(object->Name()); }

 private:
  void OnFrame() override {
    // Counts down once a frame, so a value of 40 is used up after 40 frames.
    if (busyFrames > 0) --busyFrames;
  }

  ENGINE_COMPONENT(Characters, Component, Operations(Note, NoteObject));
};

namespace {

using namespace Cooking;
using testing::ElementsAre;
using VezodOdod::SimpleIoC::Modules::Signals::Bus;

class CookingNavigationTest : public EngineTest {
 protected:
  CookingNavigationTest() {
    Characters::notes.clear();
    LoadYaml(R"(
- name: Characters
  components: [Characters]
- name: Game
  components:
    - ScrollEffectHandler:
        invokersToTarget: {/Menu/A: /A, /Menu/B: /B, /Menu/C: /C}
        randomInvoked: [{target: /Characters, call: NoteObject}]
        targetInvoked: [{target: /Characters, call: NoteObject}]
    - BackButtonHandler: {globalVisualization: /Characters, buttonPress: [{target: /Characters, call: Note, with: press}]}
    - InactivityHandler: {inactive: [{target: /Characters, call: Note, with: idle}]}
    - CookingVisualizeSequencedRandomizer: {repeatableIndex: 2}
- name: Menu
  children:
    - {name: A, components: [TaskActionInvoker]}
    - {name: B, components: [TaskActionInvoker]}
    - {name: C, components: [TaskActionInvoker]}
- {name: A}
- {name: B}
- {name: C}
)");
    Bus::GetSignal<MiniGamesChannel::ReturnBeganSignal>().AddListener(
        this, [this] { returns.push_back(Time::Frame()); });
  }
  ~CookingNavigationTest() override {
    // The listener captures this fixture, so it must go before the fixture does, or a later
    // dispatch would call into a dead object.
    Bus::GetSignal<MiniGamesChannel::ReturnBeganSignal>().RemoveListenersOf(this);
  }

  std::vector<int64_t> returns;
};

TEST_F(CookingNavigationTest, ATappedRoomIsEnteredAndAnotherAnswersNeverItself) {
  // The other room is drawn at random, so one tap proves little. If B could be drawn among the
  // three, twenty taps would miss it only about three times in ten thousand.
  for (int i = 0; i < 20; ++i) {
    Characters::notes.clear();
    Get<tasks::TaskActionInvoker>("/Menu/B").DoAction();
    ASSERT_EQ(Characters::notes.size(), 2u);
    // The random answer comes first and is A or C; the tapped room's own follows.
    EXPECT_NE(Characters::notes[0], "B");
    EXPECT_EQ(Characters::notes[1], "B");
  }
}

TEST_F(CookingNavigationTest, BackAnswersAtOnceAndReturnsOnceTheMainCharacterIsFree) {
  Get<Characters>("Characters").busyFrames = 40;
  int64_t pressed = Time::Frame();
  Get<BackButtonHandler>("Game").GoToMenu();
  Get<BackButtonHandler>("Game").GoToMenu();
  EXPECT_THAT(Characters::notes, ElementsAre("press", "press"));
  // After 39 frames the count is still 1, so nothing may have returned. The two further frames
  // cover the last busy one and leave room for either order of updates within a frame.
  Step(39);
  EXPECT_TRUE(returns.empty());
  Step(2);
  ASSERT_EQ(returns.size(), 2u);
  EXPECT_EQ(returns[0], returns[1]);
  EXPECT_LE(returns[0] - pressed, 41);

  // Nobody is busy now, so the return begins within the call, with no frame stepped.
  Get<BackButtonHandler>("Game").GoToMenu();
  EXPECT_EQ(returns.size(), 3u);
}

TEST_F(CookingNavigationTest, InactivityIsToldEveryFiveSecondsUntilStopped) {
  auto& handler = Get<InactivityHandler>("Game");
  handler.StartWaiting();
  // Told at 5, 10 and 15 seconds; the extra tenth keeps the third clear of rounding.
  RunFor(15.1f);
  EXPECT_EQ(Characters::notes.size(), 3u);
  // Starting again begins a new wait: without it the fourth note would fall due at about 20
  // seconds, just where the next 4.9 seconds end.
  handler.StartWaiting();
  RunFor(4.9f);
  EXPECT_EQ(Characters::notes.size(), 3u);
  handler.StopWaiting();
  RunFor(10);
  EXPECT_EQ(Characters::notes.size(), 3u);
}

TEST_F(CookingNavigationTest, TheRandomizerKeepsItsRepeatableIndexForLast) {
  auto& randomizer = Get<CookingVisualizeSequencedRandomizer>("Game");
  randomizer.SetMax(4);
  EXPECT_EQ(randomizer.Indexes().size(), 4u);
  EXPECT_EQ(randomizer.Indexes().back(), 2);
  // A smaller maximum takes no index away: the list still has four.
  randomizer.SetMax(3);
  EXPECT_EQ(randomizer.Indexes().size(), 4u);

  std::vector<int> taken;
  for (int i = 0; i < 4; ++i) taken.push_back(randomizer.GetValue());
  EXPECT_EQ(taken.back(), 2);
  // Index 2 is given back twice but is listed once, and forcing it moves it ahead of the 0.
  randomizer.ReturnValueToList(2);
  randomizer.ReturnValueToList(2);
  randomizer.ReturnValueToList(0);
  randomizer.ForceProvideRepeatableIndex();
  EXPECT_THAT(randomizer.Indexes(), ElementsAre(2, 0));
}

}  // namespace
