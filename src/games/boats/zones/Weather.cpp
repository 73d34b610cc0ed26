/*
 * Puts weather over the sea for the port a voyage starts from. If that port is not known by the
 * first frame, the generator waits for the boats' load event; then it walks its list, and a
 * template that the port allows and the draw favours gets a copy under the generator's own object.
 * The particle switch works apart from this: it holds one particle system stopped until it is told
 * to play.
 */
#include "games/boats/zones/Weather.h"

#include <algorithm>

#include "core/signals/SceneTransition.h"
#include "games/boats/voyage/BoatsManager.h"

namespace Boats {

bool WeatherGenerator::ShouldBeInCurrentPort(const WeatherObject& weather) {
  if (!BoatsManager::instance) return false;
  const std::string& port = BoatsManager::instance->CurrentPort;
  return std::any_of(weather._canGenerateOnPort.begin(), weather._canGenerateOnPort.end(),
                     [&](const GeneratePortBool& entry) {
                       // The current port's name carries the suffix of an instantiated object, so
                       // an enabled "PortDino" entry matches "PortDino(Clone)" and not a plain
                       // "PortDino".
                       return entry.state && entry.portName + "(Clone)" == port;
                     });
}

// The voyage's port is placed when its load has ended, which may come after the first frame.
void WeatherGenerator::OnFirstFrame() {
  if (BoatsManager::instance && BoatsManager::instance->CurrentPort.empty()) {
    SceneTransition::OnBoatsLoaded.Add(this, &WeatherGenerator::OnVoyageLoaded);
  } else {
    GenerateWeatherObjects();
  }
}

void WeatherGenerator::OnVoyageLoaded() {
  // Unsubscribing first makes this a one-time wait: a later load does not add a second set of
  // weather.
  SceneTransition::OnBoatsLoaded.RemoveAllOf(this);
  GenerateWeatherObjects();
}

void WeatherGenerator::OnDestroy() { SceneTransition::OnBoatsLoaded.RemoveAllOf(this); }

void WeatherGenerator::GenerateWeatherObjects() {
  for (const WeatherObject& weather : _weatherObjects) {
    if (!ShouldBeInCurrentPort(weather) || Random::Range(0, 2) != 0) continue;
    if (weather.weatherTemplate.key.empty()) continue;
    // Unplaced, the copy stands where the template does, at the height it keeps.
    Ref<SceneObject> copy = Instantiate(weather.weatherTemplate.key, {});
    const float height = copy->Position().y;
    copy->SetParent(Ref<SceneObject>(&Object()));
    copy->SetPosition({Random::Range(weather.minMaxPositionX.x, weather.minMaxPositionX.y), height,
                       copy->Position().z});
  }
}

void SwitchWeatherMode::OnFirstFrame() {
  _particle = GetComponent<ParticleSystem>();
  if (_particle) _particle->Stop();
}

void SwitchWeatherMode::SetActiveParticle(bool enable) {
  if (!_particle) return;
  if (enable) {
    _particle->Play();
  } else {
    _particle->Stop();
  }
}

}  // namespace Boats
