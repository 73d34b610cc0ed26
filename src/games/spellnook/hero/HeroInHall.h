#pragma once

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/physics/touch/Gestures.h"
#include "engine/tween/Tweens.h"
#include "games/spellnook/common/GameDataPrefs.h"
#include "games/spellnook/common/SpellnookMainCamera.h"
#include "games/spellnook/hub/MenuPannedScroll.h"
#include "games/spellnook/scrollmenu/ScrollMenuDragManager.h"

namespace Spellnook {

// The raccoon in the hall: it stands where the child last let it go, and yawns when nobody has
// touched the screen for a while. A finger that wiggles on it within `_minDragDistance` tickles it
// and it laughs; one that goes further lifts it and carries it, panning the hall near the screen's
// sides. Let go, it drops back to the floor with a bounce.
class HeroInHall : public Component, public GestureHandler {
 public:
  bool IsCarried() const { return _lifted; }

  // Wired to the carrying drag's end.
  void Fall() {
    Vec3 at = Object().Position();
    // Onto the floor below or above; with none there, onto the floor's nearer end.
    LayerMask ground = LayerMask::Of({"Ground"});
    bool found = Physics::Raycast(Vec2(at), {0, -1}, INFINITY, ground) ||
                 Physics::Raycast(Vec2(at), {0, 1}, INFINITY, ground);
    float x = at.x;
    if (!found) {
      Log::Warning("No Floor Detected!");
      x = at.x <= 0 ? -_halfWidth : _halfWidth;
    }
    _fall.Kill();
    _fall = Tweens::Sequence()
                .Append(Tweens::MoveY(&Object(), _floorY, FallSeconds).Ease(Ease::OutBounce))
                .Join(Tweens::MoveX(&Object(), x, FallSeconds).Ease(Ease::OutSine))
                .AppendCall(this, [this] {
                  Vec3 at = Object().Position();
                  GameDataPrefs::SetHeroPosition({at.x, at.y});
                });
    _untouched = 0;
  }

 private:
  static constexpr float FallSeconds = 0.6f;

  void OnFirstFrame() override {
    Vec3 at = Object().Position();
    // Within the hall, whatever was saved; always on the floor.
    at.x = std::clamp(GameDataPrefs::HeroPosition().x, -_halfWidth, _halfWidth);
    at.y = _floorY;
    Object().SetPosition(at);
  }
  void OnEnable() override {
    Signals::Get<HeroToggleDragAreaSignal>().AddListener(this, &HeroInHall::ToggleDragArea);
  }
  void OnDisable() override {
    Signals::Get<HeroToggleDragAreaSignal>().RemoveListener(this, &HeroInHall::ToggleDragArea);
  }
  void OnDestroy() override { _fall.Kill(); }

  void OnGesture(GestureType type, const Gesture& gesture) override {
    if (type == GestureType::Tap && _animation) {
      _animation->Play("Wiggle");
      if (_laugh) _laugh->Play();
      return;
    }
    if (type == GestureType::DragStart && !_finger) {
      _finger = gesture.fingerIndex;
      Gesture atStart = gesture;
      atStart.position = gesture.startPosition;
      _initialTouch = atStart.WorldPoint(Object().Position().z);
      _grip = Object().Position() - _initialTouch;
      _lifted = false;
    }
    if (_finger != gesture.fingerIndex) return;
    if (type == GestureType::Drag) return Carry(gesture);
    if (type != GestureType::DragEnd && type != GestureType::Cancel) return;
    _finger.reset();
    if (std::exchange(_lifted, false)) Fall();
  }

  void Carry(const Gesture& gesture) {
    Vec3 touch = gesture.WorldPoint(Object().Position().z);
    if (!_lifted && glm::length(Vec2(touch - _initialTouch)) < _minDragDistance) {
      // Tickled: one laugh at a time.
      if (_animation && !_animation->IsPlaying("Laugh")) {
        _animation->Play("Laugh");
        if (_laugh) _laugh->Play();
      }
      return;
    }
    _lifted = true;
    _fall.Kill();
    float viewportX = SpellnookMainCamera::Instance->camera().WorldToViewport(touch).x;
    if (MenuPannedScroll::Instance && (viewportX >= 0.8f || viewportX <= 0.2f))
      MenuPannedScroll::Instance->TouchButton(viewportX >= 0.8f);
    Object().SetPosition(gesture.WorldPoint(Object().Position().z) + _grip);
  }

  void ToggleDragArea(bool enabled) {
    if (Ref<Collider> area = Object().GetComponent<Collider>()) area->SetEnabled(enabled);
  }

  void OnFrame() override {
    if (Input::TouchCount() > 0) {
      _untouched = 0;
      return;
    }
    _untouched += Time::Delta();
    if (_untouched < _boredSeconds) return;
    _untouched = 0;
    if (_animation) _animation->Play("Bored");
    if (_yawn) _yawn->Play();
  }

  float _floorY = -4.1f;
  float _halfWidth = 18;
  float _boredSeconds = 8;
  float _minDragDistance = 3;
  Ref<Animation> _animation;
  Ref<AudioSource> _yawn, _laugh;
  std::optional<int> _finger;
  Vec3 _initialTouch{}, _grip{};
  bool _lifted = false;
  Tween _fall;
  float _untouched = 0;

  ENGINE_COMPONENT(HeroInHall, Component,
                   Fields(_floorY, _halfWidth, (_boredSeconds, AtLeast(0)),
                          (_minDragDistance, AtLeast(0)), _animation, _yawn, _laugh),
                   Operations(Fall));
};

}  // namespace Spellnook
