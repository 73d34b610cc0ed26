#include "analytics/StoredRows.h"
#include "core/signals/SceneTransition.h"
#include "engine/animation/Animator.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "games/boats/selection/BoatData.h"
#include "games/boats/voyage/BoatsGarrage.h"
#include "games/boats/voyage/BoatsManager.h"
#include "games/boats/voyage/Finish.h"
#include "games/boats/voyage/StartButtonBoats.h"
#include "games/boats/voyage/StickerChest.h"
#include "shell/services/Placements.h"
#include "shell/services/scenes/GlobalSceneManager.h"
#include "support/EngineTest.h"

namespace {

using namespace Boats;
using Game::ScenesScript::GlobalSceneManager;

// A boat that writes down how the voyage moves it, at which second.
class NotingBoat : public Component, public BoatDragShared {
 public:
  // Static, so a test can read and clear the log without holding the boat, and a reloaded scene
  // goes on writing to the same list.
  static inline std::vector<std::string> notes;
  bool dragged = false;

  Component& AsComponent() override { return *this; }
  // The same -1 comes back in the expectations, as OnScenePositionY and as the height of the
  // mooring moves.
  float yPosition() const override { return -1; }
  bool isDraging() const override { return dragged; }
  bool isTouchable() const override { return touchable; }
  void SetTouchable(bool value) override { touchable = value; }
  Ref<SceneObject> HeroPosition() const override { return &Object(); }
  void BoatInitialize(Vec3 position) override {
    Object().SetPosition(position);
    Note("initialised");
  }
  // The empty overrides leave no note on purpose: the tests compare the whole list, so an extra
  // line would fail them.
  void ResetFrequency() override {}
  // Stays where it is and reports arrival one second later, so whatever waits on the run happens a
  // fixed second after its note. The callback is captured by value because it outlives this call.
  void Run(Vec3 to, Callback<> onComplete) override {
    instance = this;
    Note(fmt::format("runs to {}", to.x));
    CallAfter(1, [onComplete] { onComplete(); });
  }
  // Only logs: the boat's position does not change and no time passes for it. The two unnamed
  // parameters are left out of the note.
  void JointMove(Vec3 to, float duration, float, bool byY, bool, const Curve&) override {
    Note(fmt::format("moves to {} {} over {}{}", to.x, to.y, duration, byY ? " by y" : ""));
  }
  void SetJointEnabled(bool) override {}
  void StopBoatMove() override {}
  void ResetRigidbodyVelocity() override {}
  void Finish() override { Note("finished"); }
  void SetSortingOrder(int) override {}

 private:
  // One decimal hides the small drift of frame steps, so a call near half a second reads "0.5".
  void Note(const std::string& what) {
    notes.push_back(fmt::format("{:.1f} {}", Time::Now() - start, what));
  }

 public:
  static inline double start = 0;
  bool touchable = true;

  ENGINE_COMPONENT(NotingBoat, Component);
};

class VoyageTest : public EngineTest {
 protected:
  VoyageTest() {
    UseBuiltContent();
    NotingBoat::notes.clear();
    Signals::Get<ActivityPlacementSignal>().AddListener(
        this, [this](const std::string& payload) { placements.push_back(payload); });
  }
  // Clears statics that would otherwise reach into the next test: the boat that Run stored as the
  // instance, the finished flag, and button listeners that capture a test's local variables by
  // reference.
  ~VoyageTest() override {
    BoatDragShared::instance = {};
    // As the next voyage's finish port would, for the tests that follow.
    Boats::Finish::isFinish = false;
    StartButtonShared::OnShow.RemoveAll();
  }

  // The voyage on the route of `route`, its boat the chosen one.
  void Sail(IslandType route) {
    LoadYaml(R"(
- {name: Hub, components: [AnalyticCompositor, Ruzud, EventParams, AppTrackZolt]}
- {name: Data, components: [BoatData]}
- name: Manager
  components:
    - BoatsManager:
        portDatas: [{portTemplate: PortDino, islandType: BoatTransformers}, {portTemplate: PortPirate, islandType: BoatPirate},
                    {portTemplate: PortWizard, islandType: BoatSuperhero}]
- {name: Boat, tag: Boat, components: [BoxCollider, NotingBoat]}
)");
    BoatData& data = *BoatData::instance;
    // Route and boat are in place before the loaded signal goes out, and the clock is set just
    // before it, so notes count from the start of the voyage.
    data.SetIslandType(route);
    data.CurrentBoatDrag = &Get<NotingBoat>("Boat");
    NotingBoat::start = Time::Now();
    SceneTransition::OnBoatsLoaded();
    Step();
  }

  std::vector<std::string> placements;
};

TEST_F(VoyageTest, ThePortOfTheRouteStartsTheVoyageAndACopyWithoutGarageEndsIt) {
  // Zoo has no entry in portDatas, and PortDino, the first entry, is expected for it.
  for (auto [route, port] :
       {std::pair(IslandType::BoatPirate, "PortPirate"), std::pair(IslandType::Zoo, "PortDino")}) {
    SCOPED_TRACE(port);
    // The listener lives as long as the fixture, so without this the second round would also see
    // the first round's payload.
    placements.clear();
    Sail(route);
    RunFor(0.1f);
    BoatsManager& manager = *BoatsManager::instance;
    EXPECT_EQ(manager.CurrentPort, std::string(port) + "(Clone)");
    ASSERT_TRUE(manager.StartPort() && manager.FinishPort());
    EXPECT_EQ(manager.StartPort()->Name(), std::string(port) + "_start");
    EXPECT_EQ(manager.StartPort()->Position(), Vec3(0));
    EXPECT_EQ(manager.FinishPort()->Name(), std::string(port) + "(Clone)_finish");
    EXPECT_EQ(manager.FinishPort()->Position(), Vec3(1000, 0, 0));
    EXPECT_FALSE(manager.FinishPort()->GetComponentInChildren<BoatsGarrage>());
    // The boat sets off past no finish of its own.
    EXPECT_FALSE(manager.StartPort()->GetComponentInChildren<Boats::Finish>());
    EXPECT_THAT(placements, testing::ElementsAre(std::string("boats: ") + port));
    // Sail reads BoatData::instance right after loading its scene, so the old one is destroyed and
    // given a frame to go before the next round.
    BoatData::instance->DestroySelf();
    Step();
  }
}

TEST_F(VoyageTest, APortReachedByNightTakesTheNightsColoursAtTheFinishOnly) {
  Sail(IslandType::BoatSuperhero);
  RunFor(0.1f);
  SceneObject& start = *BoatsManager::instance->StartPort();
  SceneObject& finish = *BoatsManager::instance->FinishPort();
  EXPECT_TRUE(start.Find("Sights/Sun")->IsActive());
  EXPECT_FALSE(finish.Find("Sights/Sun")->IsActive());
  auto quay = [](SceneObject& port) { return port.Find("Quay")->GetComponent<SpriteRenderer>(); };
  EXPECT_NE(quay(finish)->GetColor(), quay(start)->GetColor());
}

TEST_F(VoyageTest, TheBoatLeavesItsGarageOnTheDepartureTimeline) {
  Sail(IslandType::BoatPirate);
  // Sail has already stepped a frame; restarting the clock here lines the notes up with the RunFor
  // calls below.
  NotingBoat::start = Time::Now();
  bool shown = false;
  StartButtonShared::OnShow.Add(this, [&] { shown = true; });
  RunFor(0.4f);
  EXPECT_TRUE(NotingBoat::notes.empty());
  RunFor(0.2f);
  Ref<Animator> door = BoatsManager::instance->StartPort()->GetComponentInChildren<Animator>();
  EXPECT_THAT(NotingBoat::notes, testing::ElementsAre(testing::EndsWith("initialised")));
  // The boat starts out touchable, so false shows that the departure called SetTouchable.
  EXPECT_FALSE(Get<NotingBoat>("Boat").touchable);
  RunFor(1);
  EXPECT_THAT(NotingBoat::notes, testing::ElementsAre("0.5 initialised", "1.5 runs to 7"));
  // The run noted at 1.5 completes at 2.5, between this check at 1.6 and the next at 2.6.
  EXPECT_FALSE(shown);
  RunFor(1);
  EXPECT_TRUE(shown);
  EXPECT_EQ(BoatData::instance->OnScenePositionY, -1);
  EXPECT_TRUE(door);
}

TEST_F(VoyageTest, TheFinishMoorsTheBoatOnceAndLoadsTheGarageAfterThePhoto) {
  LoadYaml("- {template: SceneManager}", "Loader");
  Sail(IslandType::BoatPirate);
  RunFor(0.1f);
  Boats::Finish& finish =
      *BoatsManager::instance->FinishPort()->GetComponentInChildren<Boats::Finish>();
  Collider& boat = *Get("Boat").GetComponent<Collider>();
  int finishes = 0;
  Boats::Finish::onFinish.Add(this, [&] { ++finishes; });
  NotingBoat::notes.clear();
  NotingBoat::start = Time::Now();
  finish.OnTriggerEnter(boat);
  // A second touch must change nothing: one finish signal, one pair of notes and, further down,
  // one stored event.
  finish.OnTriggerEnter(boat);
  EXPECT_EQ(finishes, 1);
  EXPECT_TRUE(Boats::Finish::isFinish);
  // The voyage gives no sticker: the chest stays shut, and the finish takes the photo itself.
  StickerChest& chest =
      *BoatsManager::instance->FinishPort()->GetComponentInChildren<StickerChest>();
  EXPECT_FALSE(chest.IsEnabled());
  EXPECT_THAT(NotingBoat::notes,
              testing::ElementsAre("0.0 finished", "0.0 moves to 987.6 -1 over 5.5"));
  int loads = 0;
  GlobalSceneManager::Instance->AnySceneLoadStarted.Add(this, [&] { ++loads; });
  // The finish's fireworks go up as the hero jumps ashore; the start port's stay dark.
  auto fireworksLit = [](SceneObject& port) {
    return port.Find("Fireworks/First")->IsActive() && port.Find("Fireworks/Second")->IsActive();
  };
  // The checks at 5.4 and 5.6 straddle the end of the 5.5 second mooring move.
  RunFor(5.4f);
  EXPECT_FALSE(fireworksLit(*BoatsManager::instance->FinishPort()));
  RunFor(0.2f);
  EXPECT_TRUE(fireworksLit(*BoatsManager::instance->FinishPort()));
  EXPECT_FALSE(fireworksLit(*BoatsManager::instance->StartPort()));
  // This brings the clock to 12.4 with no load yet; the next 0.2 reaches 12.6, so the load starts
  // about 7 seconds after the mooring.
  RunFor(6.8f);
  EXPECT_EQ(loads, 0);
  RunFor(0.2f);
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(std::ranges::count(StoredEvents(DataFolder()), "vehicles_ingame_end_road"), 1);
  // The signal is static and the listener refers to the local counter, so it must go before the
  // test returns.
  Boats::Finish::onFinish.RemoveAllOf(this);
}

TEST_F(VoyageTest, ABoatHighAboveTheSeaComesDownHalfwayFirst) {
  Sail(IslandType::BoatPirate);
  RunFor(0.1f);
  Boats::Finish& finish =
      *BoatsManager::instance->FinishPort()->GetComponentInChildren<Boats::Finish>();
  Get("Boat").SetPosition({980, 3, 0});
  NotingBoat::notes.clear();
  NotingBoat::start = Time::Now();
  finish.OnTriggerEnter(*Get("Boat").GetComponent<Collider>());
  RunFor(2.1f);
  // The start port's garage runs its departure beside it.
  std::erase_if(NotingBoat::notes, [](const std::string& note) {
    return note.find("moves") == std::string::npos && note.find("finished") == std::string::npos;
  });
  // Halfway from 980 to the mooring at 987.6 is 983.8. The first leg brings the boat down from 3
  // to -1 in 2 seconds, and the second covers the rest in 3.
  EXPECT_THAT(NotingBoat::notes,
              testing::ElementsAre("0.0 finished", "0.0 moves to 983.8 -1 over 2 by y",
                                   "2.0 moves to 987.6 -1 over 3"));
}

}  // namespace
