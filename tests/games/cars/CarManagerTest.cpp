#include "engine/animation/Animator.h"
#include "engine/render/renderers/SortingGroup.h"
#include "games/cars/car/CarView.h"
#include "games/cars/car/CarWheel.h"
#include "games/cars/race/HeroAnimation.h"
#include "games/cars/scenes/ScenesManager.h"
#include "games/cars/ui/CarManager.h"
#include "support/EngineTest.h"

namespace {

using namespace Cars;

// A kept car with its driver in its seat, and the manager that keeps it.
class CarManagerTest : public EngineTest {
 protected:
  CarManagerTest() {
    LoadYaml(R"(
- {name: Managers, components: [CarManager]}
- name: Car
  tag: Car
  position: [1, 2]
  components:
    - Body
    - WheelJoint: {connectedBody: Wheel, anchor: [0.9, -0.5]}
    - CarView
    - CarWheel: {wheels: [".:WheelJoint"]}
  children:
    - {name: Wheel, position: [0.9, -0.5], components: [Body, CircleCollider: {radius: 0.4}]}
    - name: Hero
      position: [-0.2, 0.3]
      components:
        - SortingGroup: {order: 25}
        - Animator: {machine: {states: {Idle: {seconds: 1, loop: true}, Scary1: {seconds: 5}}}}
        - HeroAnimation
)",
             "City");
    Get<CarManager>("Managers").SetCarInMemory(&Get("Car"));
    Step();
  }
};

// Whatever the track did to the driver (took it out of its seat, moved it, drew it over
// everything, frightened it), the next garage has it back in the car as it sat when the map
// opened.
TEST_F(CarManagerTest, TheNextGarageSeatsTheDriverAsItSatWhenTheMapOpened) {
  ScenesManager::OnMapLoaded();
  SceneObject& hero = Get("Car/Hero");
  hero.SetParent({}, Keep::World);
  hero.SetPosition({6, 9, 0});
  Tweens::MoveY(Ref<SceneObject>(&hero), 20, 5);
  hero.GetComponent<SortingGroup>()->SetOrder(90);
  hero.GetComponent<Animator>()->Play("Scary1");
  Step();

  ScenesManager::OnGarageLoad();
  RunFor(0.5f);
  EXPECT_EQ(hero.Parent(), Ref<SceneObject>(&Get("Car")));
  EXPECT_NEAR(glm::distance(hero.LocalPosition(), Vec3(-0.2f, 0.3f, 0)), 0, 1e-5f);
  EXPECT_EQ(hero.GetComponent<SortingGroup>()->Order(), 25);
  EXPECT_TRUE(hero.GetComponent<HeroAnimation>()->CheckCurrentAnimatorStateName(0, "Idle"));
}

// Setting the car up for a race or a garage frees the car and its wheels, and nothing else: an
// upgrade's ribbon hangs from a hook that must stay where the car carries it.
TEST_F(CarManagerTest, SettingTheCarUpFreesItsBodyAndWheelsButNotAnUpgradesHook) {
  LoadYaml(R"(
- {name: Managers, components: [CarManager]}
- name: Car
  components:
    - Body: {type: Static, freezeX: true}
    - WheelJoint: {connectedBody: Wheel}
    - CarWheel: {wheels: [".:WheelJoint"]}
  children:
    - {name: Wheel, components: [Body: {type: Static, freezeX: true}, CircleCollider: {radius: 0.4}]}
    - {name: Hook, components: [Body: {type: Kinematic}]}
)",
           "City");
  Get<CarManager>("Managers").SetupCarComponents(&Get("Car"), true, false);
  for (std::string_view name : {"Car", "Car/Wheel"}) {
    EXPECT_EQ(Get<Body>(name).Type(), engine::BodyType::Dynamic) << name;
    EXPECT_FALSE(Get<Body>(name).FreezesX()) << name;
  }
  EXPECT_EQ(Get<Body>("Car/Hook").Type(), engine::BodyType::Kinematic);
}

// The track drove the car far, tipped it and left its wheel spinning and its body dragging; the
// next garage has it where the map found it, held still. From the map itself nothing is reset.
TEST_F(CarManagerTest, TheNextGarageStandsTheCarStillWhereItStoodWhenTheMapOpened) {
  SceneObject& car = Get("Car");
  SceneObject& wheel = Get("Car/Wheel");
  const Vec3 carAtMap = car.Position(), wheelAtMap = wheel.Position();
  ScenesManager::OnMapLoaded();
  auto drive = [&] {
    car.SetPosition({30, 5, 0});
    car.SetAngles({0, 0, 40});
    wheel.SetPosition({31, 4, 0});
    Body& body = *car.GetComponent<Body>();
    body.SetLinearDrag(3);
    body.SetVelocity({8, 0});
    wheel.GetComponent<Body>()->SetAngularVelocity(-720);
  };
  drive();

  ScenesManager::OnGarageLoad();
  EXPECT_NEAR(glm::distance(car.Position(), carAtMap), 0, 1e-4f);
  EXPECT_NEAR(glm::distance(wheel.Position(), wheelAtMap), 0, 1e-4f);
  EXPECT_NEAR(car.Angles().z, 0, 1e-3f);
  const Body& body = *car.GetComponent<Body>();
  EXPECT_EQ(body.Type(), BodyType::Static);
  EXPECT_EQ(body.LinearDrag(), 0);
  const Body& rim = *wheel.GetComponent<Body>();
  EXPECT_EQ(rim.Type(), BodyType::Static);
  EXPECT_EQ(rim.AngularVelocity(), 0);
  EXPECT_EQ(rim.Velocity(), Vec2(0));

  car.KeepAcrossScenes();
  LoadYaml("[]", "Map");
  car.GetComponent<Body>()->SetType(BodyType::Dynamic);
  drive();
  ScenesManager::OnGarageLoad();
  EXPECT_NEAR(car.Position().x, 30, 1e-4f);
  EXPECT_EQ(car.GetComponent<Body>()->Type(), BodyType::Dynamic);
}

}  // namespace
