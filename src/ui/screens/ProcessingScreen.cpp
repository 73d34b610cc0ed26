/*
 * Animates the dots while the object is enabled. Enabling starts the tweens and keeps them in
 * `_pulses`; disabling kills them, which is needed because they loop for ever.
 */
#include "engine/canvas/graphics/Image.h"
#include "ui/screens/BaseScreen.h"
#include "ui/screens/PulsingDots.h"

namespace VelmoCore::UI {

// A row of pulsing dots, shown over everything while the app waits.
class ProcessingScreen : public BaseScreen {
  void OnShow() override { Object().SetActive(true); }

  void OnEnable() override {
    // The values follow the field order of `DotsPulse`. The two scales have the same type, so
    // swapping them would still compile.
    _pulses = PulseDots(
        _dots, {_downScaleColor, _targetScale, _initialScaleFactor, _upScaleColorAlpha, _duration});
  }

  void OnDisable() override {
    // With these defaults a dot goes from alpha 0.3 to 0.7 and back in one second. The list is
    // emptied here, so the next enabling starts afresh.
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
