// Two small effects of the boat on the sea. `BoatCollisionDetector` is an area of the voyage that
// animates and sprays while the boat is in it; `BoatDropsParticles` is the spray that falls from
// the boat while it is up in the air above the water, each drop living as long as it takes to fall
// back to the sea.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/physics/water/SeaSurface.h"

namespace Boats {

class BoatCollisionDetector : public Component, public TriggerHandler {
 public:
  bool IsBoatIn() const { return _boatIn; }

 private:
  void OnFirstFrame() override { SetEmission(false); }
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void SetState(bool in);
  void SetEmission(bool on);

  std::vector<Ref<ParticleSystem>> _particles;
  Ref<Animator> _animator;
  std::string parameterName;
  bool _boatIn = false;

  ENGINE_COMPONENT(BoatCollisionDetector, Component, Fields(_particles, _animator, parameterName));
};

class BoatDropsParticles : public Component {
 public:
  // The boat is handed to the voyage: the spray follows the sea from now on.
  void InitializeParticles();
  // A scene is loading: no spray until the next voyage.
  void DisablePooling();
  bool IsOnAir() const { return _isOnAir; }

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;
  void OnFrame() override;

  struct Spray {
    Ref<ParticleSystem> system;
    ParticleRange life;
  };

  std::vector<Ref<ParticleSystem>> _airParticles;
  float _waterPeakOffset = 0.2f;
  std::vector<Spray> _sprays;
  std::optional<float> _waterPeak;
  Ref<SeaSurface> _water;
  bool _isOnAir = false, _canPool = false, _isPlayed = false, _prepared = false;

  void Prepare();

  ENGINE_COMPONENT(BoatDropsParticles, Component, Fields(_airParticles, _waterPeakOffset),
                   Operations(InitializeParticles));
};

}  // namespace Boats
