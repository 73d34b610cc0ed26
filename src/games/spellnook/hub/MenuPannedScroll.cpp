#include "engine/physics/touch/Gestures.h"
#include "engine/tween/Tweens.h"
#include "games/spellnook/common/GameDataPrefs.h"
#include "games/spellnook/common/SpellnookMainCamera.h"
#include "games/spellnook/common/SpellnookScenesManager.h"

namespace Spellnook {

// The camera's x limits of the hub, of which only x is used.
struct ViewBounds {
  Vec2 minXY{-5, -5};
  Vec2 maxXY{5, 5};

  ENGINE_RECORD(ViewBounds, Fields(minXY, maxXY));
};

// The sideways pan of the hall, which is wider than any screen: a drag of the room carries the
// camera with the finger, within limits that widen from those of a 4:3 screen to those of a 7:3
// one. On the first visit ever the camera starts at the room's right end and pans to x 0.
class MenuPannedScroll : public Component {
 public:
  static inline Ref<MenuPannedScroll> Instance;

  void EnablePannedScroll() { _canScroll = true; }
  void DisablePannedScroll() { _canScroll = false; }
  // The pan's place from 0 (left end) to 1 (right end).
  float NormalizedPosition() const {
    return InverseLerp(_currentBounds.minXY.x, _currentBounds.maxXY.x, CameraX());
  }
  // Tweens the camera to the target's x, held within the room.
  void ScrollToPosition(Vec3 target, float duration, Callback<> onComplete = {});

  Event<> StartScenePanned;

 private:
  static constexpr float NarrowAspect = 4.f / 3.f, WideAspect = 7.f / 3.f;

  void OnCreate() override { Instance = this; }
  void OnFirstFrame() override;
  void OnDestroy() override;
  void SetCameraBounds();
  void InitializeScroll();
  void OnDrag(Gesture& gesture);
  float CameraX() const { return _camera ? _camera->Position().x : 0; }
  void SetCameraX(float x);

  float _startSceneScrollDuration = 3;
  ViewBounds _minBounds, _maxBounds;
  ViewBounds _currentBounds;
  Ref<SceneObject> _camera;
  bool _canScroll = true;
  bool _holdsInput = false;
  Tween _scrollPositionTweener;

  ENGINE_COMPONENT(MenuPannedScroll, Component,
                   Fields(_startSceneScrollDuration, _minBounds, _maxBounds, StartScenePanned),
                   Operations(EnablePannedScroll, DisablePannedScroll));
};

void MenuPannedScroll::OnFirstFrame() {
  _camera = &SpellnookMainCamera::Instance->camera().Object();
  Gestures::On(GestureType::Drag).Add(this, &MenuPannedScroll::OnDrag);
  SetCameraBounds();
  InitializeScroll();
}

void MenuPannedScroll::OnDestroy() {
  Gestures::On(GestureType::Drag).Remove(this, &MenuPannedScroll::OnDrag);
  _scrollPositionTweener.Kill();
  // Leaving during the entrance must not leave the next scene deaf.
  if (std::exchange(_holdsInput, false)) Gestures::SetEnabled(true);
}

void MenuPannedScroll::SetCameraBounds() {
  float aspect = SpellnookMainCamera::Instance->camera().Aspect();
  float t = Clamp01((aspect - NarrowAspect) / (WideAspect - NarrowAspect));
  _currentBounds.minXY = {Lerp(_minBounds.minXY.x, _maxBounds.minXY.x, t), 0};
  _currentBounds.maxXY = {Lerp(_minBounds.maxXY.x, _maxBounds.maxXY.x, t), 0};
}

void MenuPannedScroll::InitializeScroll() {
  if (GameDataPrefs::HasShownStartScene()) {
    SetCameraX(CameraX());
    return;
  }
  // The first visit: from the right end to the middle, and nothing answers meanwhile.
  SetCameraX(_currentBounds.maxXY.x);
  _canScroll = false;
  _holdsInput = true;
  Gestures::SetEnabled(false);
  ScrollToPosition({0, 0, 0}, _startSceneScrollDuration,
                   {this, [this] {
                      GameDataPrefs::SetHasShownStartScene(true);
                      _holdsInput = false;
                      Gestures::SetEnabled(true);
                      _canScroll = true;
                      StartScenePanned();
                    }});
}

void MenuPannedScroll::ScrollToPosition(Vec3 target, float duration, Callback<> onComplete) {
  float x = std::clamp(target.x, _currentBounds.minXY.x, _currentBounds.maxXY.x);
  _scrollPositionTweener.Kill();
  _scrollPositionTweener =
      Tweens::Value<float>(this, CameraX(), x, duration, [this](float value) { SetCameraX(value); })
          .Ease(Ease::InOutSine)
          .OnComplete(this, [onComplete] {
            if (onComplete) onComplete();
          });
}

void MenuPannedScroll::OnDrag(Gesture& gesture) {
  // Only a drag that began on the room itself pans: not one of a door or of the hero.
  if (!_canScroll || gesture.pickedObject != &Object() || !gesture.camera) return;
  Vec3 now = gesture.WorldPoint();
  Gesture before = gesture;
  before.position -= gesture.delta;
  SetCameraX(CameraX() - (now.x - before.WorldPoint().x));
}

void MenuPannedScroll::SetCameraX(float x) {
  if (!_camera) return;
  Vec3 position = _camera->Position();
  position.x = std::clamp(x, _currentBounds.minXY.x, _currentBounds.maxXY.x);
  _camera->SetPosition(position);
}

}  // namespace Spellnook
