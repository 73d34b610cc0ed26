#include "engine/render/view/Camera.h"
#include "games/spellnook/common/GameDataPrefs.h"
#include "games/spellnook/common/LoadingScreen.h"
#include "games/spellnook/common/SpellnookScenesManager.h"
#include "games/spellnook/scrollmenu/ScrollMenuDragManager.h"
#include "shell/services/scenes/GlobalSceneManager.h"
#include "support/EngineTest.h"

namespace {

using namespace Spellnook;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class SpellnookScenesTest : public EngineTest {
 protected:
  SpellnookScenesTest() {
    UseBuiltContent();
    Signals::Get<ToggleLoadingScreenSignal>().AddListener(
        {this, [this](bool shown) { journal.push_back(shown ? "app cover" : "app uncover"); }});
  }

  static SpellnookScenesManager& Scenes() { return *SpellnookScenesManager::Instance; }

  void Enter() {
    LoadScene("Spellnook");
    Scenes().LoadSceneButtonPressed.Add(this, [this] { journal.push_back("pressed"); });
    Scenes().LoadSceneStarted.Add(this, [this] { journal.push_back("started"); });
    Scenes().LoadSceneCompleted.Add(this, [this] { journal.push_back("completed"); });
    ASSERT_TRUE(RunUntil([] { return Scenes().CurrentSceneName() == SceneName::Menu; }));
    Idle();
    Step(2);
  }
  void Idle() {
    ASSERT_TRUE(RunUntil([] { return !Scenes().IsSwitching(); }));
  }
  void GoTo(SceneName place) {
    Scenes().LoadScene(place);
    Idle();
    RunFor(LoadingScreen::Instance->EffectDuration() + 0.1f);
  }
  static float CameraX() { return Camera::Main()->Object().Position().x; }

  std::vector<std::string> journal;
};

TEST_F(SpellnookScenesTest, TheFirstSwitchIsCoveredByTheAppsScreenAndLaterOnesByTheGamesOwn) {
  GameDataPrefs::SetHasShownStartScene(true);
  Enter();
  EXPECT_THAT(journal, ElementsAre("app cover", "started", "completed", "app uncover"));
  EXPECT_FALSE(LoadingScreen::Instance->IsShown());
  Ref<SceneObject> hub = Scenes().CurrentPlace();
  ASSERT_TRUE(hub);

  journal.clear();
  Scenes().LoadScene(SceneName::Crystals);
  RunFor(0.5f);
  EXPECT_TRUE(LoadingScreen::Instance->IsShown());
  EXPECT_TRUE(hub);
  Scenes().LoadScene(SceneName::Potions);
  EXPECT_THAT(LogText(), HasSubstr("Scene load is already in progress!"));
  Idle();
  EXPECT_THAT(journal, ElementsAre("pressed", "started", "completed", "app uncover"));
  EXPECT_EQ(Scenes().CurrentSceneName(), SceneName::Crystals);
  EXPECT_EQ(Scenes().PreviousSceneName(), SceneName::Menu);
  // One place lives at a time.
  EXPECT_FALSE(hub);
  RunFor(LoadingScreen::Instance->EffectDuration() + 0.1f);
  EXPECT_FALSE(LoadingScreen::Instance->IsShown());
}

TEST_F(SpellnookScenesTest, TheCameraComesBackToTheHallWhereTheChildLeftIt) {
  GameDataPrefs::SetHasShownStartScene(true);
  Enter();
  EXPECT_EQ(CameraX(), 0);
  Vec3 panned = Camera::Main()->Object().Position();
  panned.x = 6.5f;
  Camera::Main()->Object().SetPosition(panned);
  GoTo(SceneName::Crystals);
  EXPECT_EQ(CameraX(), 0);
  EXPECT_TRUE(Camera::Main()->IsOrthographic());
  GoTo(SceneName::FlightOnBroom);
  EXPECT_FALSE(Camera::Main()->IsOrthographic());
  GoTo(SceneName::Menu);
  EXPECT_EQ(CameraX(), 6.5f);
  EXPECT_TRUE(Camera::Main()->IsOrthographic());
}

TEST_F(SpellnookScenesTest, ASwitchThatCannotBeServedLeavesNothingCoveredAndTheNextIsHeard) {
  GameDataPrefs::SetHasShownStartScene(true);
  Enter();
  GoTo(SceneName::Transition);
  EXPECT_THAT(LogText(), HasSubstr("Transition has no place to load!"));
  EXPECT_FALSE(LoadingScreen::Instance->IsShown());
  GoTo(SceneName::Potions);
  EXPECT_EQ(Scenes().CurrentSceneName(), SceneName::Potions);
}

TEST_F(SpellnookScenesTest, ASecondVisitStartsAfreshThoughTheFirstLeftItsPlace) {
  GameDataPrefs::SetHasShownStartScene(true);
  Enter();
  GoTo(SceneName::Dressing);
  Enter();
  EXPECT_THAT(LogText(), Not(HasSubstr("has not been found for unloading")));
  EXPECT_TRUE(Scenes().CurrentPlace());
  GoTo(SceneName::Crystals);
  EXPECT_EQ(Scenes().CurrentSceneName(), SceneName::Crystals);
}

TEST_F(SpellnookScenesTest, TheFirstVisitPansFromTheRightEndToTheMiddleThenRemembersIt) {
  Enter();
  EXPECT_GT(CameraX(), 5);
  RunFor(3.1f);
  EXPECT_NEAR(CameraX(), 0, 1e-3);
  EXPECT_TRUE(GameDataPrefs::HasShownStartScene());
}

class SpellnookPanelTest : public SpellnookScenesTest {
 protected:
  static BaseElement& Element(std::string_view name) {
    return Get<BaseElement>(std::string("Panel/Row/") + std::string(name));
  }
  // Brings the element to the middle of the open panel and taps it.
  void TapElement(std::string_view name) {
    Vec3 at = Element(name).Object().Position();
    Tap(Camera::Main()->WorldToScreen(at));
    Step(2);
  }
  void OpenPanel() {
    Signals::Get<MoveScrollPanelUpSignal>().Dispatch();
    RunFor(0.4f);
    ASSERT_TRUE(ScrollMenuDragManager::instance->IsOpen());
  }
};

TEST_F(SpellnookPanelTest, AnElementTheChildHoldsGoesToTheHeroAndItsCountDropsByOne) {
  GameDataPrefs::SetHasShownStartScene(true);
  GameDataPrefs::AddCountByUniqueName("FoodPizza", 2);
  Enter();
  OpenPanel();
  EXPECT_EQ(Element("FoodPizza").ItemCount(), 2);
  bool given = false;
  Signals::Get<SelectElementOnTapSignal>().AddListener(
      {this, [&](Ref<BaseElement> element) { given = element == &Element("FoodPizza"); }});
  // What the child holds is brought to the middle.
  EXPECT_NEAR(Element("FoodPizza").Object().Position().x, Camera::Main()->Object().Position().x,
              1e-3);
  ScrollMenuDragManager& panel = *ScrollMenuDragManager::instance;
  ASSERT_EQ(panel.GetNearestScrollMenuItem(Element("FoodPizza").Object().Position()),
            &Element("FoodPizza"));
  TapElement("FoodPizza");
  EXPECT_TRUE(given);
  EXPECT_EQ(Element("FoodPizza").ItemCount(), 1);
  EXPECT_EQ(GameDataPrefs::GetElementCountByUniqueName("FoodPizza"), 1);
  // Until the hero's reaction is over, the panel does not answer.
  TapElement("FoodPizza");
  EXPECT_EQ(Element("FoodPizza").ItemCount(), 1);
  RunFor(2);
  TapElement("FoodPizza");
  EXPECT_EQ(Element("FoodPizza").ItemCount(), 0);

  // An element the child does not hold is not given.
  RunFor(2);
  given = false;
  TapElement("FoodPizza");
  EXPECT_FALSE(given);
  EXPECT_EQ(GameDataPrefs::GetElementCountByUniqueName("FoodPizza"), 0);
}

TEST_F(SpellnookPanelTest, ThePanelIsOnlyInTheHallAndShowsTheSavedCounts) {
  GameDataPrefs::SetHasShownStartScene(true);
  Enter();
  float hallY = Get("Panel").LocalPosition().y;
  GameDataPrefs::AddCountByUniqueName("MagicWandBlue", 4);
  GoTo(SceneName::Crystals);
  EXPECT_LT(Get("Panel").LocalPosition().y, hallY - 10);
  GoTo(SceneName::Menu);
  EXPECT_EQ(Get("Panel").LocalPosition().y, hallY);
  EXPECT_EQ(Element("MagicWandBlue").ItemCount(), 4);
}

}  // namespace
