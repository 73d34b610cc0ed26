#include "engine/audio/Audio.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/physics/touch/Gestures.h"
#include "engine/render/view/Camera.h"
#include "games/spellnook/common/GameDataPrefs.h"
#include "games/spellnook/common/LoadingScreen.h"
#include "games/spellnook/common/SpellnookScenesManager.h"
#include "games/spellnook/dressing/DressingDraggableCloth.h"
#include "games/spellnook/dressing/DressingTutorial.h"
#include "games/spellnook/hero/HeroDressing.h"
#include "games/spellnook/scrollmenu/Elements.h"
#include "games/spellnook/ui/TutorialSignals.h"
#include "support/EngineTest.h"

namespace {

using namespace Spellnook;

class DressingRoomTest : public EngineTest {
 protected:
  DressingRoomTest() { UseBuiltContent(); }

  static SpellnookScenesManager& Scenes() { return *SpellnookScenesManager::Instance; }
  static Vec2 OnScreen(Vec3 world) { return Camera::Main()->WorldToScreen(world); }
  static Vec2 OnScreen(const SceneObject& object) { return OnScreen(object.Position()); }
  static DressingScroll& Row(std::string_view name) { return Get<DressingScroll>(name); }
  static SceneObject& Slot(ClothType type) {
    return HeroDressing::Instance->GetSlotByType(type)->Object();
  }
  static DressingTutorial& Hint() { return Get<DressingTutorial>("Hint"); }

  void GoTo(SceneName place) {
    Scenes().LoadScene(place);
    ASSERT_TRUE(RunUntil([] { return !Scenes().IsSwitching(); }));
    RunFor(LoadingScreen::Instance->EffectDuration() + 0.1f);
  }
  void Enter() {
    GameDataPrefs::SetHasShownStartScene(true);
    LoadScene("Spellnook");
    ASSERT_TRUE(RunUntil([] { return Scenes().CurrentSceneName() == SceneName::Menu; }));
    ASSERT_TRUE(RunUntil([] { return !Scenes().IsSwitching(); }));
    GoTo(SceneName::Dressing);
  }
  // Takes the cloth by finger 0, brings it over `to` and holds it there for a while.
  void Carry(const SceneObject& cloth, Vec3 to) {
    Vec2 from = OnScreen(cloth), over = OnScreen(to - Vec3(0, 0.4f, 0));
    Press(from, 0);
    for (int step = 1; step <= 40; ++step) {
      MoveFinger(glm::mix(from, over, std::min(1.f, static_cast<float>(step) / 20)), 0);
      Step();
    }
  }
  void DragOnto(const SceneObject& cloth, Vec3 to) {
    Carry(cloth, to);
    Release(OnScreen(to - Vec3(0, 0.4f, 0)), 0);
    RunFor(0.6f);
  }
  static bool InRow(DressingScroll& row, Ref<DressingDraggableCloth> cloth) {
    return std::ranges::find(row.Objects(), cloth) != row.Objects().end();
  }
};

TEST_F(DressingRoomTest, AHatPutOnIsSavedWornInTheHallAndTakenOffFallsBackToTheDefault) {
  Enter();
  DressingScroll& hats = Row("Rows/Hats");
  Ref<DressingDraggableCloth> pirate = &Get<DressingDraggableCloth>("Hats/Clothes/Pirate");
  // The row shows it in its window, wherever the ring stands.
  while (hats.SelectedObject() != pirate) {
    hats.MoveObjectsOnClick(true);
    RunFor(0.4f);
  }
  size_t before = hats.Objects().size();

  DragOnto(pirate->Object(), Slot(ClothType::Hat).Position());
  EXPECT_EQ(GameDataPrefs::CurrentHeroHat(), "HatPirate");
  EXPECT_TRUE(GameDataPrefs::IsDressingTutorialPassed());
  EXPECT_TRUE(pirate->wasApplied);
  EXPECT_EQ(hats.Objects().size(), before - 1);
  EXPECT_FALSE(InRow(hats, pirate));

  GoTo(SceneName::Menu);
  EXPECT_TRUE(HeroDressing::Instance->IsClothApplied(ClothName::HatPirate));
  EXPECT_FALSE(pirate) << "a worn cloth goes with its room";

  GoTo(SceneName::Dressing);
  pirate = &Get<DressingDraggableCloth>("Head/Top/Pirate");
  ASSERT_TRUE(pirate->wasApplied) << "what the raccoon wears waits on it, not in the row";
  EXPECT_FALSE(InRow(Row("Rows/Hats"), pirate));

  // Pulled off and let go beside the raccoon, it shrinks away and rejoins its row.
  DragOnto(pirate->Object(), Slot(ClothType::Hat).Position() + Vec3(4, -3, 0));
  EXPECT_EQ(GameDataPrefs::CurrentHeroHat(), "Default");
  EXPECT_FALSE(pirate->wasApplied);
  EXPECT_TRUE(InRow(Row("Rows/Hats"), pirate));
  EXPECT_TRUE(HeroDressing::Instance->IsClothApplied(ClothName::Default));
}

TEST_F(DressingRoomTest, AClothMissedFliesBackAndATapBringsItOn) {
  Enter();
  DressingScroll& faces = Row("Rows/Faces");
  Ref<DressingDraggableCloth> chosen = faces.SelectedObject();
  Vec3 home = chosen->Object().LocalPosition();

  DragOnto(chosen->Object(), Slot(ClothType::Hat).Position() + Vec3(0, 2, 0));
  EXPECT_NEAR(glm::distance(chosen->Object().LocalPosition(), home), 0, 0.01f);
  EXPECT_FALSE(chosen->wasApplied);

  Tap(OnScreen(chosen->Object()));
  RunFor(0.7f);
  EXPECT_TRUE(chosen->wasApplied);
  EXPECT_EQ(GameDataPrefs::CurrentHeroFaceAttribute(), EnumName(chosen->clothName()));
}

// The raccoon answers a tap with a giggle, on its body and on a cloth it wears, and stays on its
// spot.
TEST_F(DressingRoomTest, TheRaccoonGigglesWhenTappedOnItsBodyOrOnACloth) {
  Enter();
  std::vector<std::string> heard;
  Audio::Started().Add(this, [&](const AudioClip& clip) { heard.push_back(clip.Name()); });
  SceneObject& hero = HeroDressing::Instance->Object();
  Vec3 spot = hero.Position();
  // On its body, and on its feet, below every slot.
  for (Vec3 at : {Slot(ClothType::BodyCostume).Position(), spot + Vec3(0, 0.2f, 0)}) {
    heard.clear();
    Tap(OnScreen(at));
    RunFor(1);
    EXPECT_THAT(heard, testing::Contains(testing::HasSubstr("giggle")));
    EXPECT_NEAR(glm::distance(hero.Position(), spot), 0, 0.01f);
  }

  Ref<DressingDraggableCloth> hat = Row("Rows/Hats").SelectedObject();
  DragOnto(hat->Object(), Slot(ClothType::Hat).Position());
  ASSERT_TRUE(hat->wasApplied);
  RunFor(2);
  heard.clear();
  Tap(OnScreen(Slot(ClothType::Hat)));
  RunFor(1);
  EXPECT_THAT(heard, testing::Contains(testing::HasSubstr("giggle")));
  EXPECT_TRUE(hat->wasApplied);
}

// Let go with its picture over its place on the raccoon, a cloth goes on from each place of its
// row's window: left, middle and right.
TEST_F(DressingRoomTest, AClothLetGoOverTheRaccoonGoesOnFromEveryPlaceOfItsRow) {
  Enter();
  struct Case {
    std::string_view row;
    ClothType type;
  };
  for (Case c : {Case{"Rows/Hats", ClothType::Hat}, Case{"Rows/Faces", ClothType::FaceAttribute},
                 Case{"Rows/Costumes", ClothType::BodyCostume}}) {
    for (int place : {1, 0, -1, 1}) {
      SCOPED_TRACE(std::string(c.row) + " place " + std::to_string(place));
      DressingScroll& row = Row(c.row);
      Ref<DressingDraggableCloth> cloth;
      for (const Ref<DressingDraggableCloth>& each : row.Objects())
        if (each->Object().IsActive() &&
            std::abs(each->Object().LocalPosition().x - 1.9f * static_cast<float>(place)) < 0.1f)
          cloth = each;
      ASSERT_TRUE(cloth);
      // A quick drag, let go as soon as the finger is there, while the cloth still trails it.
      Vec2 from = OnScreen(cloth->Object()),
           over = OnScreen(Slot(c.type).Position() - Vec3(0, 0.4f, 0));
      Press(from, 0);
      for (int step = 1; step <= 12; ++step) {
        MoveFinger(glm::mix(from, over, static_cast<float>(step) / 12), 0);
        Step();
      }
      Release(over, 0);
      RunFor(1.1f);
      EXPECT_TRUE(cloth->wasApplied);
      EXPECT_TRUE(HeroDressing::Instance->IsClothApplied(cloth->clothName()));
    }
  }
}

// A child puts the finger where the cloth is worn, the eyes for glasses, and the cloth rides a
// little above it: a quick drag let go there puts it on, again and again, while the raccoon sways.
TEST_F(DressingRoomTest, AClothLetGoWithTheFingerOnItsPlaceGoesOnEveryTime) {
  Enter();
  for (auto [row, type] :
       {std::pair{"Rows/Hats", ClothType::Hat}, std::pair{"Rows/Faces", ClothType::FaceAttribute},
        std::pair{"Rows/Costumes", ClothType::BodyCostume}}) {
    for (int time = 0; time < 6; ++time) {
      SCOPED_TRACE(std::string(row) + " time " + std::to_string(time));
      Ref<DressingDraggableCloth> cloth = Row(row).LeftObject();
      Drag(OnScreen(cloth->Object()), OnScreen(Slot(type)), 0.2f);
      RunFor(1.3f);
      EXPECT_TRUE(cloth->wasApplied);
    }
  }
}

// Every cloth hears a cancel; the one judged is the one being dragged, over the raccoon.
TEST_F(DressingRoomTest, ACancelledDragIsJudgedWhereTheDraggedClothIs) {
  Enter();
  Ref<DressingDraggableCloth> costume = Row("Rows/Costumes").SelectedObject();
  Carry(costume->Object(), Slot(ClothType::BodyCostume).Position());
  Gestures::SetEnabled(false);
  Step(2);
  Gestures::SetEnabled(true);
  RunFor(0.6f);
  EXPECT_TRUE(costume->wasApplied);
  EXPECT_EQ(GameDataPrefs::CurrentHeroBodyCostume(), EnumName(costume->clothName()));
  EXPECT_FALSE(DressingDraggableCloth::IsDragging());
  EXPECT_FALSE(DressingEvents::Instance->currentMovingCloth);
}

TEST_F(DressingRoomTest, TheHandComesAfterFiveAndAHalfSecondsAndAgainAfterAMissUntilAClothIsOn) {
  Enter();
  RunFor(5.3f - LoadingScreen::Instance->EffectDuration() - 0.1f);
  EXPECT_FALSE(Hint().IsShowing());
  RunFor(0.4f);
  EXPECT_TRUE(Hint().IsShowing());

  Ref<DressingDraggableCloth> costume = Row("Rows/Costumes").SelectedObject();
  Carry(costume->Object(), Slot(ClothType::Hat).Position() + Vec3(0, 2.5f, 0));
  EXPECT_FALSE(Hint().IsShowing());
  Release(OnScreen(Slot(ClothType::Hat).Position() + Vec3(0, 2.1f, 0)), 0);
  RunFor(5.3f);
  EXPECT_FALSE(Hint().IsShowing());
  RunFor(0.4f);
  EXPECT_TRUE(Hint().IsShowing());

  RunFor(1);
  DragOnto(Row("Rows/Costumes").SelectedObject()->Object(),
           Slot(ClothType::BodyCostume).Position());
  RunFor(7);
  EXPECT_FALSE(Hint().IsShowing());
  EXPECT_FALSE(Hint().IsPending());

  // The tutorial button still brings it back.
  Signals::Get<Common::ShowTutorialSignal>().Dispatch();
  RunFor(0.6f);
  EXPECT_TRUE(Hint().IsShowing());
}

TEST_F(DressingRoomTest, AnUnknownSavedHatShowsTheDefaultAndLeavesEveryHatInItsRow) {
  GameDataPrefs::SetCurrentHeroHat("HatFromAnOlderSet");
  Enter();
  EXPECT_TRUE(HeroDressing::Instance->IsClothApplied(ClothName::Default));
  EXPECT_EQ(Row("Rows/Hats").Objects().size(), 9u);
  EXPECT_FALSE(Row("Rows/Hats").AppliedObject());
}

// The element panel, slid up as a reward shows it, reaches over the costumes' row: a panel that the
// child has not opened takes no touch from the clothes under it.
TEST_F(DressingRoomTest, ThePanelSlidUpOverTheRoomLeavesTheCostumesUnderItToTheChild) {
  Enter();
  Signals::Get<HideScrollPanelSignal>().Dispatch(false, 0.3f);
  RunFor(0.5f);
  Ref<DressingDraggableCloth> tapped = Row("Rows/Costumes").SelectedObject();
  Tap(OnScreen(tapped->Object()));
  // Its flight, and the row closing up behind it.
  RunFor(1.2f);
  EXPECT_TRUE(tapped->wasApplied);
  Ref<DressingDraggableCloth> dragged = Row("Rows/Costumes").SelectedObject();
  DragOnto(dragged->Object(), Slot(ClothType::BodyCostume).Position());
  EXPECT_TRUE(dragged->wasApplied);
  EXPECT_EQ(GameDataPrefs::CurrentHeroBodyCostume(), EnumName(dragged->clothName()));
}

// Mid-drag, the way back leaves no cloth holding the lock, so the next visit's clothes can be
// taken.
TEST_F(DressingRoomTest, BackMidDragReturnsToTheHallAndTheNextVisitsClothesCanBeTaken) {
  Enter();
  Carry(Row("Rows/Hats").SelectedObject()->Object(), Vec3(0, 0, 0));
  PressBack();
  ASSERT_TRUE(RunUntil([] { return !Scenes().IsSwitching(); }));
  EXPECT_EQ(Scenes().CurrentSceneName(), SceneName::Menu);
  Release(OnScreen(Vec3(0, 0, 0)), 0);
  EXPECT_FALSE(DressingEvents::Instance->currentMovingCloth);
  EXPECT_FALSE(DressingDraggableCloth::IsDragging());

  GoTo(SceneName::Dressing);
  Ref<DressingDraggableCloth> hat = Row("Rows/Hats").SelectedObject();
  DragOnto(hat->Object(), Slot(ClothType::Hat).Position());
  EXPECT_TRUE(hat->wasApplied);
  EXPECT_TRUE(TakeCaughtErrors().empty());
}

}  // namespace
