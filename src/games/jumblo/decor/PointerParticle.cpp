/*
 * Follows the first touch frame by frame: its start clears and starts the trail, its end stops the
 * glitter and decides from the time added up whether it was a tap.
 */
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/renderers/TrailRenderer.h"
#include "engine/render/view/Camera.h"

namespace Jumblo {

// Glitter behind the first finger, and a burst where it taps.
class PointerParticle : public Component {
  void OnFrame() override {
    if (Input::TouchCount() == 0) return;
    const Touch& touch = Input::Touches().front();
    // Moves before `Begin` clears the trail, or a streak would join the last touch's place to the
    // new one.
    Object().SetPosition(Camera::Main()->ScreenToPlane(touch.position));
    if (touch.phase == TouchPhase::Began) Begin();
    _timeUpMouse += Time::Delta();
    // A touch that is over in any other way than `Ended` gets no burst, however short it was.
    if (touch.IsOver()) End(touch.phase == TouchPhase::Ended && _timeUpMouse <= LongestTap);
  }

  void Begin() {
    trailRenderer->Clear();
    trailRenderer->SetEmitting(true);
    followParticle->Play();
  }

  void End(bool wasTap) {
    if (wasTap) pressParticle->Play();
    trailRenderer->SetEmitting(false);
    followParticle->Stop();
    _timeUpMouse = 0;
  }

  static constexpr float LongestTap = 0.1f;

  Ref<ParticleSystem> followParticle, pressParticle;
  Ref<TrailRenderer> trailRenderer;
  // How long the touch has lasted.
  float _timeUpMouse = 0;

  ENGINE_COMPONENT(PointerParticle, Component,
                   Fields(followParticle, pressParticle, trailRenderer));
};

}  // namespace Jumblo
