#include "engine/physics/colliders/Collider.h"
#include "engine/render/view/Camera.h"
#include "games/spellnook/RoomTest.h"
#include "games/spellnook/crystals/CrystalDrag.h"
#include "games/spellnook/crystals/CrystalsGame.h"

namespace {

using namespace Spellnook;
using namespace Spellnook::Gameplay::Crystals;

class CrystalsTest : public RoomTest {
 protected:
  CrystalsTest() {
    Signals::Get<TargetColorsAndAmountSignal>().AddListener(
        this, [this](TargetColors colors, TargetAmounts amounts) {
          _colors = {colors.targetColor1, colors.targetColor2, colors.targetColor3};
          _amounts = {amounts.targetAmount1, amounts.targetAmount2, amounts.targetAmount3};
        });
    Signals::Get<CheckFormulaSignal>().AddListener(this, [this] { ++_judgements; });
  }

  static CrystalDrag& Table() { return *FindComponent<CrystalDrag>(); }
  static void Choose(std::string_view potion) {
    for (const Ref<CrystalsPopupPotionButton>& button : FindComponents<CrystalsPopupPotionButton>())
      if (button->Object().Name() == potion) return button->SetTargetsAndStartTheGame();
    FAIL() << "no potion " << potion;
  }
  static std::vector<Ref<DragObject>> InChest(DropObjectColor color) {
    std::vector<Ref<DragObject>> found;
    for (const Ref<DragObject>& crystal : Table().AllCrystals())
      if (crystal->color == color && !crystal->OnPlate()) found.push_back(crystal);
    return found;
  }
  static int OnPlates() {
    int count = 0;
    for (const Ref<DragObject>& crystal : Table().AllCrystals()) count += crystal->OnPlate();
    return count;
  }
  void TapCrystal(const Ref<DragObject>& crystal) {
    Tap(Camera::Main()->WorldToScreen(crystal->Object().Position()));
    RunFor(0.3f);
  }
  // Taps that many crystals of the colour onto the plates.
  void Serve(DropObjectColor color, int amount) {
    for (int i = 0; i < amount; ++i) TapCrystal(InChest(color).back());
  }
  void StartRound(std::string_view potion) {
    Choose(potion);
    RunFor(4);
  }

  std::vector<DropObjectColor> _colors;
  std::vector<int> _amounts;
  int _judgements = 0;
};

TEST_F(CrystalsTest, TheRoomOpensOnItsPopupAndTheBackKeyClosesItOnTheWayToTheHall) {
  Enter(SceneName::Crystals);
  EXPECT_EQ(OpenScreens(), 1);
  PressBack();
  Idle();
  RunFor(0.5f);
  EXPECT_EQ(Scenes().CurrentSceneName(), SceneName::Menu);
  EXPECT_EQ(OpenScreens(), 0);
  // Nothing is left over the hall to eat its touches.
  EXPECT_FALSE(FindObject("/Camera/TouchBlocker")->GetComponent<Collider>()->IsEnabled());
  EXPECT_TRUE(Gestures::IsEnabled());
  EXPECT_TRUE(TakeCaughtErrors().empty());
}

TEST_F(CrystalsTest, TheExactFormulaIsJudgedByItselfAndEachRightRoundAwardsThePotionUpToNine) {
  Enter(SceneName::Crystals);
  Choose("Orange");
  // Orange reads as red and yellow, never darkened with blue.
  EXPECT_THAT(_colors, testing::IsSupersetOf({DropObjectColor::Red, DropObjectColor::Yellow}));
  EXPECT_THAT(_colors, testing::Not(testing::Contains(DropObjectColor::Blue)));
  RunFor(3.5f);
  // The scroll is still on its way: moves are refused.
  TapCrystal(InChest(_colors[0]).back());
  EXPECT_EQ(OnPlates(), 0);
  EXPECT_EQ(OpenScreens(), 0);
  RunFor(0.5f);
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    for (int part = 0; part < 3; ++part) Serve(_colors[part], _amounts[part]);
    EXPECT_EQ(OnPlates(), _amounts[0] + _amounts[1] + _amounts[2]);
    EXPECT_EQ(_judgements, round - 1);
    // 2 s after the last move, and the button's press.
    RunFor(1.9f);
    EXPECT_EQ(_judgements, round - 1);
    RunFor(0.6f);
    EXPECT_EQ(_judgements, round);
    EXPECT_EQ(GameDataPrefs::GetElementCountByUniqueName("CrystalsOrange"), round == 1 ? 1 : 9);
    // The magic, the panel's step, and the popup's return, which puts the table back.
    RunFor(5);
    EXPECT_EQ(OpenScreens(), 1);
    EXPECT_EQ(OnPlates(), 0);
    if (round == 1) {
      GameDataPrefs::AddCountByUniqueName("CrystalsOrange", 8);
      StartRound("Orange");
    }
  }
  EXPECT_TRUE(TakeCaughtErrors().empty());
}

TEST_F(CrystalsTest, WrongAmountsLightTheirPartsAndTheReadyButtonJudgesWithoutAward) {
  Enter(SceneName::Crystals);
  StartRound("Blue");
  Serve(_colors[1], _amounts[1]);
  Serve(_colors[2], _amounts[2]);
  std::vector<float> lights;
  // The hint's press clears pressing before the button comes back up; it still judges.
  FindComponent<CrystalsGameManager>()->CheckButtonPress();
  RunFor(0.5f);
  EXPECT_EQ(_judgements, 1);
  RunFor(0.3f);
  for (const Ref<CrystalsRedLights>& light : FindComponents<CrystalsRedLights>())
    lights.push_back(light->Object().Child(0)->GetComponent<SpriteRenderer>()->Alpha());
  EXPECT_THAT(lights, testing::ElementsAre(1.f, 0.f, 0.f));
  EXPECT_EQ(GameDataPrefs::GetElementCountByUniqueName("CrystalsBlue"), 0);
  EXPECT_TRUE(FindObject("WrongPotion"));
  RunFor(4);
  EXPECT_EQ(OpenScreens(), 1);
  EXPECT_EQ(OnPlates(), 0);
  EXPECT_EQ(GameDataPrefs::GetElementCountByUniqueName("CrystalsBlue"), 0);
}

TEST_F(CrystalsTest, AnExtraCrystalOfAnotherColourSpoilsTheFormulaWithoutLightingAPart) {
  Enter(SceneName::Crystals);
  StartRound("Orange");
  for (int part = 0; part < 3; ++part) Serve(_colors[part], _amounts[part]);
  Ref<DragObject> extra = InChest(DropObjectColor::Blue).back();
  TapCrystal(extra);
  const CrystalsFormula& formula = *FindComponent<CrystalsFormula>();
  EXPECT_EQ(formula.State(), 1);
  EXPECT_EQ(formula.HintCrystal(), extra);
  // Not met, so not judged by itself.
  RunFor(3);
  EXPECT_EQ(_judgements, 0);
  FindComponent<CrystalsGameManager>()->CheckButtonPress();
  RunFor(0.8f);
  EXPECT_EQ(_judgements, 1);
  for (const Ref<CrystalsRedLights>& light : FindComponents<CrystalsRedLights>())
    EXPECT_EQ(light->Object().Child(0)->GetComponent<SpriteRenderer>()->Alpha(), 0);
  EXPECT_TRUE(FindObject("WrongPotion"));
  EXPECT_EQ(GameDataPrefs::GetElementCountByUniqueName("CrystalsOrange"), 0);
}

// A crystal trails a quick drag and stops short of where the finger stops; a plate with room takes
// it all the same, wherever over the plate the finger lets go.
TEST_F(CrystalsTest, ACrystalLetGoOverAPlateWithRoomIsTakenByThatPlate) {
  Enter(SceneName::Crystals);
  StartRound("Orange");
  // A colour of no part goes first, so that the formula is never met and no judgement comes.
  std::vector<Ref<DragObject>> chest;
  for (const Ref<DragObject>& crystal : Table().AllCrystals())
    if (std::ranges::find(_colors, crystal->color) == _colors.end()) chest.push_back(crystal);
  for (const Ref<DragObject>& crystal : Table().AllCrystals())
    if (std::ranges::find(_colors, crystal->color) != _colors.end()) chest.push_back(crystal);
  auto plate = [](int n) { return FindObject("Plates/Plate" + std::to_string(n)); };
  const Vec3 aims[] = {{0, 0, 0}, {-0.8f, 0.3f, 0}, {0.8f, -0.4f, 0}, {0, 0.5f, 0}, {0.5f, 0, 0}};
  size_t next = 0;
  for (int n : {2, 3, 1}) {
    for (const Vec3& aim : aims) {
      SCOPED_TRACE(testing::Message() << "plate " << n << " at " << aim.x << ", " << aim.y);
      Ref<DragObject> crystal = chest[next++];
      Drag(Camera::Main()->WorldToScreen(crystal->Object().Position()),
           Camera::Main()->WorldToScreen(plate(n)->Position() + aim), 0.4f);
      RunFor(0.6f);
      ASSERT_TRUE(crystal->OnPlate());
      EXPECT_EQ(crystal->currentDropPosition->Object().Parent(), plate(n));
    }
  }
  // A full plate takes no more: the crystal goes back to its place in the chest.
  Ref<DragObject> crystal = chest[next];
  Ref<PositionToDrop> home = crystal->currentDropPosition;
  Drag(Camera::Main()->WorldToScreen(crystal->Object().Position()),
       Camera::Main()->WorldToScreen(plate(2)->Position()), 0.4f);
  RunFor(0.6f);
  EXPECT_EQ(crystal->currentDropPosition, home);
  EXPECT_EQ(OnPlates(), 15);
  EXPECT_EQ(_judgements, 0);
  EXPECT_TRUE(TakeCaughtErrors().empty());
}

TEST_F(CrystalsTest, ACrystalLetGoOnAChestPlaceOfAnotherColourGoesBackToItsOwn) {
  Enter(SceneName::Crystals);
  StartRound("Orange");
  // A free place in the blue column.
  TapCrystal(InChest(DropObjectColor::Blue).back());
  Ref<PositionToDrop> free;
  for (const Ref<PositionToDrop>& place : FindComponents<PositionToDrop>())
    if (place->color == DropObjectColor::Blue && place->isEmpty) free = place;
  ASSERT_TRUE(free);
  Ref<DragObject> red = InChest(DropObjectColor::Red).back();
  Ref<PositionToDrop> home = red->currentDropPosition;
  // The crystal rides half a unit above the finger, twice its offset.
  Vec3 below = free->Object().Position() - Vec3(0, 1, 0);
  Drag(Camera::Main()->WorldToScreen(red->Object().Position()),
       Camera::Main()->WorldToScreen(below), 0.6f);
  RunFor(0.5f);
  EXPECT_EQ(red->currentDropPosition, home);
  EXPECT_TRUE(free->isEmpty);
  EXPECT_LT(glm::distance(red->Object().Position(), home->Object().Position()), 1e-3f);
}

TEST_F(CrystalsTest, ACrystalGrabbedWhileItsTapMoveRunsFollowsTheFingerAndTakesAPlace) {
  // Each seed lays out its own round.
  for (int seed : {1, 2, 3}) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    Enter(SceneName::Crystals);
    Random::Seed(seed);
    StartRound("Orange");
    Ref<DragObject> crystal = InChest(_colors[0]).back();
    Ref<PositionToDrop> home = crystal->currentDropPosition;
    // Tapped onto a plate, and caught on its way there.
    Tap(Camera::Main()->WorldToScreen(crystal->Object().Position()));
    ASSERT_TRUE(crystal->OnPlate());
    // The drag begins once the finger has slid on towards the chest.
    Vec2 caught = Camera::Main()->WorldToScreen(crystal->Object().Position());
    Vec2 towards =
        glm::normalize(Vec2(Camera::Main()->WorldToScreen(home->Object().Position())) - caught);
    Gesture finger{.startPosition = caught,
                   .position = caught + towards * 80.0f,
                   .pickedObject = &Table().Object()};
    Gestures::On(GestureType::DragStart)(finger);
    // It keeps its grip from there, a unit above the finger.
    finger.position =
        Vec2(Camera::Main()->WorldToScreen(home->Object().Position() - Vec3(0, 1, 0))) +
        towards * 80.0f;
    for (int frame = 0; frame < 60; ++frame) {
      Gestures::On(GestureType::Drag)(finger);
      Step();
    }
    EXPECT_LT(glm::distance(Vec2(crystal->Object().Position()), Vec2(home->Object().Position())),
              0.3f);
    Gestures::On(GestureType::DragEnd)(finger);
    RunFor(0.5f);
    EXPECT_EQ(crystal->currentDropPosition, home);
    EXPECT_EQ(OnPlates(), 0);
  }
}

using CrystalPickTest = EngineTest;

// With the camera 10 units away, the pick radius has to exceed 10 for anything to be picked.
TEST_F(CrystalPickTest, ThePickRadiusCountsTheCamerasDistance) {
  struct Case {
    float radius, planar;
    bool picked;
  };
  const Case cases[] = {{5, 0, false}, {10, 0, false}, {11, 4.5f, true}, {11, 4.7f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.radius << " at " << c.planar);
    LoadYaml(R"(
      - name: Camera
        tag: MainCamera
        position: [0, 0, -10]
        components: [Camera: {size: 5}]
      - name: Table
        components:
          - CrystalDrag: {startPosRadius: )" +
             std::to_string(c.radius) + R"(, crystals: [A, B]}
        children:
          - {name: A, position: [)" +
             std::to_string(c.planar) + R"(, 0], components: [SpriteRenderer, DragObject]}
          - {name: B, position: [-)" +
             std::to_string(c.planar) + R"(, 0], components: [SpriteRenderer, DragObject]}
    )");
    Step();
    Ref<DragObject> picked =
        Get<CrystalDrag>("Table").GetNearestDropObject(Camera::Main()->WorldToScreen({}));
    EXPECT_EQ(static_cast<bool>(picked), c.picked);
    // At one distance the earlier wins.
    if (picked) EXPECT_EQ(picked->Object().Name(), "A");
  }
}

}  // namespace
