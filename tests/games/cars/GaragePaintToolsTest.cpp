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
// brush is remembered by its name.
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

  Get<Sponge>("Tools/Sponge").UseSponge();
  EXPECT_FALSE(head.CanPlayAnimation());
}

}  // namespace
