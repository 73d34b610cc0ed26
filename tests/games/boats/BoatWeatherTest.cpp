/*
 * Checks that a weather object shows only on the ports it allows, judged by the current port's
 * name, and that a particle effect plays only while it is switched on.
 */
#include "games/boats/zones/Weather.h"

#include "games/boats/voyage/BoatsManager.h"
#include "support/EngineTest.h"

namespace {

using namespace Boats;

class BoatWeatherTest : public EngineTest {};

TEST_F(BoatWeatherTest, WeatherShowsOnlyOnThePortsItAllows) {
  LoadYaml("- {name: Manager, components: [BoatsManager]}");
  WeatherObject rain;
  // The flags are set by index below, so the test stops here if the list is not five long.
  ASSERT_EQ(rain._canGenerateOnPort.size(), 5u);
  // Norway and the wizard's port allow it.
  rain._canGenerateOnPort[1].state = rain._canGenerateOnPort[4].state = true;
  struct Case {
    const char* port;
    bool shows;
  };
  // The name counts with its (Clone) ending: plain PortNorway shows nothing, although Norway's
  // flag is set.
  for (const Case& c : {Case{"PortNorway(Clone)", true}, Case{"PortWizard(Clone)", true},
                        Case{"PortDino(Clone)", false}, Case{"PortNorway", false}}) {
    SCOPED_TRACE(c.port);
    BoatsManager::instance->CurrentPort = c.port;
    EXPECT_EQ(WeatherGenerator::ShouldBeInCurrentPort(rain), c.shows);
  }
  BoatsManager::instance->CurrentPort = "PortNorway(Clone)";
  EXPECT_FALSE(WeatherGenerator::ShouldBeInCurrentPort(WeatherObject{}))
      << "nowhere unless the scene allows it";
}

TEST_F(BoatWeatherTest, AWeatherEffectStaysOffUntilSwitchedOn) {
  LoadYaml(R"(
- name: Rain
  components: [ParticleSystem: {rate: 40, sprites: [white]}, SwitchWeatherMode]
)");
  auto& rain = Get<ParticleSystem>("Rain");
  // At 40 particles a second this is time for about 20, so an effect that started by itself would
  // be noticed.
  RunFor(0.5f);
  EXPECT_FALSE(rain.IsPlaying());
  Get<SwitchWeatherMode>("Rain").SetActiveParticle(true);
  RunFor(0.5f);
  EXPECT_TRUE(rain.IsPlaying());
  EXPECT_GT(rain.ParticleCount(), 0);
  Get<SwitchWeatherMode>("Rain").SetActiveParticle(false);
  EXPECT_FALSE(rain.IsPlaying());
}

}  // namespace
