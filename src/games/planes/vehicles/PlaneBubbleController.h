// The soap bubble that a bubble machine blows around the plane: it inflates on the plane, carries
// it up and along for `_flyDuration` and bursts. Until it is reset, a second after the burst, it
// takes no other plane.
#pragma once

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Contacts.h"

namespace Planes {

class PlaneBubbleController : public Component {
 public:
  enum class Mode { Off, Fly };

  // `planeDirection` +1 carries the plane right, -1 left.
  void InflateBubble(Ref<SceneObject> planeTransform, float planeDirection);
  void Fly();
  void Burst();
  void ResetBubble();
  Mode GetMode() const { return _mode; }
  // Off, and reset since its last burst.
  bool CanInflate() const { return _mode == Mode::Off && !_resetPending; }

  Event<> OnBubbleBurst;

 private:
  static constexpr float BurstGrowth = 1.1f, BurstSeconds = 0.2f, ResetDelay = 1;
  static constexpr std::string_view HeroLaugh = "LaughShort";

  void OnFirstFrame() override;
  void OnDisable() override;
  Task<> Carry();
  void AfterBurst();

  Mode _mode = Mode::Off;
  Ref<SceneObject> _planeTransform;
  Sequence _tween;
  float _bubbleInflationScale = 7;
  float _bubbleInflationTime = 1;
  float _bubbleOffset = 0;
  float _flyDuration = 3;
  float _flyVelocityY = 1, _flyVelocityX = 1;
  float _fraction = 0, _fractionVelocity = 0;
  float _planeDirection = 1;
  Ref<ParticleSystem> _explosionParticles;
  Vec3 _initialPosition{0};
  // Invisible when reset.
  Vec3 _initialScale{0};
  std::shared_ptr<AudioClip> _bubbleInflationSound, _bubbleBurstSound;
  bool _resetPending = false;
  Task<> _carry;

  ENGINE_COMPONENT(PlaneBubbleController, Component,
                   Fields((_bubbleInflationScale, AtLeast(0)), (_bubbleInflationTime, AtLeast(0)),
                          _bubbleOffset, (_flyDuration, AtLeast(0.01f)), _flyVelocityY,
                          _flyVelocityX, _explosionParticles, _initialScale, _bubbleInflationSound,
                          _bubbleBurstSound, OnBubbleBurst),
                   Operations(Fly, Burst, ResetBubble));
};

class PlaneBehaviour;

// Catches a plane that flies in and blows its bubble around it, holding the plane's own flight
// until the bubble bursts: from the catcher's left the bubble carries the plane right, from its
// right, left.
class PlaneBubbleCatcher : public Component, public TriggerHandler {
 private:
  void OnFirstFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void Release();

  Ref<PlaneBubbleController> _bubble;
  Ref<PlaneBehaviour> _caught;

  ENGINE_COMPONENT(PlaneBubbleCatcher, Component, Fields(_bubble));
};

}  // namespace Planes
