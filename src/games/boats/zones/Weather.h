// Weather along the voyage, by the port it starts from: rain or snow over stretches of the sea,
// each allowed on some ports and shown on about half of the voyages from them.
#pragma once

#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Template.h"

namespace Boats {

struct GeneratePortBool {
  std::string portName;
  bool state = false;

  ENGINE_RECORD(GeneratePortBool, Fields(portName, state));
};

struct WeatherObject {
  TemplateKey weatherTemplate;
  // The range of a copy's x; its y is the template's own.
  Vec2 minMaxPositionX;
  std::vector<GeneratePortBool> _canGenerateOnPort{
      {"PortDino"}, {"PortNorway"}, {"PortPirate"}, {"PortSeaport"}, {"PortWizard"}};

  ENGINE_RECORD(WeatherObject, Fields(weatherTemplate, minMaxPositionX, _canGenerateOnPort));
};

class WeatherGenerator : public Component {
 public:
  // Whether `weather` may show on the voyage's start port.
  static bool ShouldBeInCurrentPort(const WeatherObject& weather);
  void GenerateWeatherObjects();

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;
  void OnVoyageLoaded();

  std::vector<WeatherObject> _weatherObjects;

  ENGINE_COMPONENT(WeatherGenerator, Component, Fields(_weatherObjects));
};

// A weather effect that stays off until the scene switches it on.
class SwitchWeatherMode : public Component {
 public:
  void SetActiveParticle(bool enable);

 private:
  void OnFirstFrame() override;

  Ref<ParticleSystem> _particle;

  ENGINE_COMPONENT(SwitchWeatherMode, Component, Operations(SetActiveParticle));
};

}  // namespace Boats
