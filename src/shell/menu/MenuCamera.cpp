/*
 * Animates the camera's orthographic size in answer to the two zoom signals, where a smaller size
 * means a closer view. The senders' callbacks tell them when a zoom ends, which lets the menu load
 * a scene or give input back at the right moment. The component listens only while enabled.
 */
#include "engine/render/view/Camera.h"
#include "shell/menu/MenuSignals.h"

// Dives into the current platform on the way to a game, and draws back from it on the way home.
class MenuCamera : public Component {
 public:
  void ZoomIn(const Callback<>& onComplete) {
    // With the defaults `onComplete` comes after 0.5 s of delay and 0.5 s of movement, 1 s in all.
    Zoom(_zoomInSize).Delay(_zoomInDelay).Ease(Ease::InSine).OnComplete(onComplete);
  }

  void ZoomOut(const Callback<>& onStarted, const Callback<>& onComplete) {
    onStarted();
    // Set at once, so that the picture is already close during the delay, and the tween has a
    // distance to cover from 3 to 5.
    _camera->SetOrthographicSize(_zoomInSize);
    Zoom(_zoomOutSize).Delay(_zoomOutDelay).Ease(Ease::OutSine).OnComplete(onComplete);
  }

 private:
  void OnEnable() override {
    Signals::Get<MenuCameraZoomInSignal>().AddListener(this, &MenuCamera::ZoomIn);
    Signals::Get<MenuCameraZoomOutSignal>().AddListener(this, &MenuCamera::ZoomOut);
  }

  void OnDisable() override {
    Signals::Get<MenuCameraZoomInSignal>().RemoveListenersOf(this);
    Signals::Get<MenuCameraZoomOutSignal>().RemoveListenersOf(this);
  }

  Tween Zoom(float size) {
    return Tweens::To(_camera, &Camera::OrthographicSize, &Camera::SetOrthographicSize, size,
                      _zoomDuration);
  }

  Ref<Camera> _camera;
  float _zoomDuration = 0.5f;
  float _zoomInSize = 3, _zoomInDelay = 0.5f;
  float _zoomOutSize = 5, _zoomOutDelay = 0.25f;

  ENGINE_COMPONENT(MenuCamera, Component,
                   Fields(_camera, (_zoomDuration, AtLeast(0)), _zoomInSize,
                          (_zoomInDelay, AtLeast(0)), _zoomOutSize, (_zoomOutDelay, AtLeast(0))));
};
