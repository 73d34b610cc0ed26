// The voyage's spray button: away from the islands a tap throws a fan of water up from the boat.
#pragma once

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"

namespace Boats {

class BoatSpray : public Component {
 public:
  void Spray();

  // Where the fan rises, from the boat's middle.
  static constexpr Vec3 Offset{0, 0.3f, 0};

 private:
  Ref<ParticleSystem> _particles;
  Ref<AudioSource> _sound;
  int _count = 30;

  ENGINE_COMPONENT(BoatSpray, Component, Fields(_particles, _sound, _count), Operations(Spray));
};

}  // namespace Boats
