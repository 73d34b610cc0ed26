// The bubble cannon: a stream of soap bubbles that the child pops with a finger. A touch within
// `bubblePopOffset` screen pixels of a bubble pops the first such bubble; every other bubble pops
// with the same sound when its life ends.
#pragma once

#include <memory>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/touch/Gestures.h"
#include "engine/render/view/Camera.h"

namespace Planes::BubbleGun {

class BubbleCanon : public Component {
 public:
  // Pops the first bubble within reach of the screen point; false when none is.
  bool PopAt(Vec2 screenPoint);

  Ref<ParticleSystem> bubblesParticleSystem;
  // Fired once at a bubble that pops.
  Ref<ParticleSystem> popParticleSystem;
  float bubblePopOffset = 50;

 private:
  static constexpr int PopBurst = 8;

  void OnEnable() override;
  void OnDisable() override;
  void OnTouchStart(Gesture& gesture) { PopAt(gesture.position); }
  void Pop(Vec3 world);

  std::shared_ptr<AudioClip> _bubbleBurst;
  float _maxDistanceOfAudibility = 100;
  Ref<Camera> _mainCamera;

  ENGINE_COMPONENT(BubbleCanon, Component,
                   Fields(bubblesParticleSystem, popParticleSystem, (bubblePopOffset, AtLeast(0)),
                          _bubbleBurst, (_maxDistanceOfAudibility, AtLeast(0))));
};

}  // namespace Planes::BubbleGun
