#include "games/boats/garage/GarageController.h"

#include "games/boats/toys/DropToBoat.h"

#include "engine/animation/Animator.h"
#include "shell/services/scenes/GlobalSceneManager.h"
#include "support/EngineTest.h"

namespace {

using namespace Boats;

// A hero that is already on the boat.
class WaitingHero : public Component, public HeroShared {
 public:
  Component& AsComponent() override { return *this; }
  void SetCanChangeActivityState(bool) override {}
  void SetUpColoring() override { coloured = true; }
  void ExitFromColoring() override {}
  void Jump(Vec3, float, float, Ref<SceneObject>, bool) override {}
  void SetOnBoatOrder(bool) override {}
  void SetAnimatorInt(const std::string&, int) override {}
  void SetAnimatorBool(const std::string&, bool) override {}

  bool coloured = false;

 private:
  void OnEnable() override { instance = this; }

  ENGINE_COMPONENT(WaitingHero, Component);
};

class BoatsGarageTest : public EngineTest {
 protected:
  BoatsGarageTest() {
    UseBuiltContent();
    Signals::Get<ToggleLoadingScreenSignal>().AddListener(this, [this](bool shown) {
      if (!shown) ++hides;
    });
  }
  ~BoatsGarageTest() override { HeroShared::instance = {}; }

  // The chosen boat, with or without its view, and a garage whose heroes are `heroes`.
  void OpenGarage(bool withView, std::string_view heroes, bool heroWaits) {
    LoadYaml(fmt::format(R"(
- {{name: Data, components: [BoatData]}}
- {{name: Hero, active: {}, components: [WaitingHero]}}
- name: Boat
  components:
    - SpriteRenderer: {{sprite: white, size: 2}}
    - PolygonCollider: {{points: [[-1, 0], [1, 0], [0, -1]]}}
    - Body
    - {}
- name: Garage
  active: false
  components: [Boats.GarageController: {{hero: {}}}]
)",
                         heroWaits, withView ? "BoatView" : "Body", heroes));
    BoatData& data = *BoatData::instance;
    data.GarageType = IslandType::BoatPirate;
    data.CurrentBoatView = Get("Boat").GetComponent<BoatView>();
    Get("Garage").SetActive(true);
    Step();
  }

  // The chosen boat, its components followed by `more` (further components, then its children),
  // and the garage, not yet open.
  void LoadBoat(std::string_view more) {
    LoadYaml(fmt::format(R"(
- {{name: Data, components: [BoatData]}}
- name: Boat
  components:
    - Body: {{gravityScale: 0}}
    - PolygonCollider: {{points: [[-1, 0], [1, 0], [0, -1]]}}
    - BoatView
    - BoatDrag{}
- name: Garage
  active: false
  components: [Boats.GarageController: {{hero: []}}]
)",
                         more));
    BoatData& data = *BoatData::instance;
    data.CurrentBoatView = Get("Boat").GetComponent<BoatView>();
    data.CurrentBoatDrag = Get("Boat").GetComponent<BoatDragShared>();
  }

  int hides = 0;
};

// The row's tap leaves the loading screen up for the garage, which takes it down however the hero
// comes, or none does.
TEST_F(BoatsGarageTest, TheLoadingScreenGoesHalfASecondAfterTheHeroOrWithoutOne) {
  struct Case {
    const char* what;
    bool withView;
    const char* heroes;
    bool heroWaits;
  };
  for (const Case& each : {
           Case{"a new hero", true, "[{heroAsset: TrackGlint, garageType: BoatPirate}]", false},
           Case{"no hero for the type", true,
                "[{heroAsset: TrackGlint, garageType: BoatIndustrial}]", false},
           Case{"the hero already there", true, "[{heroAsset: TrackGlint, garageType: BoatPirate}]",
                true},
           Case{"no boat", false, "[]", false},
       }) {
    SCOPED_TRACE(each.what);
    hides = 0;
    OpenGarage(each.withView, each.heroes, each.heroWaits);
    RunFor(0.4f);
    EXPECT_EQ(hides, 0);
    RunFor(0.2f);
    EXPECT_EQ(hides, 1);
    if (each.heroWaits) EXPECT_TRUE(Get<WaitingHero>("Hero").coloured);
    TakeCaughtErrors();
    HeroShared::instance = {};
    BoatData::instance->DestroySelf();
    Step();
  }
}

// Back from a voyage, the boat stands in the garage as it first came: what its animator moved is
// put back before the animator is switched off.
TEST_F(BoatsGarageTest, TheBoatsAnimationGoesBackToRestBeforeThePainting) {
  LoadBoat(R"(
    - BoatsAnimation: {boatsAnimator: .}
    - Animator: {machine: {states: {Racing: {keys: {Bow:scale: 1}}}}}
  children: [{name: Bow, scale: 0}]
)");
  Step(3);
  ASSERT_EQ(Get("Boat/Bow").LocalScale().x, 1);

  Get("Garage").SetActive(true);
  Step(3);
  EXPECT_EQ(Get("Boat/Bow").LocalScale().x, 0);
  EXPECT_FALSE(Get<Animator>("Boat").IsEnabled());
  BoatData::instance->DestroySelf();
  Step();
}

// In the garage nothing comes aboard and nothing on deck shows; closing the garage opens the hold
// again for the voyage.
TEST_F(BoatsGarageTest, TheHoldIsShutWhileTheBoatIsInTheGarage) {
  LoadBoat(R"(
  children:
    - name: Hold
      components: [BoxCollider: {trigger: true, size: [2, 1]}, DropToBoat: {_dropTransform: .}]
)");
  Step(2);
  ASSERT_TRUE(DropToBoat::Instance);

  Get("Garage").SetActive(true);
  Step(3);
  EXPECT_FALSE(Get("Boat/Hold").IsActiveSelf());
  EXPECT_FALSE(Get<BoxCollider>("Boat/Hold").IsEnabled());

  Get("Garage").SetActive(false);
  Step();
  EXPECT_TRUE(Get("Boat/Hold").IsActive());
  EXPECT_TRUE(Get<BoxCollider>("Boat/Hold").IsEnabled());
  BoatData::instance->DestroySelf();
  Step();
}

}  // namespace
