/*
 * Pans the hub camera along x and holds it inside limits chosen for the screen's shape. Touch
 * gestures, held arrows, menu events and scripted pans all end in `SetCameraX`, which clamps and
 * writes the position. Scripted pans and the glide after a flick share `_scrollPositionTweener`,
 * so starting one ends the other, and `_gliding` tells which of them is running. `_canScroll` and
 * `_autoPanning` together decide whether the child may pan. `MenuScrollButton` sits on top of
 * this: while held, it asks for one small pan step a frame.
 */
#include "games/spellnook/hub/MenuPannedScroll.h"

#include "engine/pointers/PointerEvent.h"
#include "engine/tween/Tweens.h"
#include "games/spellnook/common/GameDataPrefs.h"
#include "games/spellnook/common/SpellnookMainCamera.h"
#include "games/spellnook/common/SpellnookScenesManager.h"
#include "games/spellnook/hero/HeroInScene.h"
#include "games/spellnook/hero/HeroSignals.h"
#include "games/spellnook/hub/MenuEvents.h"
#include "games/spellnook/scrollmenu/SelectedElementMaker.h"

namespace Spellnook {

void MenuPannedScroll::OnFirstFrame() {
  _camera = &SpellnookMainCamera::Instance->camera().Object();
  Gestures::On(GestureType::TouchStart).Add(this, &MenuPannedScroll::OnTouchStart);
  Gestures::On(GestureType::Drag).Add(this, &MenuPannedScroll::OnDrag);
  Gestures::On(GestureType::DragEnd).Add(this, &MenuPannedScroll::OnDragEnd);
  // The events object is kept in `_menuEvents`, so `OnDestroy` unhooks from the same one that was
  // hooked here.
  if ((_menuEvents = MenuEvents::Instance)) {
    _menuEvents->Scroll.Add(this, &MenuPannedScroll::EnablePannedScroll);
    _menuEvents->ScrollInDirection.Add(this, &MenuPannedScroll::TouchButton);
    _menuEvents->HeroDragStart.Add(this, &MenuPannedScroll::DisablePannedScroll);
    _menuEvents->HeroDragEnd.Add(this, &MenuPannedScroll::EnablePannedScroll);
  }
  Signals::Get<StartSceneAnimationEndSignal>().AddListener(this, &MenuPannedScroll::GiveInputBack);
  Signals::Get<MoveMenuPannedScrollToPositionSignal>().AddListener(
      this, &MenuPannedScroll::AutoScrollToPosition);
  Signals::Get<EnableScrollMenuDragSignal>().AddListener(
      this, &MenuPannedScroll::CheckIfScrollMenuIsDragging);
  // The limits must be in place before `InitializeScroll`, which clamps to them and starts from
  // the right one.
  SetCameraBounds();
  InitializeScroll();
}

void MenuPannedScroll::OnDestroy() {
  Gestures::On(GestureType::TouchStart).Remove(this, &MenuPannedScroll::OnTouchStart);
  Gestures::On(GestureType::Drag).Remove(this, &MenuPannedScroll::OnDrag);
  Gestures::On(GestureType::DragEnd).Remove(this, &MenuPannedScroll::OnDragEnd);
  if (_menuEvents) {
    _menuEvents->Scroll.Remove(this, &MenuPannedScroll::EnablePannedScroll);
    _menuEvents->ScrollInDirection.Remove(this, &MenuPannedScroll::TouchButton);
    _menuEvents->HeroDragStart.Remove(this, &MenuPannedScroll::DisablePannedScroll);
    _menuEvents->HeroDragEnd.Remove(this, &MenuPannedScroll::EnablePannedScroll);
  }
  Signals::Get<StartSceneAnimationEndSignal>().RemoveListener(this,
                                                              &MenuPannedScroll::GiveInputBack);
  Signals::Get<MoveMenuPannedScrollToPositionSignal>().RemoveListener(
      this, &MenuPannedScroll::AutoScrollToPosition);
  Signals::Get<EnableScrollMenuDragSignal>().RemoveListener(
      this, &MenuPannedScroll::CheckIfScrollMenuIsDragging);
  // The tween's callbacks use this object, so they must not outlive it.
  _scrollPositionTweener.Kill();
  // Leaving during the entrance must not leave the next scene deaf.
  if (std::exchange(_holdsInput, false)) Gestures::SetEnabled(true);
}

// Blends the two sets of limits by aspect ratio. At 16:9, t = (1.78 - 1.33) / (2.33 - 1.33), about
// 0.44, so a right limit of 5 in `_minBounds` and 7 in `_maxBounds` gives about 5.89. Screens
// outside the range take the nearer set unchanged.
void MenuPannedScroll::SetCameraBounds() {
  float aspect = SpellnookMainCamera::Instance->camera().Aspect();
  float t = Clamp01((aspect - NarrowAspect) / (WideAspect - NarrowAspect));
  _currentBounds.minXY = {Lerp(_minBounds.minXY.x, _maxBounds.minXY.x, t), 0};
  _currentBounds.maxXY = {Lerp(_minBounds.maxXY.x, _maxBounds.maxXY.x, t), 0};
}

void MenuPannedScroll::InitializeScroll() {
  if (GameDataPrefs::HasShownStartScene()) {
    // Not a no-op: passing the present x through `SetCameraX` pulls a camera that stands outside
    // the limits back to the nearest one.
    SetCameraX(CameraX());
    return;
  }
  // The first visit: from the right end to the middle, and nothing answers until the hero's
  // entrance is over.
  SetCameraX(_currentBounds.maxXY.x);
  _canScroll = false;
  // Records that this object switched the gestures off, so that `GiveInputBack` or `OnDestroy`
  // switches them on again once.
  _holdsInput = true;
  Gestures::SetEnabled(false);
  // Stored before the pan runs, so leaving halfway still counts as having seen the entrance.
  GameDataPrefs::SetHasShownStartScene(true);
  Signals::Get<StartSceneAnimationStartSignal>().Dispatch();
  ScrollToPosition({0, 0, 0}, _startSceneScrollDuration,
                   {this, [this] {
                      StartScenePanned();
                      Signals::Get<StartSceneAnimationMenuScrolledSignal>().Dispatch();
                      // Without a hero to enter, it is over.
                      if (!HeroInScene::Instance) GiveInputBack();
                    }});
}

void MenuPannedScroll::GiveInputBack() {
  // Without a hold there is nothing to give back, so a repeated or unexpected end signal cannot
  // turn on panning that something else has turned off.
  if (!std::exchange(_holdsInput, false)) return;
  Gestures::SetEnabled(true);
  _canScroll = true;
}

void MenuPannedScroll::ScrollToPosition(Vec3 target, float duration, Callback<> onComplete) {
  // Clamping the target first lets the easing slow down at the edge itself, instead of aiming
  // beyond it and stopping short.
  float x = std::clamp(target.x, _currentBounds.minXY.x, _currentBounds.maxXY.x);
  _scrollPositionTweener.Kill();
  _scrollPositionTweener =
      Tweens::Value<float>(this, CameraX(), x, duration, [this](float value) { SetCameraX(value); })
          .Ease(Ease::InOutSine)
          .OnComplete(this, [onComplete] {
            if (onComplete) onComplete();
          });
}

void MenuPannedScroll::AutoScrollToPosition(Vec3 target, float duration, bool enableOnComplete) {
  // Set apart from `_canScroll`, so that finishing the pan lifts this block without undoing a
  // `DisablePannedScroll` made meanwhile.
  _autoPanning = true;
  ScrollToPosition(target, duration, {this, [this, enableOnComplete] {
                                        if (enableOnComplete) _autoPanning = false;
                                      }});
}

void MenuPannedScroll::TouchButton(bool isRightDirection) {
  if (!CanScroll()) return;
  // The step is a share of the room's width. With `_scrollStep` 1 and a frame of 0.02 s, limits of
  // -5 and 5 take the camera from x 0 (place 0.5) to place 0.52, which is x 0.2. A long frame
  // counts as one second at most.
  float step = (isRightDirection ? _scrollStep : -_scrollStep) * Clamp01(Time::Delta());
  SetCameraX(Lerp(_currentBounds.minXY.x, _currentBounds.maxXY.x, NormalizedPosition() + step));
}

// A finger put down on the room stops its glide, as a hand stops a sliding thing.
void MenuPannedScroll::OnTouchStart(Gesture& gesture) {
  if (IsOwnDrag(gesture)) StopGlide();
}

void MenuPannedScroll::OnDrag(Gesture& gesture) {
  // Only a drag that began on the room itself pans: not one of a door or of the hero.
  if (!CanScroll() || !IsOwnDrag(gesture)) return;
  StopGlide();
  Vec3 now = gesture.WorldPoint();
  // Both finger positions are turned into world points before the camera moves, so their
  // difference is the finger's own travel. A finger going from world x 2 to 2.5 gives dx -0.5: the
  // camera goes left and the room follows the finger right.
  Gesture before = gesture;
  before.position -= gesture.delta;
  float dx = before.WorldPoint().x - now.x;
  // Smoothed, so that a finger held still before letting go leaves the room still.
  if (Time::Delta() > 0) _dragSpeed = Lerp(_dragSpeed, dx / Time::Delta(), 0.5f);
  SetCameraX(CameraX() + dx);
}

void MenuPannedScroll::OnDragEnd(Gesture& gesture) {
  // Taken and cleared before the checks, so a cancelled or refused drag does not hand its speed to
  // the next one.
  float speed = std::exchange(_dragSpeed, 0.f);
  if (!CanScroll() || !IsOwnDrag(gesture) || gesture.cancelled) return;
  // Slowing evenly to a stop, it goes half as far as the same speed kept would take it.
  float target = CameraX() + speed * GlideSeconds / 2;
  // Killing comes before raising the flag, because an earlier glide's `OnKill` clears `_gliding`.
  _scrollPositionTweener.Kill();
  _gliding = true;
  // A speed of 10 gives a target 3 units away. `OutQuad` starts at twice the average speed, 2 * 3
  // / 0.6 = 10, so the room leaves the finger without a jerk. The target may lie past the edge;
  // `SetCameraX` then holds the camera there.
  _scrollPositionTweener = Tweens::Value<float>(this, CameraX(), target, GlideSeconds,
                                                [this](float x) {
                                                  if (CanScroll()) SetCameraX(x);
                                                })
                               .Ease(Ease::OutQuad)
                               .OnKill(this, [this] { _gliding = false; });
}

void MenuPannedScroll::StopGlide() {
  // The test keeps a touch from cutting short a `ScrollToPosition` pan, which runs in the same
  // tweener.
  if (_gliding) _scrollPositionTweener.Kill();
}

void MenuPannedScroll::SetCameraX(float x) {
  if (!_camera) return;
  Vec3 position = _camera->Position();
  position.x = std::clamp(x, _currentBounds.minXY.x, _currentBounds.maxXY.x);
  _camera->SetPosition(position);
}

// An arrow at a side of the screen: held, it pans the room that way. It shrinks a little while
// pressed, and tells the scene so that it sounds. It is dead while an element is in the child's
// hand, while the element panel is dragged or while the room cannot be panned.
class MenuScrollButton : public Component, public PointerDownHandler, public PointerUpHandler {
 public:
  Event<> Pressed;

 private:
  void OnFirstFrame() override {
    // The resting size, from which both press and release are worked out, so quick repeated
    // presses do not shrink the arrow further and further.
    _initialScale = Object().LocalScale();
    Signals::Get<EnableScrollMenuDragSignal>().AddListener(
        this, &MenuScrollButton::ToggleButtonOnScrollMenuEnabled);
  }
  void OnDestroy() override {
    _scale.Kill();
    Signals::Get<EnableScrollMenuDragSignal>().RemoveListener(
        this, &MenuScrollButton::ToggleButtonOnScrollMenuEnabled);
  }
  void ToggleButtonOnScrollMenuEnabled(bool isScrollMenuEnabled) {
    _isTouchable = !isScrollMenuEnabled;
  }
  // A button switched off while pressed may get no pointer up, and would go on panning when
  // switched on again.
  void OnDisable() override { _held = false; }

  bool IsTouchable() const {
    // With no `SelectedElementMaker` in the scene, nothing counts as being in hand.
    bool inHand = SelectedElementMaker::Instance &&
                  SelectedElementMaker::Instance->State() != SelectedElementState::End;
    return _isTouchable && !inHand && MenuPannedScroll::Instance &&
           MenuPannedScroll::Instance->CanScroll();
  }
  void OnPointerDown(PointerEvent&) override {
    if (!IsTouchable()) return;
    _held = true;
    ScaleTo(_initialScale * _pressedScaleMultiplier);
    Pressed();
  }
  // Release is handled even when the arrow has gone dead meanwhile, so it still returns to its
  // size.
  void OnPointerUp(PointerEvent&) override {
    _held = false;
    ScaleTo(_initialScale);
  }
  void OnFrame() override {
    // Checked anew each frame: a hold pauses while the arrow is dead and resumes without a new
    // press.
    if (_held && IsTouchable()) MenuPannedScroll::Instance->TouchButton(_isRightDirection);
  }
  void ScaleTo(Vec3 scale) {
    _scale.Kill();
    _scale = Tweens::Scale(&Object(), scale, _duration).Ease(Ease::InOutSine);
  }

  bool _isRightDirection = true;
  float _pressedScaleMultiplier = 0.8f;
  float _duration = 1;
  Vec3 _initialScale{1};
  bool _held = false;
  bool _isTouchable = true;
  Tween _scale;

  ENGINE_COMPONENT(MenuScrollButton, Component,
                   Fields(_isRightDirection, _pressedScaleMultiplier, (_duration, AtLeast(0)),
                          Pressed));
};

}  // namespace Spellnook
