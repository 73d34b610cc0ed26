// The creatures that a wand fills the hall with. Each one waits hidden where it stands in the
// room; its wand's signal shows it, a tap (wired to `OnTapAction`) gets one reaction out of it, and
// the end of the hero's reaction takes it away again a moment later.
#pragma once

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/render/renderers/LineRenderer.h"
#include "engine/render/renderers/SortingGroup.h"
#include "engine/tween/Tweens.h"
#include "games/spellnook/hero/HeroSignals.h"

namespace Spellnook::Gameplay::Menu {

// The world points of one of the paths drawn in the room, picked at random. In play the paths
// themselves are hidden.
std::vector<Vec3> PickPath(const std::vector<Ref<LineRenderer>>& lines);
void HideLines(const std::vector<Ref<LineRenderer>>& lines);

class MenuTouchableObject : public Component {
 public:
  virtual void Subscribe();
  virtual void Unsubscribe();
  // Back where it stood in the room, shown and touchable.
  virtual void InitObject();
  // Hidden after `_disableCallDelay` real seconds; nothing when it is hidden already.
  virtual void DisableObject();
  virtual void StartAnimation() {}
  // One tap an appearance: the tap area goes off.
  virtual void OnTapAction();

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override;

  // After the same delay as the hiding, `cleanUp` stops what the kind runs; only while shown.
  void ScheduleCleanUp(Tween& pending, std::function<void()> cleanUp);
  static void ShowParticles(const std::vector<Ref<ParticleSystem>>& particles, bool shown);

  Ref<Collider> _collider;
  Ref<SortingGroup> _sortingGroup;
  Ref<Animator> _animator;
  Vec3 _initialPosition{};
  float _disableCallDelay = 0.2f;
  Tween _delayedCallTween;

  ENGINE_COMPONENT(MenuTouchableObject, Component,
                   Fields(_collider, _sortingGroup, _animator, (_disableCallDelay, AtLeast(0))),
                   Operations(InitObject, DisableObject, StartAnimation, OnTapAction));
};

// Rises from its place while it sways, and pops at the top if no finger popped it before.
class MenuTouchableFloatingType : public MenuTouchableObject {
 public:
  void InitObject() override;
  void DisableObject() override;
  void StartAnimation() override;
  void OnTapAction() override;

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override;

  Vec2 _minMaxAnimationDurationY{1, 1}, _minMaxAnimationDurationX{1, 1};
  float _distanceY = 50;
  Vec2 _minMaxDistanceX{};
  std::vector<Ref<ParticleSystem>> _particles;

 private:
  // x: the sway's seconds, y: the rise's.
  Vec2 _duration{};
  float _distanceX = 0;
  Tween _cleanUpTween;

  ENGINE_COMPONENT(MenuTouchableFloatingType, MenuTouchableObject,
                   Fields(_minMaxAnimationDurationY, _minMaxAnimationDurationX, _distanceY,
                          _minMaxDistanceX, _particles));
};

// A creature of `Kind` that the wand raising `Signal` brings.
template <class Signal, class Kind>
class ShownBy : public Kind {
 public:
  void Subscribe() override {
    Kind::Subscribe();
    Signals::Get<Signal>().AddListener(this, &MenuTouchableObject::InitObject);
  }
  void Unsubscribe() override {
    Kind::Unsubscribe();
    Signals::Get<Signal>().RemoveListener(this, &MenuTouchableObject::InitObject);
  }
};

// A balloon and a bubble differ only in the wand that brings them.
class MenuTouchableBalloon
    : public ShownBy<MagicWandEnableBalloonsSignal, MenuTouchableFloatingType> {
  ENGINE_COMPONENT(MenuTouchableBalloon, MenuTouchableFloatingType);
};

class MenuTouchableBubble
    : public ShownBy<MagicWandEnableBubblesSignal, MenuTouchableFloatingType> {
  ENGINE_COMPONENT(MenuTouchableBubble, MenuTouchableFloatingType);
};

}  // namespace Spellnook::Gameplay::Menu
