#include <ctime>

#include "analytics/StoredRows.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/device/KeyValueStore.h"
#include "engine/localization/Localization.h"
#include "engine/render/renderers/SortingGroup.h"
#include "shell/park/ParkMenu.h"
#include "shell/services/preferences/UserPreferences.h"
#include "support/EngineTest.h"

namespace {

class ParkTest : public EngineTest {
 protected:
  ParkTest() {
    MainMenuManager::lastPosition = -1;
    MainMenuController::isInit = false;
    UseBuiltContent();
  }

  // A day of the tour that is not the first, with nothing new: the park turns to a random ride.
  void OpenPark(int session = 2) {
    UserPreferences::Instance()->SetSession(session);
    LoadScene("BrioA_Menu");
  }

  // As on a day when the park must not turn to new content by itself.
  void OpenParkWithoutNewContent() {
    engine::KeyValueStore::SetInt(MainMenuController::CanScrollToNewContentId, 0);
    OpenPark();
  }

  static MainMenuController& Park() { return Get<MainMenuController>("Controller"); }
  static CustomInfinityScrollSnap& Strip() { return Get<CustomInfinityScrollSnap>("Park"); }
  static std::vector<int> Order() {
    std::vector<int> order;
    for (SceneObject& ride : Get("Park/Rides").Children()) {
      order.push_back(ride.GetComponent<Attraction>()->index);
    }
    return order;
  }
  // The ride of a game, by the name that its template gives it: "Farm" for the FarmRide.
  static Ref<Attraction> Ride(std::string_view game) {
    return Get<Attraction>(fmt::format("Park/Rides/{}Ride(Clone)", game));
  }
  // The rides whose content is new, in the order of the ring, as the park tours them.
  static std::vector<std::string> NewRides() {
    std::vector<std::string> names;
    for (const Ref<Attraction>& ride : Park().MenuItems()) {
      auto platform = ride->GetComponent<GamePlatformBrio>();
      if (platform && platform->IsNewContent()) names.push_back(ride->Object().Name());
    }
    std::ranges::sort(names, {}, [](const std::string& name) {
      return Get<Attraction>("Park/Rides/" + name).index;
    });
    return names;
  }
  // The park, come back to from a game's ride as after a tap on it, wherever the ride stands.
  void OpenParkAt(std::string_view game) {
    OpenParkWithoutNewContent();
    MainMenuManager::lastPosition = Ride(game)->index;
    MainMenuController::isInit = false;
    LoadScene("BrioA_Menu");
  }
  static int RideCount() { return static_cast<int>(Park().MenuItems().size()); }
  static Ref<Attraction> Centred() {
    for (SceneObject& ride : Get("Park/Rides").Children()) {
      if (std::abs(ride.Position().x) < 0.01f) return ride.GetComponent<Attraction>();
    }
    return {};
  }

  static void SetLocalTime(int hour, int minute) {
    std::tm local{};
    local.tm_year = 126, local.tm_mon = 11, local.tm_mday = 28;
    local.tm_hour = hour, local.tm_min = minute, local.tm_isdst = -1;
    Time::SetCalendar(std::chrono::system_clock::from_time_t(std::mktime(&local)));
  }

  // A strip of five pages, ten apart, turned to the first.
  CustomInfinityScrollSnap& LoadStrip() {
    LoadYaml(R"(
- name: Strip
  components: [CustomInfinityScrollSnap: {screensContainer: Pages, childSize: 10}]
  children:
    - {name: Pages, children: [name: A, name: B, name: C, name: D, name: E]}
)");
    auto& strip = Get<CustomInfinityScrollSnap>("Strip");
    strip.InitScroll(0);
    return strip;
  }
};

TEST_F(ParkTest, FoldsPagesIntoTheRing) {
  auto& strip = LoadStrip();
  const std::pair<int, int> cases[] = {{-1, 4}, {-5, 0}, {-6, 4}, {7, 2}, {3, 3}, {0, 0}};
  for (auto [page, folded] : cases) EXPECT_EQ(strip.GetRelativePage(page), folded) << page;

  // Halves go to the even neighbour.
  strip.SetPosition(strip.Step() * 2.5f);
  EXPECT_EQ(strip.CurrentPage(), 2);
  strip.SetPosition(strip.Step() * 3.5f);
  EXPECT_EQ(strip.CurrentPage(), 4);

  // However far it turns, the pages stand in one row about the middle, ten apart.
  strip.SetPosition(strip.Step() * 13.25f);
  std::vector<float> places;
  for (SceneObject& page : Get("Pages").Children()) places.push_back(page.Position().x);
  std::sort(places.begin(), places.end());
  EXPECT_THAT(places, testing::Pointwise(testing::FloatNear(0.01f),
                                         std::vector<float>{-22.5f, -12.5f, -2.5f, 7.5f, 17.5f}));
}

TEST_F(ParkTest, AStripLeftBetweenTwoRidesComesToRestOnTheNearer) {
  auto& strip = LoadStrip();
  // As a snap that was cut short leaves it, with no drag to start another.
  strip.SetPosition(strip.Step() * 1.4f);
  RunFor(1);
  EXPECT_NEAR(strip.Position(), strip.Step(), 1e-5f);
  EXPECT_EQ(strip.CurrentPage(), 1);

  // A drag whose end is never told, since the strip was switched off under the finger.
  OpenParkWithoutNewContent();
  RunFor(0.5f);
  Press({700, 400});
  MoveFinger({600, 400});
  MoveFinger({500, 400});
  Get("Park").SetActive(false);
  Release({500, 400});
  Get("Park").SetActive(true);
  RunFor(4);
  EXPECT_TRUE(Centred());
}

TEST_F(ParkTest, ASwipeSnapsToOneRideAndReportsItOnce) {
  OpenParkWithoutNewContent();
  RunFor(0.5f);
  Ref<Attraction> first = Centred();
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->isInFocus);
  Drag({700, 400}, {420, 400}, 0.3f);
  RunFor(2.5f);
  Ref<Attraction> next = Centred();
  ASSERT_TRUE(next);
  EXPECT_EQ(next, first->NextAttraction);
  EXPECT_TRUE(next->isInFocus);
  EXPECT_FALSE(first->isInFocus);
  EXPECT_EQ(next->focusCount, 1);
  EXPECT_EQ(MainMenuManager::currentAttraction, next);
}

TEST_F(ParkTest, TheFirstTourStopsAtTheDinosaursSecondPass) {
  UserPreferences::Instance()->SetTutorialStepsComplete(0);
  OpenPark(1);
  RunFor(8);
  Ref<Attraction> dino = Centred();
  ASSERT_TRUE(dino);
  EXPECT_TRUE(dino->GetComponent<DinoAttraction>());
  EXPECT_EQ(dino->focusCount, 2);
  EXPECT_EQ(engine::KeyValueStore::GetInt(MainMenuController::LastAttractionId), dino->ID());
  EXPECT_EQ(UserPreferences::Instance()->TutorialStepsComplete(), 1);
  EXPECT_THAT(LogText(), testing::HasSubstr("'mainScreenStart'"));
  EXPECT_FALSE(Get("Blocker").IsActive());
}

// The first day's tour is the run's only one: back from the dinosaurs the park stays there.
TEST_F(ParkTest, BackFromARideOnTheFirstDayTheParkToursNoMore) {
  UserPreferences::Instance()->SetTutorialStepsComplete(0);
  OpenPark(1);
  RunFor(8);
  Ref<Attraction> dino = Centred();
  ASSERT_TRUE(dino);
  // As the dinosaurs' tap leaves it.
  int index = MainMenuManager::lastPosition = dino->index;
  UserPreferences::Instance()->SetTutorialStepsComplete(2);
  LoadScene("BrioA_Menu");
  RunFor(12);
  ASSERT_TRUE(Centred());
  EXPECT_EQ(Centred()->index, index);
  EXPECT_FALSE(Get("Blocker").IsActive());
}

TEST_F(ParkTest, BackFromARideTheParkStartsThereAndNudges) {
  OpenParkWithoutNewContent();
  RunFor(0.5f);
  EXPECT_THAT(LogText(), testing::Not(testing::HasSubstr("'mainScreenReturn'")));

  MainMenuManager::lastPosition = 3;
  LoadScene("BrioA_Menu");
  std::vector<int> rotated;
  for (int ride = 0; ride < RideCount(); ++ride) rotated.push_back((3 + ride) % RideCount());
  EXPECT_THAT(Order(), testing::ElementsAreArray(rotated));
  RunFor(0.3f);
  EXPECT_EQ(Centred()->index, 3);
  RunFor(MainMenuController::waitTime + 0.2f);
  EXPECT_GT(Strip().Position(), 0.01f);
  RunFor(2);
  EXPECT_EQ(Centred()->index, 3);
  EXPECT_THAT(LogText(), testing::HasSubstr("'mainScreenReturn'"));
}

// Each ride reports the child's swipe to it once a visit to the park, and none while it tours.
TEST_F(ParkTest, ARideReportsItsFirstFocusOnlyAndNoneDuringATour) {
  LoadYaml(R"(
- {name: Hub, components: [AnalyticCompositor, Ruzud, EventParams, AppTrackZolt]}
- {name: Puzzles, components: [AttractionBrio: {id: puzzles, gamesType: PuzzleGame}]}
- {name: Farm, components: [FermAttraction: {id: farm, gamesType: FarmGame}]}
)");
  RunFor(0.1f);
  auto& puzzles = Get<Attraction>("Puzzles");
  for (int visit = 0; visit < 3; ++visit) {
    puzzles.OnFocus();
    puzzles.OnUnFocus();
  }
  MainMenuManager::IsLongScroll = true;
  Get<Attraction>("Farm").OnFocus();
  MainMenuManager::IsLongScroll = false;
  EXPECT_EQ(puzzles.focusCount, 3);
  std::vector<std::string> rows;
  for (const formats::Hashtable& row : StoredRows(DataFolder())) rows.push_back(Summary(row));
  EXPECT_THAT(rows, testing::ElementsAre("outdoor_scroll|PuzzleGame"));
}

TEST_F(ParkTest, FocusedRailsRideAndHandTheRideOn) {
  OpenParkWithoutNewContent();
  RunFor(0.5f);
  Ref<Attraction> ride = Centred();
  ASSERT_TRUE(ride && ride->rails);
  EXPECT_TRUE(ride->rails->_animator->IsEnabled());
  EXPECT_NE(ride->rails->Object().Name(), ride->NextAttraction->rails->Object().Name());
  RunFor(4);
  EXPECT_FALSE(ride->rails->_animator->IsEnabled());
  EXPECT_TRUE(ride->NextAttraction->rails->_animator->IsEnabled());
}

TEST_F(ParkTest, DayLastsFromEightUntilNine) {
  const std::tuple<int, int, Mode> cases[] = {
      {20, 30, Mode::day}, {21, 0, Mode::night}, {7, 59, Mode::night}, {8, 0, Mode::day}};
  for (auto [hour, minute, mode] : cases) {
    SetLocalTime(hour, minute);
    EXPECT_EQ(NightModeController::DetectCurrentMode(), mode) << hour << ":" << minute;
  }
}

TEST_F(ParkTest, TheSwitchIsKeptForTheRunAndForgottenAtTheNext) {
  SetLocalTime(21, 0);
  OpenPark();
  auto& mode = Get<NightModeController>("Controller");
  EXPECT_EQ(mode.CurrentMode(), Mode::night);
  mode.Toggle();
  EXPECT_EQ(mode.CurrentMode(), Mode::day);
  EXPECT_EQ(UserPreferences::Instance()->TutorialStepsComplete(), 4);

  // Back in the park in the same run, the child's choice holds.
  LoadScene("BrioA_Menu");
  EXPECT_EQ(Get<NightModeController>("Controller").CurrentMode(), Mode::day);
  EXPECT_EQ(UserPreferences::Instance()->ViewMode(), static_cast<int>(Mode::day));

  UserPreferences::Instance()->Save();
  Restart();
  EXPECT_EQ(UserPreferences::Instance()->ViewMode(), 0);
  SetLocalTime(21, 0);
  UseBuiltContent();
  OpenPark();
  EXPECT_EQ(Get<NightModeController>("Controller").CurrentMode(), Mode::night);
}

TEST_F(ParkTest, AStoredModeOutOfRangeIsRefused) {
  EXPECT_EQ(NightModeController::GetModeFromInt(-1), Mode::night);
  EXPECT_THROW(NightModeController::GetModeFromInt(2), std::out_of_range);
}

TEST_F(ParkTest, AFoundDinosaurSwapsItsShadowsForItsPictures) {
  UserPreferences::Instance()->SetIsStegozavr(true);
  LoadYaml(R"(
- name: Shelf
  components:
    - DinosaurusController: {stego: [S0, S1, S2, S3], velo: [V0, V1, V2, V3]}
  children:
    - {name: S0}
    - {name: S1}
    - {name: S2, active: false}
    - {name: S3, active: false}
    - {name: V0}
    - {name: V1}
    - {name: V2, active: false}
    - {name: V3, active: false}
)");
  std::string shown;
  for (SceneObject& child : Get("Shelf").Children()) shown += child.IsActiveSelf() ? '1' : '0';
  EXPECT_EQ(shown, "00111100");
}

TEST_F(ParkTest, CloudsComeBackFromTheOtherSide) {
  LoadYaml(R"(
- name: Sky
  components: [CloudsPooling: {speed: 0.5, createPosition: 55, clouds: [Far, Near]}]
  children:
    - {name: Far, position: [-54.6, 1]}
    - {name: Near, position: [-54.4, 2]}
- name: Wisp
  position: [-19.5, 3]
  components: [CloudMovement: {borderDistance: 20, speed: 2}]
)");
  // The first frame has run: one cloud passed the edge, the other did not quite.
  EXPECT_NEAR(Get("Far").LocalPosition().x, 55, 1e-4f);
  EXPECT_NEAR(Get("Near").LocalPosition().x, -54.9f, 1e-4f);
  RunFor(0.2f);
  EXPECT_NEAR(Get("Wisp").LocalPosition().x, -19.5f - 2 * (0.2f + 1.f / 60), 0.02f);
  RunFor(0.3f);
  EXPECT_GT(Get("Wisp").LocalPosition().x, 19);
  EXPECT_LT(Get("Wisp").LocalPosition().x, 20);
  EXPECT_EQ(Get("Wisp").LocalPosition().y, 3);
}

TEST_F(ParkTest, TheTrainLeavingPutsARidesPartsBackInOrder) {
  LoadYaml(R"(
- name: Ride
  components: [RenderOrderController: {ObjectsSpriteRenderer: [A, B]}]
  children:
    - {name: A, components: [SpriteRenderer: {order: 3}]}
    - {name: B, components: [SpriteRenderer: {order: 40}]}
)");
  AttractionAnimator::OnAttractionExit();
  EXPECT_EQ(Get<SpriteRenderer>("A").Order(), 30);
  EXPECT_EQ(Get<SpriteRenderer>("B").Order(), 30);
}

TEST_F(ParkTest, RidesAreLargestAtTheTrainAndSmallestOffToTheSides) {
  OpenParkWithoutNewContent();
  RunFor(1.5f);
  Ref<Attraction> centred = Centred();
  ASSERT_TRUE(centred);
  EXPECT_NEAR(centred->Object().LocalScale().x, 1.0f, 0.01f);
  EXPECT_NEAR(centred->NextAttraction->Object().LocalScale().x, 0.8f + 0.2f / 13, 0.01f);
  // Their rails still lie along one track.
  ASSERT_TRUE(centred->rails && centred->NextAttraction->rails);
  EXPECT_NEAR(centred->rails->Object().Position().y,
              centred->NextAttraction->rails->Object().Position().y, 0.001f);

  auto& scaler = *centred->GetComponent<AttractionScaleContoller>();
  struct Case {
    float x;
    std::optional<float> scale;
  } cases[] = {{0, 1.0f},      {-6.5f, 0.9f},      {6.5f, 0.9f},        {12.9f, 0.8f},
               {-12.9f, 0.8f}, {13, std::nullopt}, {-13, std::nullopt}, {40, std::nullopt}};
  for (const Case& c : cases) {
    auto target = scaler.TargetFor(c.x);
    ASSERT_EQ(target.has_value(), c.scale.has_value()) << c.x;
    if (target) EXPECT_NEAR(target->first, *c.scale, 0.01f) << c.x;
  }
  // Far off to the side a ride stands at its smallest size.
  Ref<Attraction> far = centred->NextAttraction->NextAttraction;
  ASSERT_GE(std::abs(far->Object().Position().x), AttractionScaleContoller::SCALING_RANGE);
  EXPECT_FLOAT_EQ(far->Object().LocalScale().x, 0.8f);
}

// The ring is built with every ride tiny; each grows to its size from its first frame on, and its
// rails keep theirs throughout.
TEST_F(ParkTest, RidesAreBuiltTinyAndGrowToTheirSizeFromTheirFirstFrame) {
  std::vector<Vec3> built;
  std::vector<float> rails;
  Scenes::Loaded().Add(this, [&](const Ref<Scene>&, LoadMode) {
    for (const Ref<Attraction>& ride : Park().MenuItems()) {
      built.push_back(ride->Object().LocalScale());
      rails.push_back(ride->rails->Object().WorldScale().x);
    }
  });
  OpenParkWithoutNewContent();
  ASSERT_EQ(built.size(), RideCount());
  EXPECT_THAT(built, testing::Each(IsNear(Vec3(0.01f, 0.01f, 1))));
  EXPECT_THAT(rails, testing::Each(testing::FloatNear(0.8f, 1e-4f)));
  Step();
  for (const Ref<Attraction>& ride : Park().MenuItems()) {
    EXPECT_GT(ride->Object().LocalScale().x, 0.78f) << ride->Object().Name();
    EXPECT_NEAR(ride->rails->Object().WorldScale().x, 0.8f, 1e-4f) << ride->Object().Name();
  }
}

TEST_F(ParkTest, TheRideAtTheTrainIsDrawnOverItsNeighbours) {
  OpenParkWithoutNewContent();
  RunFor(0.5f);
  Ref<Attraction> first = Centred();
  ASSERT_TRUE(first);
  auto layerOf = [](const Ref<Attraction>& ride) {
    return ride->Object().Find("Stage")->GetComponent<engine::SortingGroup>()->GetSortingLayer();
  };
  EXPECT_EQ(layerOf(first), engine::SortingLayer::ItemFocus);
  EXPECT_EQ(layerOf(first->NextAttraction), engine::SortingLayer::Default);
  Drag({700, 400}, {420, 400}, 0.3f);
  RunFor(2.5f);
  ASSERT_EQ(Centred(), first->NextAttraction);
  EXPECT_EQ(layerOf(first), engine::SortingLayer::Default);
  EXPECT_EQ(layerOf(first->NextAttraction), engine::SortingLayer::ItemFocus);
}

TEST_F(ParkTest, ARidesAnimationPlaysItsSoundsUntilTheTrainLeaves) {
  LoadYaml(R"(
- name: Ride
  components:
    - FermAttraction: {id: farm, gamesType: FarmGame, animationEventsHandler: .}
    - AttractionAnimationEventsHandler:
        menuAudioSource: /Ride/Menu
        loopedAudioSource: /Ride/Looped
        audioClips: [sounds/pop, sounds/chime]
  children:
    - {name: Menu, components: [AudioSource]}
    - {name: Looped, components: [AudioSource]}
)");
  RunFor(0.1f);
  auto& ride = Get<Attraction>("Ride");
  auto& events = Get<AttractionAnimationEventsHandler>("Ride");
  auto& menu = Get<AudioSource>("Ride/Menu");
  auto& looped = Get<AudioSource>("Ride/Looped");
  ride.OnFocus();
  // An id past the clips plays nothing.
  events.PlayMenuSound(7);
  EXPECT_FALSE(menu.IsPlaying());
  events.PlayMenuSound(0);
  events.PlayMenuSoundLooped(1);
  EXPECT_TRUE(menu.IsPlaying());
  EXPECT_FALSE(menu.Loops());
  EXPECT_TRUE(looped.IsPlaying());
  EXPECT_TRUE(looped.Loops());
  ride.OnUnFocus();
  EXPECT_FALSE(menu.IsPlaying());
  EXPECT_FALSE(looped.IsPlaying());
  // While the park scrolls by itself the rides keep quiet.
  MainMenuManager::IsLongScroll = true;
  events.PlayMenuSound(0);
  events.PlayMenuSoundLooped(1);
  MainMenuManager::IsLongScroll = false;
  EXPECT_FALSE(menu.IsPlaying());
  EXPECT_FALSE(looped.IsPlaying());
}

// Each later day's tour goes to the next ride with new content, after the one it went to last.
TEST_F(ParkTest, LaterToursTakeTurnsAmongTheRidesWithNewContent) {
  OpenParkWithoutNewContent();
  const std::vector<std::string> fresh = NewRides();
  ASSERT_GE(fresh.size(), 2u);
  engine::KeyValueStore::SetInt(MainMenuController::LastAttractionId,
                                Get<Attraction>("Park/Rides/" + fresh.front()).ID());
  std::vector<std::string> visited;
  for (int day = 0; day < 2; ++day) {
    engine::KeyValueStore::SetInt(MainMenuController::CanScrollToNewContentId, 1);
    OpenPark();
    RunFor(12);
    Ref<Attraction> ride = Centred();
    ASSERT_TRUE(ride);
    EXPECT_FALSE(Get("Blocker").IsActive());
    EXPECT_EQ(engine::KeyValueStore::GetInt(MainMenuController::LastAttractionId), ride->ID());
    visited.push_back(ride->Object().Name());
  }
  EXPECT_THAT(visited, testing::ElementsAre(fresh[1], fresh[2 % fresh.size()]));
}

// Unlike the first day's tour, a later one stops the first time its ride comes to the train, and
// every ride on the way comes to the train once, however many rides the park has: the tour moves
// by a share of the whole strip each frame, so that the more rides, the faster each passes, and
// with ten a ride may touch the train in one physics step only.
TEST_F(ParkTest, ALaterTourStopsAtItsRidesFirstPass) {
  OpenParkWithoutNewContent();
  const std::vector<std::string> fresh = NewRides();
  ASSERT_GE(fresh.size(), 2u);
  engine::KeyValueStore::SetInt(MainMenuController::LastAttractionId,
                                Get<Attraction>("Park/Rides/" + fresh.front()).ID());
  engine::KeyValueStore::SetInt(MainMenuController::CanScrollToNewContentId, 1);
  OpenPark();
  RunFor(12);
  ASSERT_TRUE(Centred());
  EXPECT_EQ(Centred()->Object().Name(), fresh[1]);
  std::vector<int> passes;
  std::vector<testing::Matcher<int>> expected;
  for (SceneObject& ride : Get("Park/Rides").Children()) {
    auto& attraction = *ride.GetComponent<Attraction>();
    passes.push_back(attraction.focusCount);
    int target = Get<Attraction>("Park/Rides/" + fresh[1]).index;
    // The ride that stood at the train may touch it again as the train sets off.
    if (attraction.index == 0) {
      expected.push_back(testing::Ge(1));
    } else if (attraction.index < target) {
      expected.push_back(testing::Eq(1));
    } else if (attraction.index == target) {
      expected.push_back(testing::Ge(1));
    } else {
      expected.push_back(testing::Eq(0));
    }
  }
  EXPECT_THAT(passes, testing::ElementsAreArray(expected));
}

// However quickly the train passes a ride, the ride is focused while they touch: here for one
// physics step only, where they meet and part again before the next.
TEST_F(ParkTest, ARideThatTheTrainTouchesForOneStepIsFocused) {
  LoadYaml(R"(
- name: Train
  tag: Player
  components: [Body: {type: Kinematic}, BoxCollider: {size: [0.6, 0.6]}]
- name: Ride
  position: [-5, 0]
  components: [AttractionBrio: {id: puzzles, gamesType: PuzzleGame}]
  children:
    - name: Stop
      components: [BoxCollider: {trigger: true, size: [1.6, 1]}, AttractionAnimator: {attraction: ..}]
)");
  auto& ride = Get<Attraction>("Ride");
  Loop().Step(0.02);
  Get("Ride").SetPosition({0, 0, 0});
  Loop().Step(0.02);
  Get("Ride").SetPosition({5, 0, 0});
  Loop().Step(0.02);
  EXPECT_EQ(ride.focusCount, 1);
  EXPECT_FALSE(ride.isInFocus);
}

// The farm's rooster crows once when the train stops there, and is still again while it stays.
TEST_F(ParkTest, TheFarmsRoosterCrowsOncePerStop) {
  OpenParkAt("Farm");
  RunFor(0.3f);
  ASSERT_EQ(Centred()->Object().Name(), "FarmRide(Clone)");
  auto& rooster = Get<Animator>("FarmRide(Clone)/Stage/Farm/Rooster");
  EXPECT_FALSE(rooster.IsEnabled());
  RunFor(1);
  EXPECT_TRUE(rooster.IsEnabled());
  RunFor(2);
  EXPECT_TRUE(Centred()->isInFocus);
  EXPECT_FALSE(rooster.IsEnabled());
}

// At the sizes ride the middle bear slips in front of the big one; the train leaving puts it back.
TEST_F(ParkTest, TheMiddleBearIsBehindTheBigOneOnceTheTrainHasGone) {
  OpenParkAt("Sizes");
  RunFor(1.5f);
  ASSERT_EQ(Centred()->Object().Name(), "SizesRide(Clone)");
  auto& middle = Get<SpriteRenderer>("SizesRide(Clone)/Stage/Sizes/Middle");
  EXPECT_EQ(middle.Order(), 32);
  Drag({700, 400}, {420, 400}, 0.3f);
  RunFor(2.5f);
  EXPECT_NE(Centred()->Object().Name(), "SizesRide(Clone)");
  EXPECT_EQ(middle.Order(), 30);
  EXPECT_EQ(Get<SpriteRenderer>("SizesRide(Clone)/Stage/Sizes/Big").Order(), 30);
}

// At the animals' ride the monkey climbs in front of the elephant on the show's cue, and the
// show's animals are put back when the train leaves.
TEST_F(ParkTest, TheAnimalsShowStartsOnItsCueAndEndsWithTheTrainsLeaving) {
  OpenParkAt("Animals");
  RunFor(2.4f);
  ASSERT_EQ(Centred()->Object().Name(), "AnimalsRide(Clone)");
  const std::string animals = "AnimalsRide(Clone)/Stage/Animals/";
  auto& parrot = Get<Animator>(animals + "Parrot");
  auto& monkey = Get<Animator>(animals + "Monkey");
  EXPECT_TRUE(parrot.IsEnabled() && monkey.IsEnabled());
  EXPECT_EQ(Get<SortingGroup>(animals + "Monkey").Order(), 5);
  Drag({700, 400}, {420, 400}, 0.3f);
  RunFor(2.5f);
  EXPECT_FALSE(parrot.IsEnabled() || monkey.IsEnabled());
}

TEST_F(ParkTest, TheTrainsPassengersWakeUpOneAfterTheOther) {
  OpenParkWithoutNewContent();
  auto& duck = Get<Animator>("Train/Wagon/Duck");
  auto& pig = Get<Animator>("Train/LastWagon/Pig");
  RunFor(0.8f);
  EXPECT_FALSE(duck.IsEnabled() || pig.IsEnabled());
  RunFor(0.4f);
  EXPECT_TRUE(duck.IsEnabled());
  EXPECT_FALSE(pig.IsEnabled());
  RunFor(0.7f);
  EXPECT_TRUE(pig.IsEnabled());
}

// While the park tours by itself, a popup that opens takes the touches, not the blocker.
TEST_F(ParkTest, APopupTakesTouchesDuringATour) {
  UserPreferences::Instance()->SetTutorialStepsComplete(0);
  OpenPark(1);
  RunFor(1);
  ASSERT_TRUE(MainMenuManager::IsLongScroll);
  EXPECT_TRUE(Get("Blocker").IsActive());
  auto& screens = Get<VelmoCore::UI::ScreenController>("Screens");
  screens.Show(ScreenInternalID("Exit").ID());
  RunFor(0.5f);
  ASSERT_GT(screens.GetActiveScreensCount(), 0);
  EXPECT_FALSE(Get("Blocker").IsActive());
  screens.HideLastActive();
  RunFor(0.5f);
  EXPECT_TRUE(Get("Blocker").IsActive());
}

// The lullaby's sheep jump while the train stands at its ride, and go home when it leaves.
TEST_F(ParkTest, TheLullabysSheepJumpOnlyWhileTheTrainStaysThere) {
  OpenParkWithoutNewContent();
  RunFor(0.5f);
  for (int swipe = 0; swipe < RideCount() && !Centred()->GetComponent<LullabyAttraction>();
       ++swipe) {
    Drag({700, 400}, {420, 400}, 0.3f);
    RunFor(2.5f);
  }
  ASSERT_TRUE(Centred()->GetComponent<LullabyAttraction>());
  SceneObject& sheep = Get("LullabyRide(Clone)/Sheep/One");
  RunFor(2);
  EXPECT_GT(sheep.LocalScale().x, 0.5f);
  EXPECT_GT(sheep.GetComponent<SpriteRenderer>()->GetColor().a, 0.5f);
  Drag({700, 400}, {420, 400}, 0.3f);
  RunFor(2.5f);
  EXPECT_EQ(sheep.GetComponent<SpriteRenderer>()->GetColor().a, 0);
  EXPECT_NEAR(glm::distance(sheep.LocalPosition(), Vec3(3.4f, 2.6f, 0)), 0, 0.01f);
}

// Only the first entry of a language counts, even when it keeps the size and a later one would not.
TEST_F(ParkTest, ALabelTakesTheSizeOfTheFirstEntryOfItsLanguage) {
  Localization::SetLanguage("German");
  LoadYaml(R"(
- name: Canvas
  components: [Canvas]
  children:
    - name: Label
      components:
        - Text: {text: Hallo, fontSize: 20}
        - LocalizeLabelFont:
            text: .
            defaultSize: 30
            langTexts: [{code: de, size: 0}, {code: de, size: 50}, {code: en, size: 44}]
)");
  EXPECT_EQ(Get<Text>("Label").FontSize(), 30);
  Localization::SetLanguage("English");
  EXPECT_EQ(Get<Text>("Label").FontSize(), 44);
}

// A tap on a ride that is new, and whose pack is there, lets its sign make its entrance first.
TEST_F(ParkTest, ANewRideShowsItsSignBeforeItsGameOpens) {
  UserPreferences::Instance()->SetStatusOfContentPacks("lullaby", true);
  OpenParkWithoutNewContent();
  RunFor(0.5f);
  for (int swipe = 0; swipe < RideCount() && !Centred()->GetComponent<LullabyAttraction>();
       ++swipe) {
    Drag({700, 400}, {420, 400}, 0.3f);
    RunFor(2.5f);
  }
  Ref<Attraction> lullaby = Centred();
  ASSERT_TRUE(lullaby->GetComponent<LullabyAttraction>());
  ASSERT_TRUE(Get("LullabyRide(Clone)/Stage/New").IsActive());
  lullaby->OnClick();
  RunFor(0.5f);
  EXPECT_TRUE(Get("InputBlock/Shield").IsActive());
  EXPECT_FALSE(LogText().find("islandLoaded") != std::string::npos);
  RunFor(0.6f);
  EXPECT_TRUE(Get("InputBlock/Shield").IsActiveSelf());
  RunFor(0.6f);
  EXPECT_FALSE(Get("InputBlock/Shield").IsActiveSelf());
  // Then the game's scene is asked for, of a scene manager that this test has not.
  EXPECT_THAT(TakeCaughtErrors(), testing::ElementsAre(testing::HasSubstr("GlobalSceneManager")));
}

}  // namespace
