/*
 * Checks how garage scenery adapts to the stored garage type and to the shape of the screen. The
 * scene tests set that outside state, load a small scene, step once and read the resulting
 * objects, while the class bounds and the row spacing are checked through static functions that
 * need no scene. Neither the preference nor the screen size is part of the loaded YAML, so each
 * case sets its own before loading.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Application.h"
#include "games/cars/garage/GarageScenery.h"
#include "shell/services/preferences/UserPreferences.h"
#include "support/EngineTest.h"

namespace {

using namespace Cars;
using Cars2::_Utils::ScreenType;
using Utils::UserPrefs::UserPreferences;

class GarageSceneryTest : public EngineTest {};

// The tree belongs to two garage types: the last of them alone decides it.
TEST_F(GarageSceneryTest, TheStoredGarageTypeShowsItsPropsAndHidesTheOthers) {
  struct Case {
    IslandType garage;
    bool bench, tree, wreath;
  };
  for (const Case& c : {Case{IslandType::Standart, true, false, false},
                        Case{IslandType::Christmas, false, true, true},
                        Case{IslandType::None, false, false, false}}) {
    SCOPED_TRACE(static_cast<int>(c.garage));
    // Stored before the load, so the activator finds it at whatever point of start-up it looks.
    // Bench starts switched off and the other two on, so both showing and hiding have to happen.
    UserPreferences::Instance()->SetGarageName(c.garage);
    LoadYaml(R"(
- name: Props
  components:
    - Cars.GarageActivator:
        elements:
          - {garage: Standart, objectsToActivate: [/Bench, /Tree]}
          - {garage: Christmas, objectsToActivate: [/Wreath, /Tree]}
- {name: Bench, active: false}
- {name: Tree}
- {name: Wreath}
)",
             "Garage_Test");
    Step();
    EXPECT_EQ(Get("Bench").IsActive(), c.bench);
    EXPECT_EQ(Get("Tree").IsActive(), c.tree);
    EXPECT_EQ(Get("Wreath").IsActive(), c.wreath);
  }
}

TEST_F(GarageSceneryTest, TheShineFollowsTheScreenShapeWithTheBoundsOnTheNarrowerSide) {
  // A ratio must exceed a bound to reach the wider class: 2.1 itself is still 16:9 and 1.6 itself
  // still 4:3.
  EXPECT_EQ(GarageParticleShine::TypeFor(2.11f), ScreenType::Type19_5x9);
  EXPECT_EQ(GarageParticleShine::TypeFor(2.1f), ScreenType::Type16x9);
  EXPECT_EQ(GarageParticleShine::TypeFor(1.61f), ScreenType::Type16x9);
  EXPECT_EQ(GarageParticleShine::TypeFor(1.6f), ScreenType::Type4x3);

  struct Case {
    Vec2Int screen;
    float width, x;
  };
  // The ratios are about 1.33, 1.78 and 2.17, one for each class.
  for (const Case& c :
       {Case{{1024, 768}, 4, -1}, Case{{1280, 720}, 7, 1}, Case{{1560, 720}, 9, 2}}) {
    SCOPED_TRACE(c.screen.x);
    Screen::Resize(c.screen);
    LoadYaml(R"(
- {name: Camera, tag: MainCamera, position: [0, 0, -10], components: [{Camera: {size: 5}}]}
- name: Shine
  position: [0, 3]
  components:
    - ParticleSystem: {autoPlay: false, shape: Box, box: [1, 0.5]}
    - Cars.GarageParticleShine: {_shapeX4_3: 4, _positionX4_3: -1, _shapeX16_9: 7, _positionX16_9: 1, _shapeX_19_5_9: 9, _positionX19_5_9: 2}
)",
             "Garage_Test");
    Step();
    // Only x changes, in the box as in the position; the heights 0.5 and 3 stay as loaded.
    EXPECT_EQ(Get<ParticleSystem>("Shine").Settings().box, Vec3(c.width, 0.5f, 0));
    EXPECT_EQ(Get("Shine").LocalPosition(), Vec3(c.x, 3, 0));
  }
}

TEST_F(GarageSceneryTest, AnEighteenByNineScreenKeepsTheRowsOwnSpacing) {
  EXPECT_EQ(GarageListSpacing::SpacingFor(ScreenType::Type4x3, 1, 2, 3), 1);
  EXPECT_EQ(GarageListSpacing::SpacingFor(ScreenType::Type16x9, 1, 2, 3), 2);
  EXPECT_EQ(GarageListSpacing::SpacingFor(ScreenType::Type19_5x9, 1, 2, 3), 3);
  EXPECT_EQ(GarageListSpacing::SpacingFor(ScreenType::Type18x9, 1, 2, 3), std::nullopt);
}

}  // namespace
