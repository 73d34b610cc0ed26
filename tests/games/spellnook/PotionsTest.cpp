#include "engine/canvas/controls/Button.h"
#include "engine/render/view/Camera.h"
#include "games/spellnook/RoomTest.h"
#include "games/spellnook/crystals/FingerHint.h"
#include "games/spellnook/potions/PotionsFruitDrag.h"
#include "games/spellnook/potions/PotionsGame.h"
#include "games/spellnook/ui/TutorialSignals.h"

namespace {

using namespace Spellnook;
using namespace Spellnook::Gameplay::Potions;

class PotionsTest : public RoomTest {
 protected:
  PotionsTest() {
    Signals::Get<SetTargetPatternSignal>().AddListener(
        this, [this](PatternType pattern, int count) { _pattern = pattern, _count = count; });
  }

  // Picks the potion and waits for the book to settle on the table.
  void Brew(std::string_view potion) {
    for (const Ref<PotionsPopupButton>& button : FindComponents<PotionsPopupButton>())
      if (button->Object().Name() == potion) button->GetComponent<Button>()->Click();
    RunFor(3);
  }
  static std::vector<Ref<PotionsFruit>> Fruits(bool right, PatternType pattern) {
    std::vector<Ref<PotionsFruit>> found;
    for (const Ref<PotionsFruit>& fruit : FindComponent<PotionsFruitDrag>()->CurrentSet()->Fruits())
      if ((fruit->patternType == pattern) == right && !fruit->isInsideCauldron)
        found.push_back(fruit);
    return found;
  }
  static Vec2 OnScreen(const Ref<PotionsFruit>& fruit) {
    return Camera::Main()->WorldToScreen(fruit->Object().Position());
  }
  void Send(const Ref<PotionsFruit>& fruit) {
    Tap(OnScreen(fruit));
    RunFor(0.2f);
  }
  static float FingerAlpha() { return FindObject("Hint")->GetComponent<SpriteRenderer>()->Alpha(); }

  PatternType _pattern = PatternType::nothing;
  int _count = 0;
};

TEST_F(PotionsTest, EveryRightFruitMakesThePotionAndOneWrongFruitSpoilsTheNextRound) {
  Enter(SceneName::Potions);
  EXPECT_EQ(OpenScreens(), 1);
  Brew("Blue");
  EXPECT_EQ(OpenScreens(), 0);
  ASSERT_GE(_count, PotionsPopupButton::MinFruits);
  ASSERT_LE(_count, PotionsPopupButton::MaxFruits);
  ASSERT_EQ(static_cast<int>(Fruits(true, _pattern).size()), _count);
  for (const Ref<PotionsFruit>& fruit : Fruits(true, _pattern)) Send(fruit);
  RunFor(1);
  EXPECT_EQ(GameDataPrefs::GetElementCountByUniqueName("PotionsBlue"), 1);
  // The cauldron's animation, the magic, the panel's step and the popup.
  RunFor(5);
  EXPECT_EQ(OpenScreens(), 1);
  EXPECT_TRUE(Fruits(false, PatternType::nothing).empty());

  Brew("Blue");
  ASSERT_EQ(OpenScreens(), 0);
  ASSERT_FALSE(Fruits(true, _pattern).empty());
  ASSERT_FALSE(Fruits(false, _pattern).empty());
  Send(Fruits(true, _pattern).front());
  Send(Fruits(false, _pattern).front());
  // Once spoilt, nothing more goes in.
  Ref<PotionsFruit> late = Fruits(true, _pattern).front();
  Send(late);
  EXPECT_FALSE(late->isInsideCauldron);
  RunFor(1);
  EXPECT_EQ(FindComponent<PotionsCauldron>()->CollectedFruits(), 0);
  RunFor(5);
  EXPECT_EQ(OpenScreens(), 1);
  EXPECT_EQ(GameDataPrefs::GetElementCountByUniqueName("PotionsBlue"), 1);
  EXPECT_TRUE(TakeCaughtErrors().empty());
}

TEST_F(PotionsTest, AMixedPotionsSoupTurnsBlueYellowAndPinkEveryThreeSecondsFromTheFirstFruit) {
  Enter(SceneName::Potions);
  Brew("MixColor");
  Send(Fruits(true, _pattern).front());
  const SpriteRenderer& soup = *FindObject("Cauldron/Body/Soup")->GetComponent<SpriteRenderer>();
  // In 0.9 s the fruit is in, and each tint takes 1 s.
  RunFor(0.7f + 1.1f);
  // The palette's blue-light, yellow and pink.
  const Color blue = Color::FromBytes(0x50, 0x92, 0xff),
              yellow = Color::FromBytes(0xfc, 0xd5, 0x3f),
              pink = Color::FromBytes(0xff, 0x6d, 0xc6);
  for (Color expected : {blue, yellow, pink, blue}) {
    SCOPED_TRACE(testing::Message() << expected.r << " " << expected.g << " " << expected.b);
    EXPECT_NEAR(soup.GetColor().r, expected.r, 0.02f);
    EXPECT_NEAR(soup.GetColor().g, expected.g, 0.02f);
    EXPECT_NEAR(soup.GetColor().b, expected.b, 0.02f);
    // Half strength until the second right fruit.
    EXPECT_NEAR(soup.GetColor().a, 0.5f, 0.02f);
    RunFor(3);
  }
}

TEST_F(PotionsTest, AFruitLetGoOutsideTheCauldronGoesBackAndADragHidesTheHand) {
  Enter(SceneName::Potions);
  Brew("Red");
  Ref<PotionsFruit> fruit = Fruits(true, _pattern).front();
  // Asked for 4 s after the pattern was set; it shows 5.5 s after that.
  RunFor(7);
  EXPECT_GT(FingerAlpha(), 0.5f);
  Vec2 from = OnScreen(fruit);
  Drag(from, from + Vec2(0, 120), 0.4f);
  EXPECT_GT(glm::distance(fruit->Object().Position(), fruit->StartPosition()), 0.5f);
  RunFor(0.5f);
  EXPECT_LT(glm::distance(fruit->Object().Position(), fruit->StartPosition()), 1e-3f);
  EXPECT_FALSE(fruit->isInsideCauldron);
  EXPECT_LT(FingerAlpha(), 0.01f);
}

// The fruit trails a quick drag; let go with the finger over the cauldron's opening, it drops in.
TEST_F(PotionsTest, AFruitDraggedOverTheCauldronDropsInHoweverQuickTheDrag) {
  for (float seconds : {0.15f, 0.3f, 1.0f}) {
    SCOPED_TRACE(testing::Message() << seconds << " s");
    Enter(SceneName::Potions);
    Brew("Red");
    Ref<PotionsFruit> fruit = Fruits(true, _pattern).front();
    Bounds mouth = FindObject("Cauldron/Opening")->GetComponent<Collider>()->WorldBounds();
    // The fruit rides a unit above the finger, so the finger aims a unit below the middle.
    Vec2 to = Camera::Main()->WorldToScreen(mouth.Center() - Vec3(0, 1, 0));
    Drag(OnScreen(fruit), to, seconds);
    EXPECT_TRUE(fruit->isInsideCauldron);
    RunFor(1);
    EXPECT_EQ(FindComponent<PotionsCauldron>()->CollectedFruits(), 1);
  }
}

TEST_F(PotionsTest, AFruitCaughtOnItsWayBackStaysUnderTheFingerAndInFront) {
  // The fruits are laid out at random: each seed gives its own table, the same whatever the hall
  // used of the random numbers on the way in.
  for (int seed : {1, 2, 3}) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    Enter(SceneName::Potions);
    Random::Seed(seed);
    Brew("Red");
    Ref<PotionsFruit> fruit = Fruits(true, _pattern).front();
    Vec2 from = OnScreen(fruit);
    // Let go a little above, on the table still.
    Drag(from, from + Vec2(0, 60), 0.4f);
    RunFor(0.1f);
    // Caught again well before it is home, and held still once the drag has begun.
    Vec2 caught = OnScreen(fruit);
    Vec3 at = fruit->Object().Position();
    Press(caught);
    MoveFinger(caught + Vec2(0, 30));
    // It rides a unit above the finger.
    RunFor(0.25f);
    EXPECT_LT(glm::distance(Vec2(fruit->Object().Position()), Vec2(at) + Vec2(0, 1)), 0.3f);
    RunFor(0.4f);
    // Drawn in front of the others while it is held.
    EXPECT_EQ(fruit->GetComponent<SortingGroup>()->Order(), 100);
    Release(caught + Vec2(0, 30));
    RunFor(1);
  }
}

TEST_F(PotionsTest, ASecondHintWithinTheWaitReplacesTheFirstSoThatHidingLeavesNoHand) {
  Enter(SceneName::Potions);
  Brew("Green");
  std::vector<Ref<PotionsFruit>> right = Fruits(true, _pattern);
  Signals::Get<ShowTutorialSignal>().Dispatch(&right[0]->Object());
  RunFor(1);
  Signals::Get<ShowTutorialSignal>().Dispatch(&right[1]->Object());
  RunFor(6);
  EXPECT_GT(FingerAlpha(), 0.5f);
  Signals::Get<Common::HideTutorialSignal>().Dispatch();
  float brightest = 0;
  for (int frame = 0; frame < 60 * 8; ++frame) {
    Step();
    if (frame > 30) brightest = std::max(brightest, FingerAlpha());
  }
  EXPECT_LT(brightest, 0.01f);
}

}  // namespace
