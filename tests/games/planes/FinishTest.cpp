#include <cmath>

#include "engine/physics/colliders/Collider.h"
#include "engine/scene/Template.h"
#include "games/planes/heroes/CustomHeroSound.h"
#include "games/planes/heroes/FinishReturn.h"
#include "games/planes/heroes/FinishSticker.h"
#include "games/planes/heroes/HeroPieces.h"
#include "games/planes/heroes/HeroPlanes.h"
#include "games/planes/places/PlaceSeams.h"
#include "games/planes/scenecontrol/PlanesPlayerActivity.h"
#include "games/planes/vehicles/PlaneLandingController.h"
#include "games/vehicles/VehicleSignals.h"
#include "shell/services/preferences/UserPreferences.h"
#include "support/EngineTest.h"

namespace {

using namespace Planes;

// A hero with its sticker spot and board, the session's one sticker, and the finish photo's
// stand-in that counts how often it is asked for.
constexpr std::string_view FinishScene = R"(
- name: Flight
  components: [PlaneGameSession: {freeStickers: [/Stickers/Sun, /Stickers/Moon]}]
- name: Stickers
  active: false
  children: [{name: Sun, components: [SpriteRenderer: {sprite: white}]}, {name: Moon}]
- name: Hero
  components: [Animator, HeroPlanes: {stickerPoint: Spot}]
  children:
    - {name: Board, active: false, position: [5, 5], children: [{name: Picture, active: false, components: [SpriteRenderer]}]}
    - {name: Star, active: false}
    - name: Spot
      components: [CircleCollider: {radius: 1}, FinishSticker: {paintingIsland: ../Board, star: ../Star, boardPicture: ../Board/Picture}]
)";

class FinishTest : public EngineTest {
 protected:
  FinishTest() { UseBuiltContent(); }

  void ShowTheSticker() {
    LoadYaml(FinishScene);
    Step();
    Get<HeroPlanes>("Hero").ShowSticker();
  }
  static SceneObject& Spot() { return Get("Hero/Spot"); }
  static bool Tappable() { return Get<Collider>("Hero/Spot").IsEnabled(); }
  static int Earned() { return UserPreferences::Instance()->EarnedStickersAmout(); }
};

// With no tap the sticker pops at 1.5 s, can be tapped once it stands, and is collected 5 s later.
TEST_F(FinishTest, AStickerNobodyTapsPopsAndIsCollectedByItself) {
  ShowTheSticker();
  RunFor(1.45f);
  EXPECT_EQ(Earned(), 0);
  EXPECT_FALSE(Get("Hero/Star").IsActiveSelf());
  RunFor(0.1f);
  EXPECT_EQ(Earned(), 1);
  EXPECT_TRUE(Get("Hero/Star").IsActiveSelf());
  ASSERT_EQ(Spot().ChildCount(), 1);
  EXPECT_EQ(Spot().Child(0)->Name(), "Sun(Clone)");
  EXPECT_FALSE(Tappable());
  RunFor(0.35f);
  EXPECT_TRUE(Tappable());
  EXPECT_THAT(Spot().LocalScale(), IsNear(Vec3(2)));

  RunFor(4.5f);
  EXPECT_FALSE(Get("Hero/Board").IsActiveSelf());
  RunFor(0.2f);
  EXPECT_TRUE(Get("Hero/Board").IsActiveSelf());
  EXPECT_FALSE(Tappable());
  // Landed, it is seen pinned to the board.
  RunFor(0.5f);
  EXPECT_TRUE(Get("Hero/Board/Picture").IsActiveSelf());
  EXPECT_EQ(Get<SpriteRenderer>("Hero/Board/Picture").GetSprite(),
            Get<SpriteRenderer>("Stickers/Sun").GetSprite());
  EXPECT_TRUE(Get<HeroPlanes>("Hero").IsShowingSticker());
  RunFor(1.6f);
  EXPECT_FALSE(Get<HeroPlanes>("Hero").IsShowingSticker());
  EXPECT_EQ(Earned(), 1);
}

// A tap a second after the pop collects at once, and the routine does not collect again.
TEST_F(FinishTest, ATapCollectsTheStickerAtOnceAndOnlyOnce) {
  ShowTheSticker();
  RunFor(2.5f);
  ASSERT_TRUE(Tappable());
  Get<FinishSticker>("Hero/Spot").OnStickerTap();
  EXPECT_TRUE(Get("Hero/Board").IsActiveSelf());
  EXPECT_FALSE(Tappable());
  EXPECT_FALSE(Get<HeroPlanes>("Hero").IsShowingSticker());
  RunFor(0.6f);
  EXPECT_FALSE(Get("Hero/Spot").Child(0)->IsActiveSelf());
  Get("Hero/Board").SetActive(false);
  RunFor(6);
  EXPECT_FALSE(Get("Hero/Board").IsActiveSelf());
  EXPECT_EQ(Earned(), 1);
}

// Once the photo is up, a tap leads back to the yard; without one, three seconds do.
TEST_F(FinishTest, AfterThePhotoATapOrThreeSecondsLeadBackToTheYard) {
  for (bool tapping : {true, false}) {
    SCOPED_TRACE(tapping);
    LoadYaml("[{name: Finish, components: [FinishReturn]}]");
    int back = 0;
    auto& selection = Signals::Get<Vehicles::Messaging::ScenesSignals::SelectionSceneLoadSignal>();
    selection.AddListener(this, [&] { ++back; });
    auto& finish = Get<FinishReturn>("Finish");
    finish.Arm();
    RunFor(2.9f);
    finish.Tap();
    EXPECT_EQ(back, 0);
    RunFor(0.2f);
    if (tapping) {
      finish.Tap();
      EXPECT_EQ(back, 1);
    }
    RunFor(3);
    EXPECT_EQ(back, 1);
    selection.RemoveListenersOf(this);
  }
}

TEST_F(FinishTest, TheHeroSulksBelowFourAndAHalfUntilItIsFasterThanFive) {
  LoadYaml(R"(
- name: Hero
  components:
    - Animator: {machine: {parameters: {IsSad: bool, IsFast: bool, SpeedID: int, IsHolding: bool, IsFlyingDown: bool}, states: {Idle: {}}}}
    - HeroPlanes
)");
  auto& hero = Get<HeroPlanes>("Hero");
  auto& animator = Get<Animator>("Hero");
  struct Case {
    float speed;
    bool autopilot, sad;
  };
  for (Case c : {Case{4.4f, true, true},
                 {4.9f, true, true},
                 {5.1f, true, false},
                 {4.4f, false, false},
                 {4.9f, true, false}}) {
    SCOPED_TRACE(c.speed);
    hero.FollowPlane({.speed = c.speed, .autopilot = c.autopilot});
    EXPECT_EQ(animator.GetBool("IsSad"), c.sad);
  }
  hero.FollowPlane({.speed = 8, .turbo = true});
  EXPECT_TRUE(animator.GetBool("IsFast"));
  hero.FollowPlane({.speed = 8, .manualDescending = true});
  EXPECT_FALSE(animator.GetBool("IsFast"));
  EXPECT_TRUE(animator.GetBool("IsFlyingDown"));
  EXPECT_FALSE(animator.GetBool("IsHolding"));
}

// The landing lets go of the steering hold, and a long quiet greets the child; a hero that has
// gone hears neither.
TEST_F(FinishTest, TheLandingEndsTheHoldAndALongQuietSaysHello) {
  LoadYaml(R"(
- name: Hero
  components:
    - Animator: {machine: {parameters: {IsHolding: bool, HelloColoring: trigger}, states: {Idle: {}}}}
    - HeroPlanes
)");
  auto& animator = Get<Animator>("Hero");
  animator.SetBool("IsHolding", true);
  PlaneLandingController::onLanding();
  EXPECT_FALSE(animator.GetBool("IsHolding"));
  PlanesPlayerActivity::onLongInactivityAction();
  EXPECT_TRUE(animator.GetBool("HelloColoring"));

  Get("Hero").Destroy();
  Step();
  PlaneLandingController::onLanding();
  PlanesPlayerActivity::onLongInactivityAction();
}

// The raccoon says a word of its own as a reaction begins: one recording of that reaction.
TEST_F(FinishTest, TheHeroSpeaksAsItsReactionsBegin) {
  LoadYaml("[{name: Sounds, components: [AudioSource, Fenra.Common.SoundsPlayer]}]");
  auto hero = Instantiate("planes/hero/PlaneHero", {});
  ASSERT_TRUE(hero);
  Step();
  auto& voice = *hero->GetComponent<CustomHeroSound>();
  // A played recording is heard from a source of the pool that takes its name.
  auto heard = [&](const CustomHeroSound::Clips& clips) {
    int found = 0;
    for (const auto& clip : clips) found += Exists(clip->Name());
    return found;
  };
  struct Case {
    const char* trigger;
    const CustomHeroSound::Clips& recordings;
  };
  for (const Case& c : {Case{"Clash", voice.clash}, {"Stunning", voice.stun}, {"No", voice.no}}) {
    SCOPED_TRACE(c.trigger);
    ASSERT_FALSE(c.recordings.empty());
    EXPECT_EQ(heard(c.recordings), 0);
    hero->GetComponent<Animator>()->SetTrigger(c.trigger);
    Step(3);
    EXPECT_EQ(heard(c.recordings), 1);
    RunFor(2);
  }
}

// The hero's eating counts real time: with the game's time stopped, a present that has reached the
// mouth is still laughed at and given back a second later.
TEST_F(FinishTest, TheHeroEatsInRealTime) {
  LoadYaml(R"(
- name: Hero
  components: [Animator, HeroPlanes]
  children: [{name: Mouth, components: [HeroPlanesEat: {MouthPosition: .}]}]
- {name: Gift, position: [3, 2], components: [GestureDrag, PresentContent]}
)");
  Step();
  auto& gift = Get<PresentContent>("Gift");
  gift.Appear();
  gift.GivePresent();
  RunFor(1.05f);
  ASSERT_TRUE(gift.PresentMoving());
  Time::SetScale(0);
  RunFor(1.1f);
  Time::SetScale(1);
  EXPECT_FALSE(gift.PresentMoving());
}

// The finish shows at least as much of the road across as a 16:9 screen does, at any aspect: a
// 4:3 screen zooms out to keep the hangar and its plane in view, a wider one keeps the zoom.
TEST(FinishFraming, TheFinishShowsTheRoadAsWideAsOnAWideScreen) {
  auto halfWidth = [](float aspect) {
    return std::tan(glm::radians(PlaneLandingController::FinishFieldOfView(aspect) / 2)) * aspect;
  };
  float wide = 16.f / 9;
  EXPECT_FLOAT_EQ(PlaneLandingController::FinishFieldOfView(wide), 50);
  EXPECT_FLOAT_EQ(PlaneLandingController::FinishFieldOfView(1560.f / 720), 50);
  for (float aspect : {4.f / 3, 1.5f, 1280.f / 800}) {
    EXPECT_NEAR(halfWidth(aspect), halfWidth(wide), 1e-4f) << aspect;
  }
}

}  // namespace
