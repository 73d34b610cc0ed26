/*
 * Checks the islands of a voyage: opening and closing one, the toys, rope and landing that belong
 * to it, and the generator that spreads islands over spawn points. Scenes are built from YAML
 * around a common boat and manager, and tests then call the components directly or move the boat
 * into their triggers. One island at a time is the current one, kept in static state that also
 * decides where a toy goes and whether another island may open. The boat's drag and the manager
 * are shared in the same way, so Load must set them up before an island is opened.
 */
#include "games/boats/islands/Island.h"

#include <set>

#include "engine/canvas/controls/Button.h"
#include "games/boats/boat/BoatDrag.h"
#include "games/boats/boat/BoatFloat.h"
#include "games/boats/islands/IslandsGeneration.h"
#include "games/boats/toys/ObjectDrag.h"
#include "games/boats/voyage/BoatsManager.h"
#include "support/EngineTest.h"

namespace {

using namespace Boats;

// A boat that gravity leaves alone, as the islands see it.
constexpr std::string_view Boat = R"(
- name: Boat
  tag: Boat
  position: [-40, -0.5]
  components:
    - Body: {gravityScale: 0, mass: 1}
    - BoxCollider: {size: [3, 1]}
    - BoatDrag: {isTouchable: true, yPosition: -0.5, grabArea: ., ropePosition: Rope}
  children:
    - {name: Rope, position: [1.3, 0]}
- name: Manager
  components: [BoatsManager]
)";

class BoatIslandTest : public EngineTest {
 protected:
  // Tests here instantiate templates such as ToyBall and the island lists by name, which needs the
  // built content.
  BoatIslandTest() { UseBuiltContent(); }
  // These references are static and outlive the scene, so they are cleared before the next test
  // builds its own.
  ~BoatIslandTest() override {
    IslandShared::opened = {};
    BoatDragShared::instance = {};
  }

  // The instances exist once the scene is loaded, so they are filled in after it. The port carries
  // the (Clone) ending of an instantiated object, while the generator's list names plain
  // PortPirate. Without isBoatInitialized a click on an island does nothing.
  void Load(std::string_view scene) {
    LoadYaml(std::string(Boat) + std::string(scene));
    BoatDragShared::instance = &Get<BoatDrag>("Boat");
    BoatsManager::instance->CurrentPort = "PortPirate(Clone)";
    BoatsManager::instance->isBoatInitialized = true;
  }

  static void SailTo(Vec2 at) { Get("Boat").SetPosition({at, 0}); }
};

// A has a mooring, a rope and a place for toys; B has none of them and serves as the second island
// that tries to open.
constexpr std::string_view TwoIslands = R"(
- name: A
  position: [10, 3]
  components:
    - Island: {_boatPosition: Mooring, _rope: Rope, objects: Objects}
    - BoxCollider: {trigger: true, size: [4, 2]}
  children:
    - {name: Mooring, position: [-4, -3]}
    - {name: Rope, active: false, components: [LineRenderer, IslandRope]}
    - name: Objects
- name: B
  position: [30, 3]
  components: [Island]
)";

TEST_F(BoatIslandTest, OpeningBringsTheIslandNearAndMoorsTheBoatAndClosingUndoesIt) {
  Load(TwoIslands);
  Island& a = Get<Island>("A");
  // An island that isn't open is shown at half size.
  EXPECT_EQ(Get("A").LocalScale(), Vec3(0.5f));

  int opened = 0, closed = 0;
  Island::onOpenAction.Add(&a, [&] { ++opened; });
  Island::onCloseAction.Add(&a, [&] { ++closed; });
  a.Open();
  EXPECT_EQ(Island::Current(), &a);
  EXPECT_EQ(opened, 1);
  EXPECT_NEAR(Get("A").Position().y, -0.5f, 1e-4);
  EXPECT_EQ(Get("A").LocalScale(), Vec3(1));
  EXPECT_FALSE(Get<BoxCollider>("A").IsEnabled());
  // The boat is put on the mooring, 4 to the left of the island: 10 - 4 = 6. The island is at full
  // scale by then; at half size the offset would be 2.
  EXPECT_NEAR(Get("Boat").Position().x, 6, 1e-4);
  // The mooring, 3 below the island, which is now at -0.5.
  EXPECT_NEAR(Get("Boat").Position().y, -3.5f, 1e-4);
  EXPECT_TRUE(Get("A/Rope").IsActive());
  // The rope is tied to the boat's own Rope child, so its end follows the boat.
  EXPECT_EQ(Get<IslandRope>("A/Rope").target, Ref<SceneObject>(&Get("Boat/Rope")));

  // Another island stays far while one is open.
  Get<Island>("B").Open();
  EXPECT_EQ(Island::Current(), &a);
  EXPECT_EQ(Get("B").LocalScale(), Vec3(0.5f));
  EXPECT_EQ(opened, 1);

  Island::CloseIsland();
  EXPECT_EQ(Island::Current(), nullptr);
  EXPECT_EQ(closed, 1);
  // Closing sets the island down at -1, not at the 3 it has in the scene.
  EXPECT_NEAR(Get("A").Position().y, -1, 1e-4);
  EXPECT_EQ(Get("A").LocalScale(), Vec3(0.5f));
  EXPECT_TRUE(Get<BoxCollider>("A").IsEnabled());
  EXPECT_FALSE(Get("A/Rope").IsActive());

  // Closing with none open does nothing.
  Island::CloseIsland();
  EXPECT_EQ(closed, 1);
  // The actions are static and their callbacks hold references to this test's local counters, so
  // they must be removed before the test returns.
  Island::onOpenAction.RemoveAll();
  Island::onCloseAction.RemoveAll();
}

TEST_F(BoatIslandTest, AToyTakenUpGoesWithTheOpenIslandOrElseHome) {
  Load(std::string(TwoIslands) + "- name: Home\n");
  // A touch that begins and ends on the spot is enough: the new parent is chosen without any
  // movement.
  auto take = [](ObjectDrag& toy) {
    toy.OnTouchBegan({0, 0, 0}, 0);
    toy.OnTouchEnded({0, 0, 0}, 0);
  };
  Ref<SceneObject> made = Instantiate("ToyBall", {.parent = &Get("Home")});
  ObjectDrag& toy = *made->GetComponent<ObjectDrag>();
  // This is the home the toy falls back on when no island is open.
  toy.SetParentNode(&Get("Home"));
  Get<Island>("A").Open();
  take(toy);
  EXPECT_EQ(made->Parent(), &Get("A/Objects"));

  Island::CloseIsland();
  take(toy);
  EXPECT_EQ(made->Parent(), &Get("Home"));
}

TEST_F(BoatIslandTest, AnIslandGoneWithItsVoyageIsNoLongerOpen) {
  Load(TwoIslands);
  Get<Island>("A").Open();
  Get("A").Destroy();
  // The step lets the destruction take effect. CloseIsland is not called, so the current island
  // must clear by itself; otherwise B would be refused, as it is while A is open.
  Step();
  EXPECT_EQ(Island::Current(), nullptr);
  Get<Island>("B").Open();
  EXPECT_EQ(Island::Current(), &Get<Island>("B"));
}

TEST_F(BoatIslandTest, TenLooseToysMakeOneHeavyAndItGoesTwoSecondsLater) {
  Load(R"(
- name: A
  components: [Island: {objects: Objects, objectsMaxCount: 10}]
  children: [{name: Objects}]
)");
  Island& island = Get<Island>("A");
  SceneObject& objects = Get("A/Objects");
  for (int i = 0; i < 9; ++i) {
    SceneObject::Create("Toy", &objects)->AddComponent<Body>()->SetMass(1);
  }
  // Nine toys are below the limit of 10. Running past two seconds shows that no removal was
  // started.
  island.CheckObjectsCount();
  RunFor(2.1f);
  EXPECT_EQ(objects.ChildCount(), 9);

  SceneObject::Create("Toy", &objects)->AddComponent<Body>()->SetMass(1);
  island.CheckObjectsCount();
  int heavy = 0;
  // Each comparison adds 0 or 1. The toys were made with mass 1, so a mass of 5 marks the one that
  // was picked.
  for (SceneObject& toy : objects.Children()) heavy += toy.GetComponent<Body>()->Mass() == 5;
  EXPECT_EQ(heavy, 1);
  // The check at 1.9 seconds still finds ten toys and the one at 2.1 finds nine, which brackets
  // the two-second delay.
  RunFor(1.9f);
  EXPECT_EQ(objects.ChildCount(), 10);
  RunFor(0.2f);
  EXPECT_EQ(objects.ChildCount(), 9);
}

TEST_F(BoatIslandTest, AHeldIslandPushesTheBoatAndATappedOneOpens) {
  Load(R"(
- {name: Sea, components: [BoatFloat]}
- name: A
  position: [-30, 3]
  components:
    - Island
    - BoxCollider: {trigger: true, size: [4, 2]}
    - OnObjectClick: {_onClick: [{target: ., call: Island.Open}]}
)");
  // The test plays the finger itself. Touch and click are separate calls here, and the island
  // opens through OnClick, whose list in the scene calls Island.Open.
  auto& tap = Get<OnObjectClick>("A");
  // Let go before the hold counts: neither a push nor an opening.
  tap.OnTouchBegan({100, 100, 0}, 0);
  RunFor(0.15f);
  tap.OnTouchEnded({100, 100, 0}, 0);
  // This brings the time since the touch to 0.35 seconds, longer than the 0.25 that is enough for
  // a push below, so letting go must have cancelled the wait.
  RunFor(0.2f);
  EXPECT_FALSE(BoatFloat::Floating);
  EXPECT_EQ(Island::Current(), nullptr);

  tap.OnTouchBegan({100, 100, 0}, 0);
  RunFor(0.25f);
  EXPECT_TRUE(BoatFloat::Floating);
  // The push ends in the same call that lifts the finger, with no step in between, and a long hold
  // does not count as a tap.
  tap.OnTouchEnded({100, 100, 0}, 0);
  EXPECT_FALSE(BoatFloat::Floating);
  EXPECT_EQ(Island::Current(), nullptr);

  // A click before the boat is out of its garage does nothing; after, it opens the island and the
  // touch never pushes.
  BoatsManager::instance->isBoatInitialized = false;
  tap.OnTouchBegan({100, 100, 0}, 0);
  tap.OnTouchEnded({100, 100, 0}, 0);
  tap.OnClick();
  EXPECT_EQ(Island::Current(), nullptr);
  BoatsManager::instance->isBoatInitialized = true;
  tap.OnTouchBegan({100, 100, 0}, 0);
  RunFor(0.1f);
  tap.OnTouchEnded({100, 100, 0}, 0);
  tap.OnClick();
  // Waits until 0.3 seconds after the touch began, so that a push still pending would show.
  RunFor(0.2f);
  EXPECT_EQ(Island::Current(), &Get<Island>("A"));
  EXPECT_FALSE(BoatFloat::Floating);
}

TEST_F(BoatIslandTest, AWidenedLandingKeepsItsFirstWidthHoweverOftenTheBoatComesBy) {
  Load(R"(
- name: Landing
  components: [BoxCollider: {trigger: true, size: [10, 4]}, OnBoatDetected: {_boxSizing: true}]
- name: Plain
  position: [0, 20]
  components: [BoxCollider: {trigger: true, size: [10, 4]}, OnBoatDetected]
)");
  auto& landing = Get<OnBoatDetected>("Landing");
  // The widened box is a tenth wider, 10 to 11. Widening from the current width each time would
  // give 11, then 12.1, then 13.31, which the repeated passes would catch.
  for (int pass = 0; pass < 3; ++pass) {
    SailTo({0, 0});
    RunFor(0.1f);
    EXPECT_TRUE(landing.boatIn);
    EXPECT_NEAR(Get<BoxCollider>("Landing").Size().x, 11, 1e-4);
    SailTo({-40, 0});
    RunFor(0.1f);
    EXPECT_FALSE(landing.boatIn);
    EXPECT_NEAR(Get<BoxCollider>("Landing").Size().x, 10, 1e-4) << pass;
  }
  SailTo({0, 20});
  RunFor(0.1f);
  EXPECT_TRUE(Get<OnBoatDetected>("Plain").boatIn);
  // Without `_boxSizing` the boat is still detected but the box keeps its width.
  EXPECT_EQ(Get<BoxCollider>("Plain").Size().x, 10);
}

TEST_F(BoatIslandTest, TheRopeSagsInItsMiddle) {
  // Point 2 of 5 is halfway, 2/4 of the length, so x is 2; the dip there is half the given -0.5.
  // The first and last points lie exactly on the ends.
  EXPECT_EQ(IslandRope::Point({0, 0, 0}, {4, 0, 0}, -0.5f, 2, 5), Vec3(2, -0.25f, 0));
  EXPECT_EQ(IslandRope::Point({0, 0, 0}, {4, 0, 0}, -0.5f, 0, 5), Vec3(0));
  EXPECT_EQ(IslandRope::Point({0, 0, 0}, {4, 0, 0}, -0.5f, 4, 5), Vec3(4, 0, 0));
}

// The generator on spawn points of its own, with the voyage's island lists.
constexpr std::string_view Generator = R"(
- name: Sand
  components: [RandomSandGenerator]
- name: Ui
  components: [Canvas]
  children:
    - {name: Open, active: false, components: [RectTransform, Button]}
    - {name: Close, active: false, components: [RectTransform, Button]}
- name: Islands
  components:
    - IslandsPositionsAndSizes
    - IslandsGeneration:
        _templateLists: [{portName: PortPirate, templateName: $list}]
        _islandAssetReferences: [$references]
        _openButton: /Ui/Open
        _closeButton: /Ui/Close
)";

// Fills the two placeholders; 5 and 11 are the lengths of "$list" and "$references". If a
// placeholder were renamed in the scene, find would return npos and replace would throw.
std::string GeneratorWith(std::string list, std::string references) {
  std::string scene(Generator);
  scene.replace(scene.find("$list"), 5, list);
  scene.replace(scene.find("$references"), 11, references);
  return scene;
}

class BoatIslandsGenerationTest : public BoatIslandTest {
 protected:
  // Places the islands on spawn points at these x, and waits for the templates to load.
  std::vector<Ref<SceneObject>> Generate(const std::vector<float>& spawns) {
    auto& sand = *RandomSandGenerator::instance;
    for (float x : spawns) {
      // The spawn points are added before Init, which places the islands on them.
      sand.islandSpawns.push_back(SceneObject::Create("Spawn"));
      sand.islandSpawns.back()->SetPosition({x, 0, 0});
    }
    auto& generation = Get<IslandsGeneration>("Islands");
    generation.Init();
    RunFor(0.5f);
    return generation.Placed();
  }
};

TEST_F(BoatIslandsGenerationTest, IslandsGoWhereTheirRangesAllowAndKeepTheirDistances) {
  Load(GeneratorWith("IslandsSample",
                     "boatsactivities/IslandsSample, IslandToys, IslandFruit, IslandVolcano"));
  auto placed = Generate({30, 70, 90, 260, 270, 310, 320});
  // Stops here on a different count, since the loop below indexes `expected` by the position in
  // `placed`.
  ASSERT_EQ(placed.size(), 4u);
  struct Expected {
    std::string name;
    float x;
  } expected[] = {
      // The list's first keeps its place; none goes at 30, below every range.
      {"IslandToys(Clone)", 70},
      // Within 35 of the last island: 15 further on.
      {"IslandFruit(Clone)", 105},
      // The big island leaves the point before it (260) and the one after it (310) empty.
      {"IslandVolcano(Clone)", 270},
      {"", 320},
  };
  for (size_t i = 0; i < placed.size(); ++i) {
    SCOPED_TRACE(i);
    // An empty name leaves the kind of the last island open and checks just where it stands.
    if (!expected[i].name.empty()) EXPECT_EQ(placed[i]->Name(), expected[i].name);
    EXPECT_NEAR(placed[i]->Position().x, expected[i].x, 1e-3);
    EXPECT_EQ(placed[i]->Position().z, 1);
  }
  auto edges = IslandsPositionsAndSizes::instance->IslandsInfo();
  ASSERT_EQ(edges.size(), 4u);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(edges[i].first, i);
  // The edges are listed in order from the left, and the first two islands must not overlap.
  EXPECT_LT(edges[0].second.xRight, edges[1].second.xLeft);
}

// Each port's voyage passes its own islands for sure, and between them the five ports show a
// child every island's game, on the sea floor's places as the voyage has them.
TEST_F(BoatIslandsGenerationTest, EveryIslandsGameIsMetOnSomeRoute) {
  const std::string islands =
      "IslandToys, IslandFruit, IslandVolcano, IslandParty, Crane, Constructor, "
      "boats/activities/trampoline/Trampoline, IslandPenguins, IslandFishing, IslandHelicopter";
  struct Route {
    const char* list;
    std::vector<std::string> sure;
  } routes[] = {
      {"IslandsListDino", {"IslandParty", "IslandVolcano", "IslandFruit"}},
      {"IslandsListNorway", {"IslandPenguins", "IslandFishing"}},
      {"IslandsListPirate", {"IslandParty", "IslandPenguins", "IslandFishing"}},
      {"IslandsListSeaport", {"Crane", "Constructor"}},
      {"IslandsListWizard", {"IslandHelicopter", "Trampoline"}},
  };
  std::set<std::string> met;
  for (const Route& route : routes) {
    SCOPED_TRACE(route.list);
    Load(GeneratorWith(route.list, std::string(route.list) + ", " + islands));
    std::set<std::string> placed;
    // The points are 80 apart, well over the 35 within which an island is moved on, so distance
    // does not shift the islands.
    for (const auto& island : Generate({100, 180, 260, 340, 420, 500, 580, 660, 740, 820})) {
      std::string name = island->Name();
      // Cuts the ending that instantiation adds; a name without it is kept whole, because find
      // then returns npos.
      placed.insert(name.substr(0, name.find("(Clone)")));
    }
    EXPECT_TRUE(placed.contains("IslandToys"));
    for (const std::string& sure : route.sure) EXPECT_TRUE(placed.contains(sure)) << sure;
    met.insert(placed.begin(), placed.end());
  }
  // These ten are IslandToys and the nine different names in the `sure` lists. Trampoline is
  // referenced by a path above but is met under its plain name.
  for (const char* island :
       {"IslandToys", "IslandFruit", "IslandVolcano", "IslandParty", "Crane", "Constructor",
        "Trampoline", "IslandPenguins", "IslandFishing", "IslandHelicopter"}) {
    EXPECT_TRUE(met.contains(island)) << island;
  }
}

// Were either end counted as inside, an island would stand at 60 or at 900.
TEST_F(BoatIslandsGenerationTest, ARangeLeavesOutItsEnds) {
  Load(GeneratorWith("IslandsSample",
                     "boatsactivities/IslandsSample, IslandToys, IslandFruit, IslandVolcano"));
  // 60 is the lowest end of every range of the list, 900 the highest.
  EXPECT_TRUE(Generate({60, 900}).empty());
}

TEST_F(BoatIslandsGenerationTest, AListWithoutItsIslandsLeavesAnEmptySea) {
  // ToyBall exists but holds no island list, so the generator gets a template and finds nothing
  // usable in it. It must log this and place nothing.
  Load(GeneratorWith("ToyBall", "ToyBall"));
  EXPECT_TRUE(Generate({100, 200, 300}).empty());
  EXPECT_NE(LogText().find("IslandsGenerationList is null"), std::string::npos);
}

TEST_F(BoatIslandsGenerationTest, TheOpenButtonOpensTheIslandAtHandOnceHoweverOftenTheBoatCame) {
  Load(GeneratorWith("IslandsSample",
                     "boatsactivities/IslandsSample, IslandToys, IslandFruit, IslandVolcano"));
  auto placed = Generate({100});
  ASSERT_EQ(placed.size(), 1u);
  SceneObject& island = *placed[0];
  auto& zone = *island.GetComponentInChildren<OnBoatDetected>();
  auto& box = zone.Object().GetComponent<BoxCollider>().operator*();
  // The width is read before the first visit, so each later pass is compared with the unwidened
  // box.
  float width = box.Size().x;
  Vec3 landing = zone.Object().Position();

  int clicks = 0;
  // Counts clicks that reach the island. If each arrival added another handler to the Open button,
  // the press after six arrivals would count six times.
  island.GetComponent<OnObjectClick>()->AddClickEvent({&zone, [&] { ++clicks; }});
  for (int pass = 0; pass < 5; ++pass) {
    SailTo({landing.x, landing.y});
    RunFor(0.1f);
    EXPECT_TRUE(zone.boatIn);
    EXPECT_TRUE(Get("Ui/Open").IsActive());
    EXPECT_NEAR(box.Size().x, width * 1.1f, 1e-3);
    SailTo({landing.x - 40, landing.y});
    RunFor(0.1f);
    EXPECT_FALSE(Get("Ui/Open").IsActive());
    EXPECT_NEAR(box.Size().x, width, 1e-3);
  }
  SailTo({landing.x, landing.y});
  RunFor(0.1f);
  Get<Button>("Ui/Open").Click();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Island::Current(), island.GetComponent<Island>().operator->());
  EXPECT_FALSE(Get("Ui/Open").IsActive());
  EXPECT_TRUE(Get("Ui/Close").IsActive());

  Get<Button>("Ui/Close").Click();
  EXPECT_EQ(Island::Current(), nullptr);
  // The boat has not left the landing, so closing offers the Open button again.
  EXPECT_TRUE(Get("Ui/Open").IsActive());
  EXPECT_FALSE(Get("Ui/Close").IsActive());
}

}  // namespace
