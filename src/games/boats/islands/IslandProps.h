// What islands are assembled from besides the island itself: their sounds, the music that quietens
// while the boat is at one, a sound that swells while the boat is near, a hedgehog that blows the
// boat away with bubbles, the walls that keep a helicopter on screen, the sub-islands that follow
// their island at their own paces, and an animator trigger's reset.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tween.h"

namespace Boats {

class IslandSound : public Component {
 public:
  void PlaySound();
  void PlaySoundClip(int i);
  void PlayRandomSound();
  void SetVolume(float v) { soundVolume = v; }

 private:
  std::shared_ptr<AudioClip> clip;
  std::vector<std::shared_ptr<AudioClip>> clips;
  float soundVolume = 0.5f;

  ENGINE_COMPONENT(IslandSound, Component, Fields(clip, clips, soundVolume),
                   Operations(PlaySound, PlaySoundClip, PlayRandomSound, SetVolume));
};

// The game music is quieter while the boat is at the island.
class IslandMusicPlayer : public Component {
 public:
  void BoatEnter() { FadeTo(onBoatVolume); }
  void BoatExit() { FadeTo(normalVolume); }

 private:
  void FadeTo(float volume);

  float transitionDuration = 1, normalVolume = 1, onBoatVolume = 0.5f;
  Tween _tweener;

  ENGINE_COMPONENT(IslandMusicPlayer, Component,
                   Fields(transitionDuration, normalVolume, onBoatVolume),
                   Operations(BoatEnter, BoatExit));
};

// A sound that swells while the boat is in its area and dies away twice as fast when it leaves.
class OnContactSoundController : public Component, public TriggerHandler {
 private:
  void OnFirstFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  Ref<AudioSource> _source;
  float _duration = 1;
  Tween _volumeTween;

  ENGINE_COMPONENT(OnContactSoundController, Component, Fields(_source, _duration));
};

// A hedgehog that blows the boat away with a stream of bubbles, then rests for 5 s.
class CollisionHedgehog : public Component, public TriggerHandler {
 public:
  static constexpr float WideBox = 25, NarrowBox = 3.5f, RestSeconds = 5;

 private:
  void OnFirstFrame() override;
  void OnDisable() override { addForce = true; }
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void Emit(bool on);

  Vec2 _value{0, 1};
  bool addForce = true;
  std::string bubbleFlow = "bubbleflow";
  Ref<Animator> hedgehogAnimator;
  std::vector<Ref<ParticleSystem>> particles;
  Ref<BoxCollider> _boxCollider2D;
  bool _inside = false;

  ENGINE_COMPONENT(CollisionHedgehog, Component,
                   Fields(_value, addForce, bubbleFlow, hedgehogAnimator, particles));
};

// The side walls that keep the helicopter in the camera's view.
class HelicopterBoundary : public Component {
 public:
  void ResetBoundary(float size);
  void ResetBoundaryWithDuration(float size, float duration);

 private:
  Ref<SceneObject> _leftSideCollider, _rightSideCollider;
  Tween _left, _right;

  ENGINE_COMPONENT(HelicopterBoundary, Component, Fields(_leftSideCollider, _rightSideCollider),
                   Operations(ResetBoundary));
};

struct SubIslandWithOffset {
  Ref<SceneObject> subIslandObject;
  Vec2 linkPositionMultiplier{1, 1};
  bool canChangeByX = true, canChangeByY = true;

  ENGINE_RECORD(SubIslandWithOffset,
                Fields(subIslandObject, linkPositionMultiplier, canChangeByX, canChangeByY));
};

// Sub-islands that follow their island at their own paces.
class SubIslands : public Component {
 private:
  void OnFirstFrame() override;

  std::vector<SubIslandWithOffset> subIslands;

  ENGINE_COMPONENT(SubIslands, Component, Fields(subIslands));
};

class TriggerDisabler : public Component {
 public:
  void DisableTrigger();

 private:
  std::string _triggeName = "Tap";

  ENGINE_COMPONENT(TriggerDisabler, Component, Fields(_triggeName), Operations(DisableTrigger));
};

}  // namespace Boats
