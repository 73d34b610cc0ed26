// A piñata on its rope on an island: each tap knocks it up and to the side, right and left in turn;
// every so often a hit shoots a toy out of it, and every twenty-first hit is a super hit with twice
// the force, its own sparkles and sound. Taps count only while its island is open.
#pragma once

#include <optional>
#include <vector>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "games/boats/toys/ObjectDrag.h"
#include "games/vehicles/sounds/Sound.h"
#include "ui/widgets/URandom.h"

namespace Boats {

// The toy launcher inside the piñata.
class PinataToyShoot : public Component {
 public:
  void ShootAToy();
  void InitAToy();
  void DropOut();
  URandom& Sequence();

  static constexpr float ShootForce = 100, OutZ = -1, ScaleSeconds = 0.5f;

 private:
  void OnFirstFrame() override { Sequence(); }

  std::vector<TemplateKey> _templates;
  int _onShelfOrder = -5;
  float _toyTimeOut = 0.3f;
  Ref<PinataToyShoot> _commonRandomWith;
  Event<> _onAdd;
  Ref<ObjectDrag> _toy;
  std::optional<URandom> rand;

  ENGINE_COMPONENT(PinataToyShoot, Component,
                   Fields(_templates, _onShelfOrder, _toyTimeOut, _commonRandomWith, _onAdd),
                   Operations(ShootAToy));
};

class PinataController : public Component {
 public:
  void PinataClick();
  void SetOnIsland() { _onIsland = true; }
  void SetNotOnIsland() { _onIsland = false; }
  void AddForceOnTouch();

  int Direction() const { return _direction; }
  int Counter() const { return _counter; }

  static constexpr int SuperHitAbove = 20, SuperToyThreshold = 4, ToyThreshold = 11;

 private:
  void OnFirstFrame() override { _rigidbody2D = GetComponent<Body>(); }
  Task<> WaitAndPlay();

  Ref<Vehicles::Sound> _sound;
  Ref<PinataToyShoot> _pinataToy;
  float _touchForce = 100;
  float _timeBetweenClicks = 0.3f;
  Ref<ParticleSystem> _squareParticle, _hitParticle, _superHitParticle;
  Ref<Animator> _animator;
  Ref<Body> _rigidbody2D;
  int _direction = 1;
  int _counter = 10;
  int _animCounter = 11;
  bool _canClick = true;
  bool _onIsland = false;

  ENGINE_COMPONENT(PinataController, Component,
                   Fields(_sound, _pinataToy, _touchForce, _timeBetweenClicks, _squareParticle,
                          _hitParticle, _superHitParticle, _animator),
                   Operations(PinataClick, SetOnIsland, SetNotOnIsland));
};

}  // namespace Boats
