#include "games/planes/camera/PlaneCamera.h"
#include "games/planes/places/workshops/bridge/BridgeConstruction.h"
#include "games/planes/places/workshops/departments/RocketDepartments.h"
#include "games/planes/places/workshops/rocket/RocketConstructor.h"
#include "games/planes/scenecontrol/MiniGameController.h"
#include "support/EngineTest.h"

namespace {

using namespace Planes;

// A workshop of the pack, in front of a camera that sees all of it.
class PlanesWorkshopTest : public EngineTest {
 protected:
  PlanesWorkshopTest() { UseBuiltContent(); }

  void LoadWorkshop(std::string_view name) {
    LoadYaml(R"(
- name: Camera
  position: [0, 0.5, -10]
  components: [Camera: {size: 5}, ColliderRaycaster]
- {name: Zone, template: )" +
             std::string(name) + "}\n");
  }
  static Vec2 Screen(Vec3 world) { return Camera::Main()->WorldToScreen(world); }
  // A finger takes the object and lets go far from anywhere it could go.
  void DragAway(std::string_view path, Vec3 to = {-4, 3.5f, 0}) {
    Drag(Screen(Get(path).Position()), Screen(to));
    RunFor(0.8f);
  }
  void EnterZone() {
    Get<MiniGameController>("Zone").Init();
    RunFor(0.5f);
  }
  void LeaveZone() {
    Get<MiniGameController>("Zone").Exit();
    RunFor(0.5f);
  }
};

class PlanesRocketWorkshopTest : public PlanesWorkshopTest {
 protected:
  void SetUp() override {
    LoadWorkshop("PlanesRocketWorkshop");
    EnterZone();
  }
  RocketConstructor::SpawnController& Trays() {
    return Get<RocketConstructor::SpawnController>("Zone/Workshop/TrayParts");
  }
  SceneObject& Rocket() { return Get("Zone/Workshop/Rocket"); }
  static bool Shown(std::string_view path) { return Get(path).IsActive(); }
};

TEST_F(PlanesRocketWorkshopTest, EachPartLetGoAnywhereGoesToItsSlotAndTheNextTrayShows) {
  EXPECT_TRUE(Shown("Zone/Workshop/Rocket/Body"));
  EXPECT_TRUE(Shown("Jets/BlueJet"));
  EXPECT_FALSE(Shown("Bases/BlueBase"));

  DragAway("Jets/BlueJet");
  EXPECT_THAT(Vec2(Get("BlueJet").Position()), IsNear(Vec2(Get("JetSlot").Position()), 0.01f));
  EXPECT_EQ(Get("BlueJet").Parent(), &Rocket());
  EXPECT_EQ(Trays().CurrentArrayIndex(), 1);
  EXPECT_FALSE(Shown("Jets/RedJet"));
  EXPECT_TRUE(Shown("Bases/RedBase"));

  DragAway("Bases/RedBase");
  EXPECT_THAT(Vec2(Get("RedBase").Position()),
              IsNear(Vec2(Get("BlueJet/BaseSlot").Position()), 0.01f));
  EXPECT_TRUE(Shown("Wings/YellowWing"));

  // A wing goes on as a pair: the one dragged on one side, its copy on the other.
  DragAway("Wings/YellowWing");
  ASSERT_EQ(Rocket().ChildCount(), 5);
  EXPECT_THAT(Vec2(Rocket().Child(3)->Position()),
              IsNear(Vec2(Get("RedBase/LeftWingSlot").Position()), 0.01f));
  EXPECT_THAT(Vec2(Rocket().Child(4)->Position()),
              IsNear(Vec2(Get("RedBase/RightWingSlot").Position()), 0.01f));
  EXPECT_THAT(Rocket().Child(4)->LocalScale(), IsNear(Vec3(1)));
  EXPECT_TRUE(Shown("Antennas/RedAntenna"));

  DragAway("Antennas/RedAntenna");
  EXPECT_THAT(Vec2(Get("RedAntenna").Position()),
              IsNear(Vec2(Get("RedBase/NoseSlot").Position()), 0.01f));
  EXPECT_EQ(Trays().CurrentArrayIndex(), 4);
  EXPECT_FALSE(Shown("Antennas/BlueAntenna"));
}

// Covered parts cannot be taken: a finger on them finds nothing to drag.
TEST_F(PlanesRocketWorkshopTest, OnlyThePartPlacedLastComesOff) {
  DragAway("Jets/RedJet");
  DragAway("Bases/BlueBase");
  Vec3 jetAt = Get("RedJet").Position();
  DragAway("RedJet");
  EXPECT_THAT(Get("RedJet").Position(), IsNear(jetAt, 0.01f)) << "the base covers the jet";

  // The base comes off and its tray shows again; then the jet can go too.
  DragAway("BlueBase");
  EXPECT_EQ(Get("BlueBase").Parent()->Name(), "Bases");
  EXPECT_TRUE(Shown("Bases/RedBase"));
  DragAway("RedJet");
  EXPECT_EQ(Get("RedJet").Parent()->Name(), "Jets");
  EXPECT_EQ(Trays().CurrentArrayIndex(), 0);
  EXPECT_TRUE(Shown("Jets/BlueJet"));
  EXPECT_FALSE(Shown("Bases/RedBase"));
}

TEST_F(PlanesRocketWorkshopTest, AWingOrAnAntennaTakenOffGivesItsTrayBack) {
  DragAway("Jets/RedJet");
  DragAway("Bases/RedBase");
  Vec3 home = Get("Wings/BlueWing").Position();
  DragAway("Wings/BlueWing");
  DragAway("Antennas/YellowAntenna");
  EXPECT_FALSE(Shown("Antennas/RedAntenna"));

  // Off with the antenna: every tray is hidden, and the antennas' shows again.
  DragAway("YellowAntenna");
  EXPECT_TRUE(Shown("Antennas/RedAntenna"));
  EXPECT_TRUE(Shown("Antennas/YellowAntenna"));
  EXPECT_FALSE(Shown("Wings/RedWing"));

  // The copy's own collider is the wings' handle; off with both, and the wings' tray is back.
  Ref<SceneObject> copy = Rocket().Child(4);
  DragAway(copy->Path());
  EXPECT_FALSE(copy) << "the copy goes";
  EXPECT_EQ(Rocket().ChildCount(), 3);
  EXPECT_THAT(Get("Wings/BlueWing").Position(), IsNear(home, 0.01f));
  EXPECT_THAT(Get("Wings/BlueWing").LocalScale(), IsNear(Vec3(1)));
  EXPECT_TRUE(Shown("Wings/RedWing"));
  EXPECT_FALSE(Shown("Antennas/RedAntenna"));
}

// Leaving resets the workshop, and coming back starts it again with the jets.
TEST_F(PlanesRocketWorkshopTest, LeavingPutsThePartsBackAndComingBackStartsAgain) {
  Vec3 jetHome = Get("Jets/RedJet").Position();
  DragAway("Jets/RedJet");
  DragAway("Bases/RedBase");
  DragAway("Wings/RedWing");
  LeaveZone();
  EXPECT_EQ(Get("RedJet").Parent()->Name(), "Jets");
  EXPECT_THAT(Get("RedJet").Position(), IsNear(jetHome, 0.01f));
  EXPECT_FALSE(Shown("Jets/RedJet"));
  EXPECT_EQ(Rocket().ChildCount(), 1) << "the wing's copy is gone";
  EXPECT_EQ(Trays().CurrentArrayIndex(), 0);

  EnterZone();
  EXPECT_TRUE(Shown("Jets/RedJet"));
  EXPECT_THAT(Get("Jets/RedJet").LocalScale(), IsNear(Vec3(1)));
  EXPECT_FALSE(Shown("Bases/RedBase"));
  DragAway("Jets/YellowJet");
  EXPECT_THAT(Vec2(Get("YellowJet").Position()), IsNear(Vec2(Get("JetSlot").Position()), 0.01f));
  EXPECT_TRUE(Shown("Bases/RedBase"));
}

// The tray's part shows faintly where it will go: one outline for a stacked part, two for the
// wings, none once the rocket is whole or the workshop is left.
TEST_F(PlanesRocketWorkshopTest, OutlinesShowWhereTheNextPartGoes) {
  SceneObject& first = Get("SlotGhosts/First");
  SceneObject& second = Get("SlotGhosts/Second");
  auto sprite = [](SceneObject& object) {
    return object.GetComponent<SpriteRenderer>()->GetSprite();
  };
  Step();
  EXPECT_TRUE(first.IsActive());
  EXPECT_FALSE(second.IsActive());
  EXPECT_THAT(Vec2(first.Position()), IsNear(Vec2(Get("JetSlot").Position()), 0.01f));
  EXPECT_EQ(sprite(first), sprite(Get("Jets/RedJet")));

  DragAway("Jets/RedJet");
  Step();
  EXPECT_THAT(Vec2(first.Position()), IsNear(Vec2(Get("RedJet/BaseSlot").Position()), 0.01f));
  EXPECT_EQ(sprite(first), sprite(Get("Bases/RedBase")));

  DragAway("Bases/RedBase");
  Step();
  ASSERT_TRUE(second.IsActive());
  EXPECT_THAT(Vec2(first.Position()), IsNear(Vec2(Get("RedBase/LeftWingSlot").Position()), 0.01f));
  EXPECT_THAT(Vec2(second.Position()),
              IsNear(Vec2(Get("RedBase/RightWingSlot").Position()), 0.01f));

  DragAway("Wings/RedWing");
  DragAway("Antennas/RedAntenna");
  Step();
  EXPECT_FALSE(first.IsActive()) << "the rocket is whole";
  EXPECT_FALSE(second.IsActive());

  DragAway("RedAntenna");
  Step();
  EXPECT_TRUE(first.IsActive()) << "the antenna's place is free again";
  LeaveZone();
  EXPECT_FALSE(first.IsActive());
}

}  // namespace

namespace {

using namespace Planes;

class PlanesDepartmentsTest : public PlanesWorkshopTest {
 protected:
  void SetUp() override {
    LoadWorkshop("PlanesRocketDepartments");
    Get("Camera").AddComponent<PlaneCamera>();
    EnterZone();
  }
  RocketConstuctorManager& Manager() { return Get<RocketConstuctorManager>("Zone/Workshop"); }
  RocketDrag& Piece(std::string_view path) { return Get<RocketDrag>(path); }
  int Order(std::string_view path) { return Get<SortingGroup>(path).Order(); }
  SceneObject& Rocket() { return Get("Zone/Workshop/Rocket"); }
  Vec3 OnRocket(std::string_view place) { return Get(std::string(place) + "Place").Position(); }
  void TapOn(std::string_view path) {
    Tap(Screen(Get(path).Position()));
    RunFor(0.8f);
  }
  // Only the department shown has pieces to take.
  bool Shown(std::string_view path) { return Get(path).LocalScale().x > 0.99f; }
};

TEST_F(PlanesDepartmentsTest, ATapOrADragSendsAPieceOnAndShowsTheNextDepartment) {
  EXPECT_TRUE(Shown("Jets/RedJet"));
  EXPECT_FALSE(Shown("Bodies/RedBody"));
  TapOn("Jets/RedJet");
  EXPECT_EQ(Get("RedJet").Parent(), &Rocket());
  EXPECT_THAT(Get("RedJet").Position(), IsNear(OnRocket("Jet"), 0.01f));
  EXPECT_EQ(Manager().CurrentDepartment(), 1);
  EXPECT_FALSE(Shown("Jets/BlueJet"));
  EXPECT_TRUE(Shown("Bodies/RedBody"));

  DragAway("Bodies/BlueBody");
  EXPECT_THAT(Get("BlueBody").Position(), IsNear(OnRocket("Body"), 0.01f));
  EXPECT_EQ(Order("BlueBody"), RocketDrag::DragOrder);
  TapOn("Fins/YellowFins");
  TapOn("Noses/RedNose");
  EXPECT_THAT(Get("RedNose").Position(), IsNear(OnRocket("Nose"), 0.01f));
  EXPECT_EQ(Manager().CurrentDepartment(), 3) << "the last department stays";
  EXPECT_TRUE(Shown("Noses/BlueNose"));
}

// A piece sent home shows its department again; by a tap it takes its first order back, by a drag
// it keeps the order of a dragged piece.
TEST_F(PlanesDepartmentsTest, APieceOnTheRocketGoesHomeAndItsDepartmentShowsAgain) {
  Vec3 home = Get("Jets/RedJet").Position();
  TapOn("Jets/RedJet");
  TapOn("RedJet");
  EXPECT_EQ(Get("RedJet").Parent()->Name(), "Jets");
  EXPECT_THAT(Get("RedJet").Position(), IsNear(home, 0.01f));
  EXPECT_EQ(Order("RedJet"), Piece("RedJet").InitialOrder());
  EXPECT_EQ(Manager().CurrentDepartment(), 0);
  EXPECT_TRUE(Shown("Jets/BlueJet"));
  EXPECT_TRUE(Shown("Jets/RedJet"));
  EXPECT_FALSE(Shown("Bodies/RedBody"));

  TapOn("Jets/BlueJet");
  DragAway("BlueJet");
  EXPECT_EQ(Get("BlueJet").Parent()->Name(), "Jets");
  EXPECT_EQ(Order("BlueJet"), RocketDrag::DragOrder);
  EXPECT_TRUE(Piece("BlueJet").AtHome());
}

// The camera follows the rocket for 3 s, then holds, and 1.5 s later rests on the anchor, which
// brings the view home. A second launch starts that over.
TEST_F(PlanesDepartmentsTest, TheLaunchIsFollowedForThreeSecondsAndTheViewComesHome) {
  Ref<PlaneCamera> camera = PlaneCamera::instance;
  Vec3 pad = Rocket().Position();
  Get<RocketDepartment>("Zone/Workshop/Rocket").RocketFly();
  RunFor(2);
  Get<RocketDepartment>("Zone/Workshop/Rocket").RocketFly();
  RunFor(2.9f);
  EXPECT_EQ(camera->Target(), &Rocket()) << "the second launch follows 3 s again";
  RunFor(0.2f);
  EXPECT_FALSE(camera->Target());
  RunFor(1.5f);
  EXPECT_EQ(camera->Target(), &Get("Zone/Workshop/CameraAnchor"));
  RunFor(3);
  EXPECT_THAT(Get("CameraAnchor").Position(), IsNear(Get("Zone/Workshop").Position(), 0.01f));
  EXPECT_THAT(Rocket().Position(), IsNear(pad + Vec3(0, 40, 0), 0.01f));
}

TEST_F(PlanesDepartmentsTest, LeavingPutsEveryPieceHomeAndTheRocketBackOnItsPad) {
  Vec3 pad = Rocket().Position();
  Vec3 home = Get("Jets/RedJet").Position();
  TapOn("Jets/RedJet");
  TapOn("Bodies/RedBody");
  Get<RocketDepartment>("Zone/Workshop/Rocket").RocketFly();
  RunFor(2);
  LeaveZone();
  EnterZone();
  EXPECT_THAT(Rocket().Position(), IsNear(pad, 0.01f));
  EXPECT_EQ(Get("RedJet").Parent()->Name(), "Jets");
  EXPECT_THAT(Get("RedJet").Position(), IsNear(home, 0.01f));
  EXPECT_TRUE(Piece("RedBody").AtHome());
  EXPECT_EQ(Manager().CurrentDepartment(), 0);
  EXPECT_TRUE(Shown("Jets/RedJet"));
  EXPECT_FALSE(Shown("Bodies/RedBody"));
}

}  // namespace

namespace {

using namespace Planes::BridgeConstruction;

class PlanesBridgeCraneTest : public PlanesWorkshopTest {
 protected:
  void SetUp() override {
    LoadWorkshop("PlanesBridgeCrane");
    EnterZone();
    RunFor(2.5f);  // the hooks are down
  }
  CraneController& Crane() { return Get<CraneController>("Zone/Workshop"); }
  BridgePart& Part(std::string_view name) { return Get<BridgePart>(std::string(name) + "Part"); }
  BridgePartPlace& Place(std::string_view path) { return Get<BridgePartPlace>(path); }
  // Dropped on its place, it glides in.
  void Place(std::string_view bridge, std::string_view name) {
    Drag(Screen(Get(std::string(name) + "Part").Position()),
         Screen(Get(std::string(bridge) + "/Places/" + std::string(name)).Position()));
    RunFor(1.2f);
  }
  int HooksHolding(BridgePart& part) {
    int holding = 0;
    for (const auto& hook : Crane().Hooks()) holding += hook->HingedPart() == &part;
    return holding;
  }
};

TEST_F(PlanesBridgeCraneTest,
       APartGlidesInOnlyWhereItsPlaceIsHeldUpAndFallsBackOntoAHookElsewhere) {
  Place("WideRiver", "LeftDeck");
  EXPECT_NE(Part("LeftDeck").State(), BridgePart::PartState::Accepted) << "nothing holds it up";
  RunFor(2.5f);
  EXPECT_TRUE(Part("LeftDeck").IsHinged()) << "back on a hook";
  EXPECT_EQ(HooksHolding(Part("LeftDeck")), 1);

  Place("WideRiver", "Pillar");
  EXPECT_EQ(Part("Pillar").State(), BridgePart::PartState::Accepted);
  EXPECT_THAT(Get("PillarPart").Position(),
              IsNear(Get("WideRiver/Places/Pillar").Position(), 0.01f));
  EXPECT_TRUE(Place("WideRiver/Places/LeftDeck").hasSupport);
  Place("WideRiver", "LeftDeck");
  EXPECT_EQ(Part("LeftDeck").State(), BridgePart::PartState::Accepted);
  EXPECT_EQ(Crane().RemainingParts().size(), 1u);
}

// The last part rolls the next bridge in; after the last bridge the first one is back, and it
// needs the same order as the first time.
TEST_F(PlanesBridgeCraneTest, AfterTheLastBridgeTheFirstIsBackAndNeedsItsOrderAgain) {
  for (std::string_view name : {"Pillar", "LeftDeck", "RightDeck"}) Place("WideRiver", name);
  RunFor(2.5f);
  EXPECT_EQ(Crane().CurrentBridge(), &Get<Bridge>("Stream"));
  EXPECT_FALSE(Get("WideRiver").IsActiveSelf());
  EXPECT_THAT(Get("Stream").LocalPosition(), IsNear(Vec3(0)));
  RunFor(2.5f);
  for (std::string_view name : {"LeftPillar", "Deck", "RightPillar"}) Place("Stream", name);
  RunFor(5);
  EXPECT_EQ(Crane().CurrentBridge(), &Get<Bridge>("WideRiver"));
  EXPECT_FALSE(Place("WideRiver/Places/LeftDeck").hasSupport);
  Place("WideRiver", "LeftDeck");
  EXPECT_NE(Part("LeftDeck").State(), BridgePart::PartState::Accepted);
}

// A part that a hook is still lifting is that hook's: hanging the rest again after a part is in
// gives it no second hook.
TEST_F(PlanesBridgeCraneTest, APartThatAHookIsLiftingGetsNoSecondHook) {
  // The pillar glides in, its hook free; the deck falls, and is hung on a free hook as the pillar
  // goes in, while it still falls out of the level.
  Drag(Screen(Get("PillarPart").Position()), Screen(Get("WideRiver/Places/Pillar").Position()));
  Drag(Screen(Get("LeftDeckPart").Position()), Screen({3, -1.5f, 0}));
  RunFor(1.5f);
  EXPECT_EQ(HooksHolding(Part("LeftDeck")), 1);
  RunFor(3);
  EXPECT_EQ(HooksHolding(Part("LeftDeck")), 1);
  EXPECT_TRUE(Part("LeftDeck").IsHinged());
}

TEST_F(PlanesBridgeCraneTest, LeavingAndComingBackStartsTheFirstBridgeAgainWhole) {
  Place("WideRiver", "Pillar");
  Place("WideRiver", "LeftDeck");
  LeaveZone();
  EnterZone();
  RunFor(3);
  EXPECT_EQ(Crane().CurrentBridge(), &Get<Bridge>("WideRiver"));
  EXPECT_TRUE(Get("WideRiver").IsActive()) << "it does not roll away";
  EXPECT_EQ(Crane().RemainingParts().size(), 3u);
  for (std::string_view name : {"Pillar", "LeftDeck", "RightDeck"}) {
    EXPECT_TRUE(Part(name).IsHinged()) << name;
  }
  EXPECT_FALSE(Place("WideRiver/Places/LeftDeck").hasSupport);
}

// Leaving while a part still glides into its place stops the glide: the part is hung again when
// the child comes back, and what it would have held up is not held up.
TEST_F(PlanesBridgeCraneTest, LeavingWhileAPartGlidesInStopsIt) {
  Drag(Screen(Get("PillarPart").Position()), Screen(Get("WideRiver/Places/Pillar").Position()));
  RunFor(0.3f);
  LeaveZone();
  RunFor(1.5f);
  EXPECT_FALSE(Place("WideRiver/Places/LeftDeck").hasSupport);
  EnterZone();
  RunFor(3);
  EXPECT_TRUE(Part("Pillar").IsHinged());
  EXPECT_EQ(Crane().RemainingParts().size(), 3u);
  EXPECT_FALSE(Place("WideRiver/Places/LeftDeck").hasSupport);
}

}  // namespace

namespace {

using namespace Planes;

// Over every block of the world, nothing that takes the plane over reaches into a workshop's zone:
// a plane thrown up by a whale's spout, say, would land in a workshop it never flew to.
TEST_F(PlanesWorkshopTest, NoOtherPlaceReachesIntoAWorkshop) {
  for (std::string_view block : {"PlaneIsland", "PlaneStretch"}) {
    SCOPED_TRACE(block);
    LoadYaml("- {name: Block, template: " + std::string(block) + "}\n");
    Step();
    const auto zones = Get("Block").GetComponentsInChildren<MiniGameController>();
    ASSERT_FALSE(zones.empty());
    for (const Ref<MiniGameController>& zone : zones) {
      const Bounds area = zone->GetComponent<Collider>()->WorldBounds();
      for (const Ref<Collider>& other : Get("Block").GetComponentsInChildren<Collider>()) {
        if (!other->IsTrigger() || other->Object().IsInside(zone->Object()) ||
            &other->Object() == &zone->Object())
          continue;
        EXPECT_FALSE(area.Intersects(other->WorldBounds()))
            << other->Object().Path() << " reaches into " << zone->Object().Path();
      }
    }
  }
}

class PlanesWorkshopZoneTest : public EngineTest {
 protected:
  PlanesWorkshopZoneTest() { UseBuiltContent(); }
};

// The flight's view leads the plane; a workshop's view is centred on what the child builds.
TEST_F(PlanesWorkshopZoneTest, EnteringAWorkshopCentresTheViewOnIt) {
  LoadYaml(R"(
- name: Camera
  position: [0, 0, -10]
  components:
    - Camera: {orthographic: false, fieldOfView: 53}
    - VirtualCamera: {lens: {fieldOfView: 53}, extensions: [{type: CameraOffset}]}
    - PlaneCamera
- {name: Zone, template: PlanesBridgeCrane, position: [30, 10]}
)");
  auto* offset = Get<VirtualCamera>("Camera").Extension<CameraOffset>();
  offset->offset = {1.8f, 0, 0};
  Get<MiniGameController>("Zone").Init();
  RunFor(1.5f);
  EXPECT_THAT(offset->offset, IsNear(Vec3(0)));
  EXPECT_THAT(Vec2(Get("Camera").Position()), IsNear(Vec2(30, 10), 0.6f));
}

}  // namespace
