#pragma once

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/pointers/PointerEvent.h"
#include "engine/render/renderers/SpriteRenderer.h"

namespace Jumblo {

// One of the sheep that jump across the sky, lap after lap, once the animal sleeps.
class SheepController : public Component {
 public:
  void SwitchSheep(float alpha, float duration);
  // Starts its first lap after `delay`.
  void MoveSheep(const std::vector<Vec3>& paths, float delay, float timeTween);
  // Every later lap.
  void ShowSheep();
  void PressSheep();
  void OnPressParticles();
  void ResetSheep();

  bool isMenu = false;

 private:
  void OnFirstFrame() override;
  void StartPath();
  void SetAlpha(float alpha);

  static constexpr float GrowSeconds = 0.6f, FadeSeconds = 0.5f, PressShrinkSeconds = 0.5f,
                         PressGrowSeconds = 0.3f;

  Ref<Animator> _animator;
  Ref<AudioSource> _audioTap;
  std::vector<Ref<Renderer>> _spriteRenderers;
  float _transperent = 0, _visible = 1;
  Vec3 _smallerState{0.1f, 0.1f, 0.1f};
  Ref<Collider> _collider2D;
  std::vector<Vec3> _paths;
  Tween _moveSheep, _resetTween, _grow, _fade;
  Sequence _press;
  bool _isPressed = false;
  float _timeMove = 0;
  float _alpha = 1;

  ENGINE_COMPONENT(SheepController, Component,
                   Fields(isMenu, _transperent, _visible, _smallerState),
                   Operations(PressSheep, ResetSheep));
};

// The sheep, with the way they jump. A tap on one makes it vanish in a puff.
class SheepsPool : public Component, public PointerClickHandler {
 public:
  static inline Ref<SheepsPool> instance;

  void ShowSheeps();
  void ResetSheeps();
  void OnPointerClick(PointerEvent& event) override;

 private:
  void OnFirstFrame() override;

  bool isMenu = false;
  // The jump, in the pool's space.
  std::vector<Vec3> paths;
  std::vector<Ref<SheepController>> sheepController;
  Ref<AudioSource> startShowSound;
  // Seconds of one lap.
  float timeTween = 8;
  Vec3 _defaultPosition{7, 0, 0};

  ENGINE_COMPONENT(SheepsPool, Component,
                   Fields(isMenu, paths, sheepController, startShowSound, timeTween),
                   Operations(ShowSheeps, ResetSheeps));
};

}  // namespace Jumblo
