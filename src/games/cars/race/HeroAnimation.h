// The driver's moves in the car: it leans into speed, looks back when reversing, braces when the
// car stops, is scared when lifted and stunned by a hard landing, and whistles or yawns when the
// car has stood a while.
#pragma once

#include <string>

#include "engine/Engine.h"
#include "games/vehicles/Seams.h"

namespace engine {
class Animator;
}

namespace Cars {

class HeroAnimation : public Component, public Vehicles::IVehicleHero {
 public:
  static inline Ref<HeroAnimation> instance;

  bool StopExitAnim() const { return _stopExitAnim; }
  void SetStopExitAnim(bool value);
  bool SpeedUp() const { return _speedUp; }
  void SetSpeedUp(bool value);
  bool LookBack() const { return _lookBack; }
  void SetLookBack(bool value);

  void PlayHighSpeed(bool on);
  // Plays a state unless the driver is braced, stunned or caked.
  void Play(const std::string& animation);
  void PlayStopEnter();
  void PlayStun();
  // Something put on the car: the driver says wow or smiles.
  void PlayAnimOnPaste();
  // Whistles or yawns.
  void PlayWait();
  // 0 the first scare, 1 the second, below 0 either; not while a scare, the cake or a stun plays.
  void PlayScary(int anim);
  bool CheckCurrentAnimatorStateName(int layerIndex, const std::string& stateName);
  void PlayOnSpeedUp();

  bool IsInState(std::string_view state) const override;
  std::string FollowingEnterState() const override { return _followingEnter; }
  // The paint tickles: the driver coughs or sneezes, unless it is already at it.
  void PlayOnPaintAnim() override;

  std::string _followingEnter = "Follow_Enter";

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  Ref<engine::Animator> GetAnimator();

  Ref<engine::Animator> _animator;
  bool _stopExitAnim = false, _speedUp = false, _lookBack = false, _highSpeed = false;
  int _layer = 0;

  ENGINE_COMPONENT(HeroAnimation, Component, Fields(_followingEnter, _layer),
                   Operations(PlayStopEnter, PlayStun, PlayWait, PlayOnSpeedUp, PlayAnimOnPaste,
                              PlayOnPaintAnim));
};

}  // namespace Cars
