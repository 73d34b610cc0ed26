#include "engine/canvas/graphics/Image.h"
#include "ui/screens/BaseScreen.h"

namespace VelmoCore::UI {

// A row of pulsing dots, shown over everything while the app waits.
class ProcessingScreen : public BaseScreen {
  static constexpr float SecondsBetweenDots = 1 / 3.f;

  void OnShow() override { Object().SetActive(true); }

  void OnEnable() override {
    float delay = 0;
    auto pulse = [&](const Tween& tween) {
      _pulses.push_back(
          tween.Delay(delay).Loops(Forever, LoopType::BackAndForth).Ease(Ease::InOutSine));
    };
    for (const Ref<UiImage>& dot : _dots) {
      dot->Object().SetLocalScale(_initialScaleFactor);
      dot->SetColor(_downScaleColor);
      pulse(Tweens::Scale(dot->Object(), _targetScale, _duration));
      pulse(Tweens::Fade(dot, _upScaleColorAlpha, _duration));
      delay += SecondsBetweenDots;
    }
  }

  void OnDisable() override {
    for (const Tween& pulse : std::exchange(_pulses, {})) pulse.Kill();
  }

  std::vector<Ref<UiImage>> _dots;
  Color _downScaleColor{1, 1, 1, 0.3f};
  Vec3 _targetScale{1.3f, 1.3f, 1}, _initialScaleFactor{0.4f, 0.4f, 1};
  float _upScaleColorAlpha = 0.7f;
  // Of half a pulse.
  float _duration = 0.5f;
  std::vector<Tween> _pulses;

  ENGINE_COMPONENT(ProcessingScreen, BaseScreen,
                   Fields(_dots, _downScaleColor, _targetScale, _initialScaleFactor,
                          _upScaleColorAlpha, (_duration, AtLeast(0))));
};

}  // namespace VelmoCore::UI
