// The driver's moves in the car: it waves hello as a race starts, leans into speed, looks back when
// reversing, braces when the car stops, is scared when lifted, stunned by a hard landing, shaken by
// a bad road, hit by a cake, whistles or yawns when the car has stood a while and jumps out at the
// finish. In the garage it says wow or smiles at what goes on the car. A braced, stunned or caked
// driver finishes that before it starts another move.
#pragma once

#include <initializer_list>
#include <string>

#include "engine/Engine.h"
#include "engine/render/renderers/SortingGroup.h"
#include "games/vehicles/Seams.h"

namespace engine {
class Animator;
}

namespace Vehicles {
class HeroHeadAnimation;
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

  // Writes the animator's "HighSpeed" when it differs.
  void PlayHighSpeed(bool trigger);
  // Plays a state unless the driver is braced, stunned or caked.
  void Play(const std::string& animation);
  void PlayHello();
  void PlayBreath();
  void PlayStopEnter();
  void PlayStun();
  // A cake in the face, from `time` of its move (0 to 1).
  void PlayCakeAnim(float time);
  // Not while caked, stunned or already shaken.
  void PlayBadRoad();
  // The finish: one of four jumps out of the car.
  void Final();
  // The cars list has loaded: a driver left at the scene's root on its own goes.
  void DestroyRaccoon();
  // Something put on the car: the driver says wow or smiles.
  void PlayAnimOnPaste();
  // Whistles or yawns.
  void PlayWait();
  // 0 the first scare, 1 the second, below 0 either, any other none; not while a scare, the cake
  // or a stun plays.
  void PlayScary(int anim);
  bool CheckCurrentAnimatorStateName(int layerIndex, const std::string& stateName);
  void PlayOnSpeedUp();

  bool IsInState(std::string_view state) const override;
  std::string FollowingEnterState() const override { return _followingEnter; }
  // The paint tickles: the driver coughs or sneezes, unless it is already at it.
  void PlayOnPaintAnim() override;

  std::string _followingEnter = "Follow_Enter";
  // The driver's head, which answers touches while the paint is out.
  Ref<Vehicles::HeroHeadAnimation> headAnimation;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFirstFrame() override;
  void OnDestroy() override;
  Ref<engine::Animator> GetAnimator();
  // Whether layer 0 plays one of `states`.
  bool IsInAny(std::initializer_list<const char*> states);

  Ref<engine::Animator> _animator;
  Ref<SortingGroup> sortingGroup;
  bool _stopExitAnim = false, _speedUp = false, _lookBack = false;
  int _randomValue = 0;
  int _layer = 0;
  bool _subscribed = false;

  ENGINE_COMPONENT(HeroAnimation, Component, Fields(_followingEnter, _layer),
                   Operations(PlayHello, PlayBreath, PlayStopEnter, PlayStun, PlayWait,
                              PlayOnSpeedUp, PlayAnimOnPaste, PlayOnPaintAnim, PlayBadRoad, Final,
                              DestroyRaccoon));
};

}  // namespace Cars
