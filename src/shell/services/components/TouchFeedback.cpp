// Components that answer a finger.
#include "engine/canvas/graphics/Image.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/pointers/PointerEvent.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "ui/screens/ScreenController.h"

// A drag leaves a trail and a short tap bursts, unless a popup is open.
class PointerParticle : public Component {
  void OnFrame() override {
    if (Input::TouchCount() == 0) return;
    Touch touch = Input::Touches().front();
    if (_screenController && _screenController->GetActiveScreensCount() > 0) {
      // A popup that opens under a finger must not leave its trail running.
      return followParticle->Stop();
    }

    Vec3 point(Vec2(targetCamera->ScreenToPlane(touch.position)), 0);
    if (touch.phase == TouchPhase::Began) {
      _timeUpMouse = 0;
      Object().SetPosition(point);
      followParticle->Play();
    } else if (touch.IsOver()) {
      if (touch.phase == TouchPhase::Ended && _timeUpMouse <= LongestTap) pressParticle->Play();
      followParticle->Stop();
    }
    _timeUpMouse += Time::Delta();
    Object().SetPosition(Lerp(Object().Position(), point, _speed * Time::Delta()));
  }

  static constexpr float LongestTap = 0.1f;

  Ref<Camera> targetCamera;
  Ref<ParticleSystem> followParticle, pressParticle;
  Ref<VelmoCore::UI::ScreenController> _screenController;
  float _speed = 50;
  // How long the finger has been down.
  float _timeUpMouse = 0;

  ENGINE_COMPONENT(PointerParticle, Component,
                   Fields(targetCamera, followParticle, pressParticle, _screenController, _speed));
};

namespace {

void FadeOverlay(const auto& overlay, float alpha) {
  constexpr float FadeSeconds = 0.05f;
  if (overlay) Tweens::Fade(overlay, alpha, FadeSeconds);
}

}  // namespace

// Lights up an image over a button while that is pressed.
class ButtonFader : public Component, public PointerDownHandler, public PointerUpHandler {
  void OnPointerDown(PointerEvent&) override { FadeOverlay(downloadAdditive, PressedAlpha); }
  void OnPointerUp(PointerEvent&) override { FadeOverlay(downloadAdditive, 0); }

  static constexpr float PressedAlpha = 0.31f;

  Ref<UiImage> downloadAdditive;

  ENGINE_COMPONENT(ButtonFader, Component, Fields(downloadAdditive));
};

namespace Common {

class ItemClickHandler : public Component, public PointerClickHandler {
  void OnPointerClick(PointerEvent&) override {
    if (!_blocker) ItemClicked();
  }
  void SetBlocker(bool value) { _blocker = value; }

  Event<> ItemClicked;
  bool _blocker = false;

  ENGINE_COMPONENT(ItemClickHandler, Component, Fields(ItemClicked, _blocker),
                   Operations(SetBlocker));
};

}  // namespace Common
