#include <set>

#include "engine/render/renderers/SpriteRenderer.h"
#include "games/cars/car/CarWheel.h"
#include "games/cars/race/CameraTrack.h"
#include "games/cars/track/Decorations.h"
#include "games/cars/track/TrackPiece.h"
#include "games/cars/track/TrackWindow.h"
#include "games/cars/track/TracksGenerator.h"
#include "shell/services/preferences/UserPreferences.h"
#include "shell/services/scenes/GlobalSceneManager.h"
#include "support/EngineTest.h"

namespace {

using namespace Cars;
constexpr int Start = TrackWindow::StartPiece;

TEST(TrackWindowTest, HalfIndexCutsTowardTheBeginning) {
  struct Case {
    float x;
    int half;
  } cases[] = {{-11.9f, 0}, {-12.1f, -1}, {0, 0}, {11.9f, 0}, {12, 1}, {47.9f, 3}, {-30, -2}};
  for (Case each : cases) EXPECT_EQ(TrackWindow::HalfIndex(each.x, 0, 24), each.half) << each.x;
}

// Left of the beginning the car leaves the pieces as they were laid, on the track and behind it.
TEST(TrackWindowTest, HalvesLeftOfTheBeginningSwitchNothing) {
  for (int half : {-1, -2, -3, -4, -7}) {
    EXPECT_TRUE(TrackWindow::TrackSwitches(half, 4).empty()) << half;
    EXPECT_TRUE(TrackWindow::BackgroundSwitches(half, 4).empty()) << half;
  }
}

// The pieces that are on, as the generator leaves them: the start and piece 0.
struct Row {
  explicit Row(int pieces) : pieces(pieces) {}
  void Apply(const std::vector<PieceSwitch>& switches) {
    for (PieceSwitch change : switches) {
      if (change.on) {
        on.insert(change.piece);
      } else {
        on.erase(change.piece);
      }
    }
  }
  void DriveTo(int to) {
    Apply(TrackWindow::Cross(half, to, pieces, true));
    half = to;
  }
  int TrackPiecesOn() const {
    return static_cast<int>(std::ranges::count_if(on, [&](int p) { return p >= 0 && p < pieces; }));
  }
  int pieces;
  int half = 0;
  std::set<int> on = {Start, 0};
};

TEST(TrackWindowTest, OnlyThePiecesRoundTheCarAreOnWhicheverWayItDrives) {
  Row row(4);
  const int finish = 4;
  // Forward, half by half: the start goes once the car is past its first half, the finish comes
  // with the last piece.
  std::vector<std::set<int>> forward = {{Start, 0}, {0, 1}, {0, 1},         {1, 2},
                                        {1, 2},     {2, 3}, {2, 3, finish}, {2, 3, finish}};
  for (int half = 0; half < static_cast<int>(forward.size()); ++half) {
    row.DriveTo(half);
    EXPECT_EQ(row.on, forward[half]) << half;
  }
  row.DriveTo(10);  // past the finish nothing changes
  EXPECT_EQ(row.on, forward.back());
  // Back far left of the start, and forward again: the piece under the car is always there, and
  // never more than two track pieces are on.
  for (int half = 10; half >= -6; --half) {
    row.DriveTo(half);
    if (half >= 0) EXPECT_TRUE(row.on.contains(std::min(half / 2, 3))) << half;
    EXPECT_LE(row.TrackPiecesOn(), 2) << half;
  }
  EXPECT_TRUE(row.on.contains(Start));
  EXPECT_TRUE(row.on.contains(0));
  for (int half = -6; half < 8; ++half) {
    row.DriveTo(half);
    if (half >= 0) EXPECT_TRUE(row.on.contains(std::min(half / 2, 3))) << half;
    EXPECT_LE(row.TrackPiecesOn(), 2) << half;
  }
  EXPECT_EQ(row.on, forward.back());
}

// A car dragged over several halves in one frame finds the same pieces as one driven there.
TEST(TrackWindowTest, AJumpSwitchesAsDrivingThereDoes) {
  Row driven(5), dragged(5);
  for (int half = 1; half <= 5; ++half) driven.DriveTo(half);
  dragged.DriveTo(5);
  EXPECT_EQ(dragged.on, driven.on);
  EXPECT_TRUE(dragged.on.contains(2));
}

// Six candidates of which a race lays `count`, each 10 long from x 5, with two looks each; the
// scene's own finish and background.
std::string Race(int count) {
  std::string yaml = R"(
- {name: StartPiece, position: [-10, 0]}
- {name: TrackBegin, position: [5, 0]}
- {name: BackgroundBegin, position: [-20, 0]}
- {name: OwnFinish}
- name: Sky
  components:
    - SpriteRenderer: {sprite: white, material: {shader: sky/SkyGradient, properties: {_Color: "#000000", _Color2: "#000000"}}}
- name: OwnBackground
  components: [BackgroundPiece: {length: 20, onSceneCount: 3, positionY: 2}]
)";
  std::string names;
  for (int i = 0; i < 6; ++i) {
    std::string name = "Candidate" + std::to_string(i);
    yaml += "- name: " + name + R"(
  components: [TrackPiece: {environmentObjects: [Look1, Look2], entertainmentObjects: [Fun]}]
  children: [{name: Look1}, {name: Look2}, {name: Fun, active: false}]
)";
    names += (i ? ", /" : "/") + name;
  }
  yaml += R"(
- name: Track
  components:
    - TracksGenerator:
        startTrackPiece: /StartPiece
        firstTrackBeginPoint: /TrackBegin
        firstBackgroundBeginPoint: /BackgroundBegin
        deltaTrackDistance: 10
        ownFinishTrackPiece: /OwnFinish
        ownBackgroundPiece: /OwnBackground
        backgroundSky: /Sky
        onSceneTrackPiecesCount: )" +
          std::to_string(count) + "\n        trackPiceses: [" + names + "]\n";
  return yaml;
}

class TracksGeneratorTest : public EngineTest {
 protected:
  TracksGeneratorTest() {
    UseBuiltContent();
    Signals::Get<ToggleLoadingScreenSignal>().AddListener(
        this, [this](bool shown) { loadingShown = shown; });
  }
  ~TracksGeneratorTest() override {
    Signals::Get<ToggleLoadingScreenSignal>().RemoveListenersOf(this);
    UserPreferences& preferences = *UserPreferences::Instance();
    preferences.currentGameLocation = {};
    preferences.currentGameLocationBackground = {};
  }

  TracksGenerator& Lay(int count) {
    LoadYaml(Race(count), "City");
    TracksGenerator& generator = Get<TracksGenerator>("Track");
    generator.Initialize({this, [this] { ++completed; }});
    RunUntil([&] { return generator.IsTrackGenerated(); }, 10);
    return generator;
  }
  static std::vector<std::string> Names(const std::vector<Ref<SceneObject>>& pieces) {
    std::vector<std::string> names;
    for (const Ref<SceneObject>& piece : pieces) names.push_back(piece ? piece->Name() : "");
    return names;
  }

  int completed = 0;
  std::optional<bool> loadingShown;
};

TEST_F(TracksGeneratorTest, LaysTheDrawnPiecesEndToEndAndTheFinishAfterThem) {
  TracksGenerator& generator = Lay(3);
  std::vector<Ref<SceneObject>> track = generator.TrackPieces();
  ASSERT_EQ(track.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(track[i]);
    EXPECT_FLOAT_EQ(track[i]->Position().x, 5 + 10.f * i) << i;
    // Only piece 0, where the car sets off, stays on; the finish waits for the last piece.
    EXPECT_EQ(track[i]->IsActiveSelf(), i == 0) << i;
  }
  EXPECT_EQ(track[3]->Name(), "OwnFinish");
  // Drawn without repeats; the three left over are gone.
  std::vector<std::string> names = Names({track.begin(), track.begin() + 3});
  EXPECT_EQ(std::set(names.begin(), names.end()).size(), 3u);
  int left = 0;
  for (int i = 0; i < 6; ++i) left += Exists("Candidate" + std::to_string(i));
  EXPECT_EQ(left, 3);
  // Each laid piece keeps one of its looks, and its one entertainment, switched on.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(track[i]->ChildCount(), 2) << i;
    EXPECT_TRUE(track[i]->Find("Fun")->IsActiveSelf()) << i;
  }
  std::vector<Ref<SceneObject>> background = generator.BackgroundPieces();
  ASSERT_EQ(background.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(background[i]->Position().x, -20 + 20.f * i) << i;
    EXPECT_FLOAT_EQ(background[i]->Position().y, 2) << i;
    EXPECT_EQ(background[i]->IsActiveSelf(), i == 0) << i;
  }
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(loadingShown, false);
}

// Put anywhere, a background stands at its own height in the world, where it was along the road.
TEST_F(TracksGeneratorTest, ABackgroundStandsAtItsHeightWhereverItIsPut) {
  LoadYaml(R"(
- name: Scenery
  position: [0, 5, 0]
  children:
    - {name: Town, position: [7, -1, 2], components: [BackgroundPiece: {positionY: 3}]}
)");
  Step();
  EXPECT_EQ(Get("Town").Position(), Vec3(7, 3, 2));
}

TEST_F(TracksGeneratorTest, TwoRacesLayDifferentOrders) {
  std::vector<std::string> first = Names(Lay(6).TrackPieces());
  std::vector<std::string> second = Names(Lay(6).TrackPieces());
  EXPECT_NE(first, second);
  std::ranges::sort(first);
  std::ranges::sort(second);
  EXPECT_EQ(first, second);  // every candidate once
}

// A location that is not set, that does not load, or a count above the candidates: the race lays
// the scene's own pieces, and the loading screen goes all the same.
TEST_F(TracksGeneratorTest, WithoutTheLocationsPiecesTheSceneLaysItsOwn) {
  struct Case {
    const char* finish;
    const char* background;
  } cases[] = {{"", ""}, {"track/NoSuchFinish", "track/NoSuchBackground"}};
  for (Case each : cases) {
    UserPreferences& preferences = *UserPreferences::Instance();
    preferences.currentGameLocation = {each.finish};
    preferences.currentGameLocationBackground = {each.background};
    completed = 0;
    loadingShown = {};
    TracksGenerator& generator = Lay(9);
    ASSERT_EQ(generator.TrackPieces().size(), 7u) << each.finish;
    EXPECT_EQ(generator.TrackPieces().back()->Name(), "OwnFinish");
    EXPECT_EQ(generator.BackgroundPieces().front()->Name(), "OwnBackground");
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(loadingShown, false);
    TakeCaughtErrors();
  }
}

TEST_F(TracksGeneratorTest, TheMapsLocationBringsItsFinishAndBackground) {
  UserPreferences& preferences = *UserPreferences::Instance();
  preferences.currentGameLocation = {"track/FinishCityXmas"};
  preferences.currentGameLocationBackground = {"track/BackgroundCityXmas"};
  TracksGenerator& generator = Lay(2);
  EXPECT_EQ(generator.TrackPieces().back()->Name(), "FinishCityXmas(Clone)");
  EXPECT_FLOAT_EQ(generator.TrackPieces().back()->Position().x, 25);
  EXPECT_FALSE(Exists("OwnFinish"));
  EXPECT_FALSE(Exists("OwnBackground"));
  // The location's own count and length.
  ASSERT_EQ(generator.BackgroundPieces().size(), 4u);
  EXPECT_FLOAT_EQ(generator.BackgroundPieces()[1]->Position().x, -20 + 50);
  auto& sky = *Get<SpriteRenderer>("Sky").SharedMaterial();
  EXPECT_EQ(sky.GetColor("_Color2"), Color::FromBytes(0x9f, 0xb8, 0xe8));
  EXPECT_EQ(sky.GetColor("_Color"), Color::FromBytes(0xf4, 0xf8, 0xff));
}

// The laid track follows the car both ways, and what clings to a piece hears of it before the
// piece goes.
TEST_F(TracksGeneratorTest, TheTrackFollowsTheCarAndWarnsAPieceBeforeItGoes) {
  LoadYaml(Race(3) + "- {name: Car, components: [Body: {type: Kinematic}, CarWheel]}\n", "City");
  TracksGenerator& generator = Get<TracksGenerator>("Track");
  generator.Initialize({});
  RunUntil([&] { return generator.IsTrackGenerated(); }, 10);
  std::vector<Ref<SceneObject>> track = generator.TrackPieces();
  std::vector<int> warned(track.size());
  for (size_t i = 0; i + 1 < track.size(); ++i) {
    track[i]->GetComponent<TrackPiece>()->OnDisabledScene.Add(this, [&warned, i] { ++warned[i]; });
  }
  // Pieces 0, 1, 2 and the finish from x 5, 10 long: halves of 5.
  auto at = [&](float x) {
    Get("Car").SetPosition({x, 0, 0});
    Step();
    std::string on = Get("StartPiece").IsActiveSelf() ? "S" : "";
    for (size_t i = 0; i < track.size(); ++i) on += track[i]->IsActiveSelf() ? "1" : "0";
    return on;
  };
  struct Case {
    float x;
    const char* on;  // the start piece when on, then pieces 0, 1, 2 and the finish
  } cases[] = {{6, "S1000"}, {12, "1100"}, {23, "0110"}, {28, "0111"},
               {45, "0111"}, {17, "1101"}, {7, "S1001"}, {-3, "S1001"}};
  for (Case each : cases) EXPECT_EQ(at(each.x), each.on) << each.x;
  // Piece 0 went on the way out; piece 2, and then piece 1 in the first half of piece 0, on the
  // way back. The finish stays.
  EXPECT_EQ(warned, (std::vector<int>{1, 1, 1, 0}));
}

// Clouds drift along their own right axis and, once out of the band round the camera, come in at
// its other side.
// Pushed to 100 units a second along thirty of the town's caves (the test pack's racer), the car
// draws the camera back to its full depth, and every piece within what the camera shows round the
// car, on the road and far behind it, is on in every frame up to the finish.
TEST_F(TracksGeneratorTest, AtAHundredEveryPieceInViewIsOnAndTheCameraDrawsBack) {
  LoadScene("carsparts/CarsFast");
  TracksGenerator& generator = Get<TracksGenerator>("Track");
  ASSERT_TRUE(RunUntil([&] { return generator.IsTrackGenerated(); }, 5));
  const std::vector<Ref<SceneObject>>& track = generator.TrackPieces();
  const std::vector<Ref<SceneObject>>& background = generator.BackgroundPieces();
  auto allOn = [](const std::vector<Ref<SceneObject>>& pieces, float length, float from, float to) {
    for (const Ref<SceneObject>& piece : pieces) {
      float left = piece->Position().x;
      if (left < to && left + length > from && !piece->IsActive()) return false;
    }
    return true;
  };
  Body& car = Get<Body>("Racer");
  float fastest = 0, finish = track.back()->Position().x;
  for (int frame = 0; frame < 60 * 40 && Get("Racer").Position().x < finish; ++frame) {
    Step();
    float x = Get("Racer").Position().x;
    fastest = std::max(fastest, car.Velocity().x);
    // Half of what the camera shows across at its full depth, on the road and on the mountains.
    ASSERT_TRUE(allOn(track, 36, x - 13, x + 13)) << x;
    ASSERT_TRUE(allOn(background, 50, x - 20, x + 20)) << x;
  }
  EXPECT_GE(Get("Racer").Position().x, finish);
  EXPECT_GT(fastest, 99);
  EXPECT_LT(Get<CameraTrack>("Camera").Offset(), -4.7f);
}

class DecorationsTest : public EngineTest {};

TEST_F(DecorationsTest, CloudsStayRoundTheCameraAndFlyingThingsLineUp) {
  LoadYaml(R"(
- {name: Camera, tag: MainCamera, position: [100, 0, -10], components: [Camera]}
- {name: Left, position: [60, 5, 14]}
- {name: Turned, position: [100, 5, 14], rotation: 180}
- name: Clouds
  components: [Cars.CloudsGenerator: {clouds: [/Left, /Turned], speed: -6, cloudsSpawnRangeX: 30, initializeOnStart: true}]
- {name: A, active: false}
- {name: B, active: false}
- {name: C, active: false}
- name: Flying
  components: [FlyingObjectsGenerator: {flyingObjects: [/A, /B, /C], step: 40, spawnPositionY: 6, spawnPositionRangeY: 1, startPositionX: 10, initializeOnStart: true}]
)");
  Step(2);
  // Left of the band, it came in at its right edge and drifts left from there.
  float x = Get("Left").Position().x;
  EXPECT_GT(x, 129);
  EXPECT_LT(x, 130);
  EXPECT_FLOAT_EQ(Get("Left").Position().y, 5);
  Step();
  EXPECT_NEAR(Get("Left").Position().x, x - 6 * engine::Time::Delta(), 1e-3f);
  // Turned round, it drifts right.
  EXPECT_GT(Get("Turned").Position().x, 100);

  std::vector<float> xs;
  for (const char* name : {"A", "B", "C"}) {
    SceneObject& thing = Get(name);
    EXPECT_TRUE(thing.IsActiveSelf()) << name;
    EXPECT_NEAR(thing.Position().y, 6, 1.0001f) << name;
    EXPECT_FLOAT_EQ(thing.Position().z, 10) << name;
    xs.push_back(thing.Position().x);
  }
  std::ranges::sort(xs);
  EXPECT_EQ(xs, (std::vector<float>{10, 50, 90}));
}

// Three road tiles and two strips of houses under a camera that goes right, then back.
class StartScreenTillingTest : public EngineTest {
 protected:
  StartScreenTillingTest() {
    LoadYaml(R"(
- {name: Cam}
- {name: Road0}
- {name: Road1}
- {name: Road2}
- {name: HousesA, position: [0, 2]}
- {name: HousesB, position: [330, 2]}
- name: Tiling
  components: [StartScreenTilling: {cam: /Cam, road: [/Road0, /Road1, /Road2], houses: [/HousesA, /HousesB]}]
)");
  }
  static float X(std::string_view name) { return Get(name).LocalPosition().x; }
};

TEST_F(StartScreenTillingTest, TheRoadAndHousesFollowTheCameraBothWays) {
  // The first frame at 0 lays tile 0 under the camera and tile 1 to its left.
  EXPECT_FLOAT_EQ(X("Road0"), 0);
  EXPECT_FLOAT_EQ(X("Road1"), -500);
  EXPECT_FLOAT_EQ(X("HousesB"), 330);  // as placed until the camera passes 165
  auto& tiling = Get<StartScreenTilling>("Tiling");
  tiling.Follow(260);
  EXPECT_FLOAT_EQ(X("Road1"), 500);
  EXPECT_FLOAT_EQ(X("Road2"), 0);
  EXPECT_FLOAT_EQ(X("HousesA"), 0);
  EXPECT_FLOAT_EQ(X("HousesB"), 330);
  EXPECT_FLOAT_EQ(Get("HousesB").LocalPosition().y, 2);
  tiling.Follow(-260);  // back past the start: a step a call
  tiling.Follow(-260);
  EXPECT_EQ(tiling.roadCount, -1);
  EXPECT_EQ(tiling.housesCount, -1);
  EXPECT_FLOAT_EQ(X("HousesA"), -660);
  EXPECT_FLOAT_EQ(X("HousesB"), -330);
}

}  // namespace
