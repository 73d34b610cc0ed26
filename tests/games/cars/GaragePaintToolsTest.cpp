#include "analytics/StoredRows.h"
#include "engine/render/view/Camera.h"
#include "games/cars/car/CarView.h"
#include "games/cars/garage/PaintTools.h"
#include "games/cars/race/HeroAnimation.h"
#include "games/vehicles/hero/HeroHeadAnimation.h"
#include "shell/services/preferences/UserPreferences.h"
#include "support/EngineTest.h"

namespace {

using namespace Cars;
using Utils::UserPrefs::UserPreferences;

class GaragePaintToolsTest : public EngineTest {};

// The tool chosen last says whether the driver may cough or sneeze at a touch on its head, and a
// brush is remembered by its name, written as it is chosen.
TEST_F(GaragePaintToolsTest, TheChosenToolDecidesWhetherTheDriversHeadAnswers) {
  LoadYaml(R"(
- name: Driver
  components: [HeroAnimation]
  children: [{name: Head, components: [Vehicles.HeroHeadAnimation]}]
- name: Tools
  children:
    - {name: Roller, components: [Cars.Brush: {paintToolName: roller, canPlayAnimationOfHero: false}]}
    - {name: Pencil, components: [Cars.Brush: {paintToolName: pencil}]}
    - {name: Sponge, components: [Cars.Sponge: {canPlayAnimationOfHero: false}]}
)",
           "Garage_Test");
  auto& head = Get<Vehicles::HeroHeadAnimation>("Driver/Head");

  Get<Brush>("Tools/Roller").UseBrush();
  EXPECT_FALSE(head.CanPlayAnimation());
  EXPECT_EQ(UserPreferences::Instance()->UseLastBrush(), "roller");

  Get<Brush>("Tools/Pencil").UseBrush();
  EXPECT_TRUE(head.CanPlayAnimation());
  EXPECT_EQ(UserPreferences::Instance()->UseLastBrush(), "pencil");
  EXPECT_EQ(StoredTable(DataFolder(), "user-prefs").Get("use_Last_Brush", std::string()), "pencil");

  Get<Sponge>("Tools/Sponge").UseSponge();
  EXPECT_FALSE(head.CanPlayAnimation());
}

// A finger that slides off the car and back goes on with the same wash; lifted, it stops.
TEST_F(GaragePaintToolsTest, TheSpongesRubPausesOffTheCarAndGoesOnWhenItComesBack) {
  LoadYaml(R"(
- {name: Camera, tag: MainCamera, position: [0, 0, -10], components: [{Camera: {size: 5}}, ColliderRaycaster, EventSystem]}
- {name: Car, components: [SpriteRenderer, BoxCollider: {size: [4, 2]}, CarView]}
- {name: Sponge, position: [0, -4], components: [Cars.Sponge]}
)",
           "Garage_Test");
  Step();
  auto& sponge = Get<Sponge>("Sponge");
  sponge.UseSponge();
  auto screen = [](Vec3 world) { return Vec2(Camera::Main()->WorldToScreen(world)); };
  Vec2 on = screen({0, 0, 0}), off = screen({0, 3, 0});
  Press(on);
  for (int i = 0; i < 48; ++i) MoveFinger(on + Vec2(i % 2, 0));
  for (int i = 0; i < 18; ++i) MoveFinger(off + Vec2(i % 2, 0));
  for (int i = 0; i < 30; ++i) MoveFinger(on + Vec2(i % 2, 0));
  EXPECT_GT(sponge.RubElapsed(), 1.2f);
  Release(on);
  Press(on);
  Step(3);
  EXPECT_LT(sponge.RubElapsed(), 0.1f);
}

}  // namespace
