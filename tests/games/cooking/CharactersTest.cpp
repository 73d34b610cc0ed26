/*
 * Checks how the kitchen's characters react to food, mouth requests and navigation signals, and
 * when they count as busy. The tests call a character, the registry of characters or a signal bus,
 * then read which animator triggers are set as a result. Most look straight after the call,
 * without a step in between.
 */
#include "games/cooking/characters/Characters.h"
#include "games/cooking/navigation/MiniGamesChannel.h"
#include "kit/tasks/Quiz.h"
#include "support/EngineTest.h"

namespace {

using namespace Cooking;
using VezodOdod::SimpleIoC::Modules::Signals::Bus;
using VezodOdod::TaskBasedGameplayFramework::QuizFramework::CollidedIdentifierPair;

// The fixture's raccoon (identifier 1, the main character) and cat (2), whose random reactions
// play on every draw above 0.
class CharactersTest : public EngineTest {
 protected:
  CharactersTest() {
    LoadScene("kitchen/Watching");
    Step();
  }
  static CommonCharacterAnimator& Character(std::string_view who) {
    return Get<CommonCharacterAnimator>(who);
  }
  static GlobalGameplayVisualization& Registry() {
    return Get<GlobalGameplayVisualization>("/Characters");
  }
  // GetBool reads a trigger too: true while it is set.
  static bool Pending(std::string_view who, std::string_view trigger) {
    return Get<Animator>(who).GetBool(std::string(trigger));
  }
};

TEST_F(CharactersTest, BusyUntilTheEndOfAReactionButNeverInAnIdle) {
  struct Case {
    std::string state;
    float normalizedTime;
    bool busy;
  } cases[] = {{"Idle", 0.5f, false},
               {"Idle2", 0.1f, false},
               {"Eat", 3.995f, false},
               {"Eat", 4.5f, true},
               {"Eat", 0, true}};
  // Only the fraction of the normalized time counts: 3.995 is the end of a fourth round and no
  // longer busy, while 4.5 is halfway through a fifth. The registry agrees each time, since the
  // raccoon is the main character.
  for (const Case& c : cases) {
    Get<Animator>("/Raccoon").PlayFrom(c.state, c.normalizedTime, 0);
    EXPECT_EQ(Character("/Raccoon").IsBusy(), c.busy) << c.state << " " << c.normalizedTime;
    EXPECT_EQ(Registry().IsMainCharactersBusy(), c.busy) << c.state << " " << c.normalizedTime;
  }
}

TEST_F(CharactersTest, AFoodDoneOnOneCharacterStirsOnlyTheOthers) {
  Owner owner;
  int raccoonStarts = 0, catStarts = 0;
  Character("/Raccoon").StartPlaying.Add(&owner, [&] { ++raccoonStarts; });
  Character("/Cat").StartPlaying.Add(&owner, [&] { ++catStarts; });
  // Food 5 meets identifier 1, the raccoon, so the cat is the one to look on.
  CollidedIdentifierPair pair(0, {5}, {1});
  Registry().Done(Ref<ITaskPurposeData>(&pair));
  EXPECT_FALSE(Pending("/Raccoon", "OnOtherHeroDrop"));
  EXPECT_TRUE(Pending("/Cat", "OnOtherHeroDrop"));
  EXPECT_EQ(raccoonStarts, 0);
  EXPECT_EQ(catStarts, 1);
}

TEST_F(CharactersTest, TheMouthOpensOnlyOutsideALockAndWhenShut) {
  CommonCharacterAnimator& raccoon = Character("/Raccoon");
  // The lock lasts one second and holds back opening alone; closing still works within it. The 1.1
  // s below outlast it.
  raccoon.DisableOpenMouth(1);
  raccoon.OpenMouth();
  EXPECT_FALSE(Pending("/Raccoon", "OpenMouth"));
  raccoon.CloseMouth();
  EXPECT_TRUE(Pending("/Raccoon", "CloseMouth"));
  RunFor(1.1f);
  raccoon.OpenMouth();
  EXPECT_TRUE(Pending("/Raccoon", "OpenMouth"));
  EXPECT_FALSE(Pending("/Raccoon", "CloseMouth"));
}

TEST_F(CharactersTest, TheWayBackWavesTheMainCharacterAlone) {
  Bus::GetSignal<MiniGamesChannel::ReturnBeganSignal>().Dispatch();
  EXPECT_TRUE(Pending("/Raccoon", "ToMenu"));
  EXPECT_FALSE(Pending("/Cat", "ToMenu"));
  // Unlike the way back, this signal reaches both characters.
  Bus::GetSignal<MiniGamesChannel::EffectBeganSignal>().Dispatch();
  EXPECT_TRUE(Pending("/Raccoon", "NextRoom"));
  EXPECT_TRUE(Pending("/Cat", "NextRoom"));
}

}  // namespace
