// The noise of the water along the hull: on while the boat sails in the sea, off while it is
// lifted out (or dives, unless it should sound under water), while an island is open and after the
// voyage. The noise itself lives in the boat's animator, which this switches by one bool.
#pragma once

#include "engine/Engine.h"
#include "engine/animation/Animator.h"

namespace Boats {

class BoatSoundOnWater : public Component {
 public:
  void EnableAudio();
  void DisableAudio();
  void OnOpenAction() { DisableAudio(); }
  void OnCloseAction();

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;
  void OnFrame() override;
  void SetNoSound(bool value);

  Ref<Animator> boatAnimator;
  std::string noSound = "NoSound";
  bool playSoundAlways = false;
  // The noise is on only while the boat is lower than this.
  float distanceToPlaySound = 0;
  bool playSoundUnderWater = false;
  bool _canPlaySound = false, _isOnWater = false, _isUnderWater = false;

  ENGINE_COMPONENT(BoatSoundOnWater, Component,
                   Fields(boatAnimator, noSound, playSoundAlways, distanceToPlaySound,
                          playSoundUnderWater),
                   Operations(EnableAudio, DisableAudio));
};

}  // namespace Boats
