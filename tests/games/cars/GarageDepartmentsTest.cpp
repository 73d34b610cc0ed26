#include <string>

#include "games/cars/garage/Departments.h"
#include "support/EngineTest.h"

namespace {

using namespace Cars;

// A department that notes what the controller asks of it.
class NotingDepartment : public DepartmentBase {
 public:
  void PrepareCar() override { Note("ready"); }
  void PopUp() override { Note("up"); }
  void PopIn() override { Note("in"); }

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
  garage.GoToDepartment(2);
  EXPECT_EQ(NotingDepartment::notes, "");
  EXPECT_EQ(garage.CurrentDepartmentIndex(), 1);
}

}  // namespace
