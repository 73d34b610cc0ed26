/*
 * Covers how the garage moves between departments: the order of the calls they receive, and what
 * UIGarage animates during a slide. NotingDepartment stands in for real shelves and writes each
 * call into one shared string, which the first test compares whole. The second test follows
 * positions and angles over time instead, with waits chosen around the 0.8 second slide.
 */
#include <string>

#include "games/cars/garage/Departments.h"
#include "games/cars/garage/UIGarage.h"
#include "support/EngineTest.h"

namespace {

using namespace Cars;

// A department that notes what the controller asks of it.
class NotingDepartment : public DepartmentBase {
 public:
  void PrepareCar() override { Note("ready"); }
  void PopUp() override { Note("up"); }
  void PopIn() override { Note("in"); }

  // Shared by all departments, so the order of calls between them shows too. It outlives a scene,
  // and a test has to clear it before the step it wants to read.
  static inline std::string notes;

 private:
  void Note(std::string_view what) { notes += Object().Name() + " " + std::string(what) + "; "; }

  ENGINE_COMPONENT(NotingDepartment, DepartmentBase);
};

class GarageDepartmentsTest : public EngineTest {};

TEST_F(GarageDepartmentsTest, MovingOnPopsTheOldShelvesInAndTheNewOnesUpBeforeTheCarIsReadied) {
  LoadYaml(R"(
- name: Garage
  components: [Cars.DepartmentsController: {departments: [Paint, Wheels]}]
  children:
    - {name: Paint, components: [NotingDepartment]}
    - {name: Wheels, components: [NotingDepartment]}
)",
           "Garage_Test");
  auto& garage = Get<Cars::DepartmentsController>("Garage");
  NotingDepartment::notes.clear();
  garage.GoToDepartment(1);
  EXPECT_EQ(NotingDepartment::notes, "Paint in; Wheels up; Wheels ready; ");
  EXPECT_EQ(garage.CurrentDepartmentIndex(), 1);

  NotingDepartment::notes.clear();
  // With two departments the last index is 1, so 2 is ignored: no shelf moves and the index stays.
  garage.GoToDepartment(2);
  EXPECT_EQ(NotingDepartment::notes, "");
  EXPECT_EQ(garage.CurrentDepartmentIndex(), 1);
}

// The gears turn while the departments slide; on the last department the race buttons rise to the
// right arrow's height and go back down as the slide leaves it.
TEST_F(GarageDepartmentsTest, ASlideTurnsTheGearsAndTheLastDepartmentRaisesTheRaceButtons) {
  LoadYaml(R"(
- name: Garage
  components:
    - Cars.DepartmentsController: {departments: [Paint, Wheels]}
    - Vehicles.GarageAnimations: {time: 0.8}
    - Cars.UIGarage: {departmentsController: ., rightArrow: Right, raceButton: Race, gears: Gear}
  children:
    - {name: Paint, components: [NotingDepartment]}
    - {name: Wheels, components: [NotingDepartment]}
    - {name: Right, position: [8, 1]}
    - {name: Race, position: [8, -3]}
    - {name: Gear, components: [Cars.GearRotation: {gears: [{gear: ., speed: 100}]}]}
)",
           "Garage_Test");
  Step();
  auto& ui = Get<UIGarage>("Garage");
  auto angle = [] { return Get("Gear").LocalAngles().z; };
  EXPECT_FLOAT_EQ(angle(), 0) << "still before a slide";

  ui.GoNextDepartment();
  // Still within the slide: 0.5 seconds at speed 100 turns the gear by about 50.
  RunFor(0.5f);
  EXPECT_NEAR(angle(), 50, 3);
  // One second in all, past the 0.8 of the slide, so the angle read next must be final.
  RunFor(0.5f);
  float stood = angle();
  RunFor(0.5f);
  EXPECT_FLOAT_EQ(angle(), stood) << "still once the slide is over";
  EXPECT_NEAR(Get("Race").Position().y, 1, 1e-3f);

  ui.GoPreviousDepartment();
  // Longer than the slide, so the buttons have had time to return from 1 to their starting height
  // of -3.
  RunFor(1.2f);
  EXPECT_NEAR(Get("Race").Position().y, -3, 1e-3f);
}

}  // namespace
