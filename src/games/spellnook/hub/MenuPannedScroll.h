// The sideways pan of the hall.
#pragma once

#include "engine/Engine.h"
#include "engine/physics/touch/Gestures.h"
#include "engine/tween/Tween.h"
#include "games/spellnook/hub/MenuEvents.h"

namespace Spellnook {

// The camera's x limits of the hub, of which only x is used.
struct ViewBounds {
  Vec2 minXY{-5, -5};
  Vec2 maxXY{5, 5};

  ENGINE_RECORD(ViewBounds, Fields(minXY, maxXY));
};

// The sideways pan of the hall, which is wider than any screen: a drag of the room carries the
// camera with the finger, within limits that widen from those of a 4:3 screen to those of a 7:3
// one, and a flick glides on. On the first visit ever the camera starts at the room's right end
// and pans to x 0.
class MenuPannedScroll : public Component {
 public:
  static inline Ref<MenuPannedScroll> Instance;

  void EnablePannedScroll() {
    _canScroll = true;
    _autoPanning = false;
  }
  void DisablePannedScroll() {
    _canScroll = false;
    StopGlide();
  }
  // The room does not pan while a finger works the element panel.
  void CheckIfScrollMenuIsDragging(bool isDragging) {
    if (isDragging)
      DisablePannedScroll();
    else
      EnablePannedScroll();
  }
  // The pan's place from 0 (left end) to 1 (right end).
  float NormalizedPosition() const {
    return InverseLerp(_currentBounds.minXY.x, _currentBounds.maxXY.x, CameraX());
  }
  // One frame of the pan that a held arrow makes, `_scrollStep` of the room a second.
  void TouchButton(bool isRightDirection);
  bool CanScroll() const { return _canScroll && !_autoPanning; }
  // Within a hundredth of the room's width of its end.
  bool HasReachedLeftBoundBorder() const { return std::abs(NormalizedPosition()) < BorderMargin; }
  bool HasReachedRightBoundBorder() const {
    return std::abs(NormalizedPosition() - 1) < BorderMargin;
  }
  // Tweens the camera to the target's x, held within the room.
  void ScrollToPosition(Vec3 target, float duration, Callback<> onComplete = {});
  // A pan that the child cannot interrupt: neither a drag of the room nor the arrows move the
  // camera until it is over, and with `enableOnComplete` false not until the next
  // `EnablePannedScroll` either.
  void AutoScrollToPosition(Vec3 target, float duration, bool enableOnComplete);

  Event<> StartScenePanned;

 private:
  static constexpr float NarrowAspect = 4.f / 3.f, WideAspect = 7.f / 3.f;
  static constexpr float BorderMargin = 0.01f;
  // A flicked room glides on, slowing to a stop in this time.
  static constexpr float GlideSeconds = 0.6f;

  void OnCreate() override { Instance = this; }
  void OnFirstFrame() override;
  void OnDestroy() override;
  void SetCameraBounds();
  void InitializeScroll();
  void OnDrag(Gesture& gesture);
  void OnDragEnd(Gesture& gesture);
  void OnTouchStart(Gesture& gesture);
  bool IsOwnDrag(const Gesture& gesture) const {
    return gesture.pickedObject == &Object() && gesture.camera;
  }
  void StopGlide();
  float CameraX() const { return _camera ? _camera->Position().x : 0; }
  void SetCameraX(float x);
  void GiveInputBack();

  float _startSceneScrollDuration = 3;
  float _scrollStep = 1;
  ViewBounds _minBounds, _maxBounds;
  ViewBounds _currentBounds;
  Ref<SceneObject> _camera;
  Ref<MenuEvents> _menuEvents;
  bool _canScroll = true;
  bool _holdsInput = false;
  bool _autoPanning = false;
  Tween _scrollPositionTweener;
  // The room's speed under the finger, units a second; a glide is on while `_gliding`.
  float _dragSpeed = 0;
  bool _gliding = false;

  ENGINE_COMPONENT(MenuPannedScroll, Component,
                   Fields(_startSceneScrollDuration, _scrollStep, _minBounds, _maxBounds,
                          StartScenePanned),
                   Operations(EnablePannedScroll, DisablePannedScroll));
};

}  // namespace Spellnook
