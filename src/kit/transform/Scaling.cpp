/*
 * Builds the scaling, zooming and turning runs, and keeps each in a slot through which it can be
 * ended. The resets end the run before they restore the value recorded in `OnCreate`, or the tween
 * would go on writing over it.
 */
#include "kit/transform/Scaling.h"

namespace VezodOdod::CoreFramework {

void BounceScaler::SetScale() {
  const ScaleData& data = *_scaleData;
  // Capturing by reference is enough, because `ThroughPoints` calls this only before it returns.
  auto step = [&](Vec2 scale, float seconds) {
    Tween tween = Tweens::Scale(Self(), Vec3(scale, 0), seconds);
    return data.IsRelative() ? tween.Relative() : tween;
  };
  // The duration covers one loop: 3 scales in 1.5 seconds get 0.5 each, and 2 loops take 3
  // seconds.
  _scaleSequence.Start(ThroughPoints(data.Scales(), data.Duration(), step)
                           .Ease(data.EaseType())
                           .Loops(data.LoopCount(), data.GetLoopType())
                           .OnComplete(this, [this] { _onScaleComplete(); }));
}

void BounceScaler::ResetToDefault() {
  EndScaling();
  Self()->SetLocalScale({_initScale, 0});
}

void CameraSizeScaler::SetScale() {
  _scaleTween.Start(Tweens::To(_camera, &Camera::OrthographicSize, &Camera::SetOrthographicSize,
                               _targetSize, _duration)
                        .OnComplete(this, [this] { _scaleCompleted(); }));
}

void CameraSizeScaler::ResetToDefault() {
  EndScaling();
  CameraSizer::ResetToDefault();
}

void SequencedRotator::BeginRotate() {
  // Sets no ease on the single turns, so the data's ease shapes only the whole run, through
  // `Play`.
  auto step = [this](Vec3 angles, float seconds) {
    return Tweens::LocalRotate(Self(), angles, seconds);
  };
  _rotateSequence.Start(_sequenceData->Play(step).OnComplete(this, [this] { _rotated(); }));
}

void SequencedRotator::ResetToDefault() {
  EndRotate();
  Self()->SetLocalAngles(_initialRotate);
}

}  // namespace VezodOdod::CoreFramework
