#include "engine/Engine.h"

namespace Jumblo {

// Turns a wheel of clouds by 40 degrees and starts over, so a wheel that repeats every 40 degrees
// seems to turn for ever.
class RadialMoveCloud : public Component {
  void OnFirstFrame() override {
    StartRotate(GetRemainingRotateAngle() / TargetRotateAngle * GetRotateDuration());
  }

  void StartRotate(float duration) {
    _moveTween = Tweens::LocalRotate(Object(), {0, 0, TargetRotateAngle}, duration)
                     .Ease(Ease::Linear)
                     .OnComplete(this, &RadialMoveCloud::ResetAngleAndRestart);
  }

  void ResetAngleAndRestart() {
    _moveTween.Kill();
    Object().SetLocalAngles({});
    StartRotate(GetRotateDuration());
  }

  float GetRemainingRotateAngle() {
    if (!AngleIsInRightRange(Object().LocalAngles().z)) Object().SetLocalAngles({});
    return TargetRotateAngle - Object().LocalAngles().z;
  }

  float GetRotateDuration() const { return DefaultRotateDuration / speed; }
  static bool AngleIsInRightRange(float angle) { return 0 <= angle && angle <= TargetRotateAngle; }

  static constexpr float DefaultRotateDuration = 120, TargetRotateAngle = 40;

  float speed = 1;
  Tween _moveTween;

  ENGINE_COMPONENT(RadialMoveCloud, Component, Fields(speed));
};

}  // namespace Jumblo
