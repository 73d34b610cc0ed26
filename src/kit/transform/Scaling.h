// Bouncing, zooming and turning. A new run kills the one under way, whose event is then not raised.
#pragma once

#include "engine/render/view/Camera.h"
#include "kit/transform/Motion.h"

namespace VezodOdod::CoreFramework::inline TransformModule {

inline namespace Scaling {

struct IScalingBehaviour {
  virtual ~IScalingBehaviour() = default;
  virtual void SetScale() = 0;
};

struct ISmoothScalingBehaviour : IScalingBehaviour {
  virtual void EndScaling() = 0;
};

class ScaleData : public DurationData {
 public:
  const std::vector<Vec2>& Scales() const { return _scales; }
  Ease EaseType() const { return _easeType; }
  LoopType GetLoopType() const { return loopType; }
  int LoopCount() const { return _loopCount; }
  bool IsRelative() const { return _isRelative; }

 private:
  std::vector<Vec2> _scales;
  Ease _easeType = Ease::Linear;
  LoopType loopType = LoopType::Restart;
  // `Forever`, -1, loops until it is stopped.
  int _loopCount = 1;
  bool _isRelative = false;

  ENGINE_TYPE(ScaleData, DurationData,
              Fields(_scales, _easeType, loopType, (_loopCount, AtLeast(Forever)), _isRelative));
};

// Goes through the data's scales, and writes a z scale of 0.
class BounceScaler : public TransformComponent,
                     public ISmoothScalingBehaviour,
                     public IResettableBehaviour {
 public:
  void SetScale() override;
  void EndScaling() override { _scaleSequence.Kill(); }
  void ResetToDefault() override;

 private:
  void OnCreate() override { _initScale = Self()->LocalScale(); }

  Config<ScaleData> _scaleData;
  Event<> _onScaleComplete;
  TweenSlot _scaleSequence;
  Vec2 _initScale{1};

  ENGINE_COMPONENT(BounceScaler, TransformComponent, Fields(_scaleData, _onScaleComplete),
                   Operations(SetScale, EndScaling, ResetToDefault));
};

// Base of those that resize the main camera, which must come before them in the scene.
template <class Interface>
class CameraSizer : public Component, public Interface, public IResettableBehaviour {
 public:
  void ResetToDefault() override { _camera->SetOrthographicSize(_initSize); }

 protected:
  Ref<Camera> _camera;
  float _targetSize = 0;

 private:
  void OnCreate() override {
    _camera = Camera::Main();
    _initSize = _camera->OrthographicSize();
  }

  float _initSize = 0;
};

class CameraSizeSetter : public CameraSizer<IScalingBehaviour> {
 public:
  void SetScale() override { _camera->SetOrthographicSize(_targetSize); }

 private:
  ENGINE_COMPONENT(CameraSizeSetter, Component, Fields(_targetSize),
                   Operations(SetScale, ResetToDefault));
};

class CameraSizeScaler : public CameraSizer<ISmoothScalingBehaviour> {
 public:
  void SetScale() override;
  void EndScaling() override { _scaleTween.Kill(); }
  void ResetToDefault() override;

 private:
  float _duration = 1;
  Event<> _scaleCompleted;
  TweenSlot _scaleTween;

  ENGINE_COMPONENT(CameraSizeScaler, Component,
                   Fields(_targetSize, (_duration, AtLeast(0)), _scaleCompleted),
                   Operations(SetScale, EndScaling, ResetToDefault));
};

class ScaleSetter : public Component {
 public:
  void SetScale(Ref<SceneObject> target) { target->SetLocalScale(_scale); }

 private:
  Vec3 _scale{1};

  ENGINE_COMPONENT(ScaleSetter, Component, Fields(_scale), Operations(SetScale));
};

}  // namespace Scaling

inline namespace Rotations {

// Turns the short way through the data's points, which are local angles and never offsets.
class SequencedRotator : public TransformComponent, public IResettableBehaviour {
 public:
  void BeginRotate();
  void EndRotate() { _rotateSequence.Kill(); }
  void ResetToDefault() override;

 private:
  void OnCreate() override { _initialRotate = Self()->LocalAngles(); }

  Config<SequenceData> _sequenceData;
  Event<> _rotated;
  TweenSlot _rotateSequence;
  Vec3 _initialRotate;

  ENGINE_COMPONENT(SequencedRotator, TransformComponent, Fields(_sequenceData, _rotated),
                   Operations(BeginRotate, EndRotate, ResetToDefault));
};

}  // namespace Rotations
}  // namespace VezodOdod::CoreFramework::inline TransformModule
