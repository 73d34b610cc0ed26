/*
 * Turns the body's velocity and height into animator bools every frame, and runs the wake's
 * particle systems. The first frame builds a list of checks from the parameters that have a name,
 * and OnFrame only walks that list. The finish signal switches the wake off.
 */
#include "games/boats/boat/BoatsAnimation.h"

#include "games/boats/boat/BoatDrag.h"
#include "games/boats/hero/Hero.h"
#include "games/boats/voyage/Finish.h"

namespace Boats {

void BoatsAnimation::OnCreate() {
  if (boatsAnimator) boatsAnimator->SetKeepsStateWhenInactive(true);
}

void BoatsAnimation::OnFirstFrame() {
  _rigid = GetComponent<Body>();
  if (!_rigid) {
    // Without a body there is nothing to follow, so the component turns itself off before it
    // builds checks or listens for the finish.
    SetEnabled(false);
    return;
  }
  if (Hero* hero = Hero::Current())
    hero->velocityForFrighteningAnimation = velocityForHeroFrightening;
  // Each check in its order, for the parameters that this boat's animator has.
  using Check = std::pair<const std::string*, std::function<bool(Vec2, float)>>;
  // A speed of 6 to the right sets fast and moving but not low, 0.7 sets only low, and exactly 5
  // is neither fast nor low. If two parameters share a name, the later check wins, so the order
  // matters.
  const Check checks[] = {
      {&parametrAirFast, [](Vec2 v, float) { return v.x > Fast && std::abs(v.y) < Steady; }},
      {&parametrFastMoving, [](Vec2 v, float) { return v.x > Fast; }},
      {&parametrMoving, [](Vec2 v, float) { return std::abs(v.x) > Moving; }},
      {&parametrLowMoving, [](Vec2 v, float) { return v.x > Slow && v.x < Fast; }},
      {&parametrAir, [](Vec2, float y) { return y > 0; }},
      {&parametrBottom, [this](Vec2, float y) { return y < Deep && !isInBubble; }},
      {&parametrReverse, [](Vec2 v, float) { return v.x < -Fast && std::abs(v.y) < Steady; }},
  };
  for (const auto& [parameter, holds] : checks) {
    if (parameter->empty()) continue;
    // The check list outlives this method, so the condition is copied into it; the name is kept as
    // a pointer to the member string.
    _checks.push_back([this, parameter, holds](Vec2 v, float y) { Set(*parameter, holds(v, y)); });
  }
  Finish::onFinish.Add(this, &BoatsAnimation::SetParticleEmissionOff);
}

void BoatsAnimation::OnDestroy() { Finish::onFinish.RemoveAllOf(this); }

void BoatsAnimation::Set(const std::string& parameter, bool value) {
  if (boatsAnimator && !parameter.empty()) boatsAnimator->SetBool(parameter, value);
}

void BoatsAnimation::OnFrame() {
  if (canOffParticleUnderWater && BoatDrag::Current()) {
    SetParticleEmissionState(!BoatDrag::Current()->IsUnderWater());
  }
  if (!_rigid) return;
  const Vec2 velocity = _rigid->Velocity();
  const float y = Object().Position().y;
  for (const auto& check : _checks) check(velocity, y);
}

void BoatsAnimation::SetParticleEmissionState(bool on) {
  for (const auto& system : particle) {
    if (!system) continue;
    // OnFrame may call this every frame, so a system already in the wanted state is left alone.
    if (on && !system->IsPlaying()) system->Play();
    if (!on && system->IsPlaying()) system->Pause();
  }
}

// While OnFrame runs, these values last only until its next pass, which writes every named
// parameter again from the velocity and height.
void BoatsAnimation::ResetState() {
  for (const std::string* parameter : {&parametrReverse, &parametrFastMoving, &parametrAirFast,
                                       &parametrLowMoving, &parametrAir, &parametrBottom}) {
    Set(*parameter, false);
  }
}

void BoatsAnimation::OnEnableComponents(bool enabled) {
  if (boatsAnimator) boatsAnimator->SetEnabled(enabled);
  for (const auto& system : particle) {
    if (!system) continue;
    // The object has to be active before its system is told to play.
    system->Object().SetActive(enabled);
    if (enabled) system->Play();
  }
}

}  // namespace Boats
