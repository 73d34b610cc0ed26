// The landing's rewards: the sticker that pops up above the hero on the flights that earn one and
// jumps onto the sticker board, and a click on a world object.
#pragma once

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/pointers/PointerEvent.h"
#include "engine/render/renderers/SpriteRenderer.h"

namespace Planes {

class HeroPlanes;

class FinishSticker : public Component, public PointerClickHandler {
 public:
  static constexpr float StartWait = 1;
  static constexpr float StarsWait = 0.5f;
  static constexpr float TapWait = 5;
  static constexpr float EndWait = 2;
  static constexpr float PhotoDelay = 2;
  static constexpr float PhotoHold = 4;
  static constexpr float JumpHeight = 2;
  static constexpr float JumpSeconds = 0.5f;

  // The whole show: pop, wait for a tap, collect by itself when none comes.
  Task<> ShowSticker();
  void OnStickerTap();
  void GetSticker();
  void ReloadScene(float showPhotoDelay = 0);
  void DisableSticker();

  bool CanBeTapped() const { return _collider && _collider->IsEnabled(); }
  Ref<SceneObject> Sticker() const { return _sticker; }

 private:
  void OnCreate() override;
  void OnDestroy() override { _pop.Kill(); }
  void OnPointerClick(PointerEvent&) override;
  void SetTapActive(bool active);
  void OnStickerLanded();

  Ref<SceneObject> _paintingIsland;
  Ref<SceneObject> _star;
  Ref<SceneObject> _lightParticles;
  // Where the board shows the sticker once it has landed there, for the photo; may be none.
  Ref<SpriteRenderer> _boardPicture;
  Ref<HeroPlanes> _heroPlanes;
  Ref<Animator> _glowAnimator, _paintingAnimator;
  Ref<SceneObject> _sticker;
  Ref<Collider> _collider;
  bool _tapActive = false;
  Tween _pop, _jump;

  ENGINE_COMPONENT(FinishSticker, Component,
                   Fields(_paintingIsland, _star, _lightParticles, _boardPicture),
                   Operations(OnStickerTap, GetSticker, DisableSticker));
};

class ObjectClick : public Component, public PointerClickHandler {
 public:
  Event<> _onClick;

 private:
  void OnPointerClick(PointerEvent&) override { _onClick(); }

  ENGINE_COMPONENT(ObjectClick, Component, Fields(_onClick));
};

}  // namespace Planes
