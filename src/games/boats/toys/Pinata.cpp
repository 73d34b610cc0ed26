/*
 * Turns taps into knocks on a physics body and, on some of them, into a toy thrown from the
 * launcher. PinataClick lets a tap through only while on the island, AddForceOnTouch shuts out
 * further taps, and WaitAndPlay plays the hit and reopens them after the pause. The launcher works
 * in two steps joined by `_toy`: InitAToy fills it, DropOut throws the toy and empties it.
 */
#include "games/boats/toys/Pinata.h"

#include "games/boats/hero/Hero.h"
#include "games/boats/islands/Island.h"
#include "games/boats/toys/Collectible.h"
#include "games/vehicles/track/ObjectView.h"

namespace Boats {

// --- The launcher ---

URandom& PinataToyShoot::Sequence() {
  return SharedSequence(*this, _commonRandomWith, rand, _templates.size());
}

void PinataToyShoot::ShootAToy() {
  InitAToy();
  DropOut();
}

void PinataToyShoot::InitAToy() {
  if (_templates.empty()) return;
  _onAdd();
  // A shared sequence may be drawn for a longer list than this one, so the number is wrapped: 5
  // with three templates picks entry 2.
  Ref<SceneObject> made =
      Instantiate(_templates.at(Sequence().Next() % _templates.size()).key, {.parent = &Object()});
  _toy = made->GetComponent<ObjectDrag>();
  if (!_toy) return;
  made->SetLocalPosition(_toy->OnShelfOffset());
  if (auto view = made->GetComponent<Vehicles::Reusable::ObjectView>()) view->SetEnabled(true);
  _toy->SetEnabled(true);
  if (auto collectible = made->GetComponent<CollectibleObjectPosition>())
    collectible->SetOnIsland(true);
  _toy->willDestroy = true;
  Ref<ObjectDrag> toy = _toy;
  CallAfter(_toyTimeOut, [this, toy] {
    if (toy && toy->Object().Parent() == Ref<SceneObject>(&Object())) toy->SetOrder(_onShelfOrder);
  });
}

void PinataToyShoot::DropOut() {
  Ref<ObjectDrag> toy = _toy;
  if (!toy) return;
  float seconds = 0;
  // Only a toy still under the launcher is moved out and grows over ScaleSeconds; one already
  // elsewhere gets its full size at once.
  if (toy->Object().Parent() == Ref<SceneObject>(&Object())) {
    toy->ResetParent();
    toy->SetOrder(1);
    seconds = ScaleSeconds;
  }
  toy->SetScale(1, seconds);
  if (toy->Rigid()) {
    toy->Rigid()->SetType(BodyType::Dynamic);
    toy->Rigid()->AddForce({0, ShootForce});
  }
  toy->SetLocalZ(OutZ);
  _toy = {};
  if (Island* open = Island::Current()) open->CheckObjectsCount();
}

// --- The piñata ---

void PinataController::PinataClick() {
  if (_onIsland) AddForceOnTouch();
}

void PinataController::AddForceOnTouch() {
  if (!_canClick) return;
  // Stopping the body first keeps the last swing from adding to this knock.
  if (_rigidbody2D) {
    _rigidbody2D->SetVelocity({0, 0});
    _rigidbody2D->SetAngularVelocity(0);
  }
  _canClick = false;
  StartRoutine(WaitAndPlay());
}

Task<> PinataController::WaitAndPlay() {
  bool super = _counter > SuperHitAbove;
  float force = super ? _touchForce * 2 : _touchForce;
  if (_rigidbody2D) {
    _rigidbody2D->AddForce({0, force});
    _rigidbody2D->AddForce({force * static_cast<float>(_direction), 0});
  }
  if (super && _superHitParticle) _superHitParticle->Play();
  if (_animator) _animator->Play(super ? "SuperHit" : "OnHit");
  if (_squareParticle) _squareParticle->Play();
  if (_hitParticle) _hitParticle->Play();
  if (super) _counter = 0;
  if (_sound) {
    if (super) {
      _sound->PlaySound();
    } else {
      _sound->PlayRandomSound();
    }
  }
  // Both counters outlive a hit. They start at 10 and 11, so hit 1 throws a toy, and hit 12 sees
  // 21 and 11: a super hit with a toy. Hit 23 throws the next.
  int threshold = super ? SuperToyThreshold : ToyThreshold;
  if (_animCounter >= threshold) {
    if (_pinataToy) {
      _pinataToy->InitAToy();
      _pinataToy->DropOut();
    }
    if (Hero* hero = Hero::Current()) hero->PlayAnimation(super ? "Fun" : "Fun2");
    _animCounter = 0;
  }
  ++_counter;
  ++_animCounter;
  _direction = -_direction;
  co_await Seconds(_timeBetweenClicks);
  _canClick = true;
}

}  // namespace Boats
