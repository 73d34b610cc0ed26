// Movements that run from `Begin` until they complete or are ended.
#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/render/Renderer.h"
#include "kit/transform/Motion.h"

namespace VezodOdod::CoreFramework::inline TransformModule::inline PositionDisplacement {

struct IMover : IMovementBehaviour {
  // Starts the sequence of moves.
  virtual Tween Move() = 0;
};

// Through the data's local points.
class Mover : public IMover {
 public:
  Mover(Config<SequenceData> data, Ref<SceneObject> transform, Callback<> onMoved)
      : _sequenceData(std::move(data)), _selfTransform(transform), _onMoved(std::move(onMoved)) {}

  void Begin() override { _moveSequence.Start(Move().OnComplete(_onMoved)); }
  void End() override { _moveSequence.Kill(); }
  Tween Move() override;

 protected:
  Config<SequenceData> _sequenceData;
  Ref<SceneObject> _selfTransform;

 private:
  Callback<> _onMoved;
  TweenSlot _moveSequence;
};

// The points are offsets, whatever the data says.
class OffsetMover : public Mover {
 public:
  using Mover::Mover;
  Tween Move() override;
};

// The points are anchored positions, and never offsets.
class RectMover : public Mover {
 public:
  using Mover::Mover;
  Tween Move() override;
};

class BaseSequencedMover : public TransformComponent,
                           public IMovementBehaviour,
                           public IResettableBehaviour {
 public:
  void Begin() override { GetMover().Begin(); }
  void End() override { GetMover().End(); }
  void ResetToDefault() override;

 protected:
  template <class T>
  std::unique_ptr<Mover> Make() {
    return std::make_unique<T>(_sequenceData, Self(), Callback<>(this, [this] { _moved(); }));
  }

 private:
  void OnCreate() override { GetMover(); }
  // An event of an earlier object may begin the move before this is created.
  Mover& GetMover();

  virtual std::unique_ptr<Mover> MakeMover() = 0;
  virtual Vec3 Place() const { return Self()->LocalPosition(); }
  virtual void SetPlace(Vec3 place) { Self()->SetLocalPosition(place); }

  Config<SequenceData> _sequenceData;
  Event<> _moved;
  std::unique_ptr<Mover> _mover;
  Vec3 _initialPosition;

  ENGINE_COMPONENT(BaseSequencedMover, TransformComponent, Fields(_sequenceData, _moved),
                   Operations(Begin, End, ResetToDefault));
};

class SequencedMover : public BaseSequencedMover {
  std::unique_ptr<Mover> MakeMover() override { return Make<Mover>(); }

  ENGINE_COMPONENT(SequencedMover, BaseSequencedMover);
};

class SequencedOffsetMover : public BaseSequencedMover {
  std::unique_ptr<Mover> MakeMover() override { return Make<OffsetMover>(); }

  ENGINE_COMPONENT(SequencedOffsetMover, BaseSequencedMover);
};

class SequencedRectMover : public BaseSequencedMover {
  std::unique_ptr<Mover> MakeMover() override { return Make<RectMover>(); }
  Vec3 Place() const override { return {RectTransform::Of(*Self()).AnchoredPosition(), 0}; }
  void SetPlace(Vec3 place) override { RectTransform::Of(*Self()).SetAnchoredPosition(place); }

  ENGINE_COMPONENT(SequencedRectMover, BaseSequencedMover);
};

// A change of speed holds for all who share the asset, until it is loaded again.
class MovementData : public ConfigAsset {
 public:
  Vec2 Direction() const { return _direction; }
  float Speed() const { return _currentSpeed.value_or(_speed); }
  float DefaultSpeed() const { return _speed; }
  void ChangeSpeed(float speed) { _currentSpeed = speed; }

 private:
  Vec2 _direction{1, 0};
  float _speed = 5;
  std::optional<float> _currentSpeed;

  ENGINE_TYPE(MovementData, ConfigAsset, Fields(_direction, _speed));
};

// Its speed is the seconds that one shift by its direction takes.
class TextureMovementData : public MovementData {
 public:
  const std::string& TextureName() const { return _mainTextureName; }
  Ease GetEase() const { return _ease; }
  int Loops() const { return _loops; }

 private:
  std::string _mainTextureName = "_MainTex";
  Ease _ease = Ease::Linear;
  int _loops = Forever;

  ENGINE_TYPE(TextureMovementData, MovementData, Fields(_mainTextureName, _ease, _loops));
};

class RepeatPositionData : public ConfigAsset {
 public:
  // An axis with 0 is never wrapped.
  Vec2 MaxAxisDistance() const { return _maxAxisDistance; }
  bool IsLocalPosition() const { return _isLocalPosition; }
  void SetAbsolute() { _maxAxisDistance = abs(_maxAxisDistance); }

 private:
  Vec2 _maxAxisDistance;
  bool _isLocalPosition = false;

  ENGINE_TYPE(RepeatPositionData, ConfigAsset, Fields(_maxAxisDistance, _isLocalPosition));
};

// Takes a step at once and then at the end of every frame, active or not.
class SteppingMover : public Component, public IMovementBehaviour {
 public:
  void Begin() override { Run(_cancellationToken.Renew()); }
  void End() override { _cancellationToken.Cancel(); }

 private:
  void OnDestroy() override { End(); }
  Task<> Run(CancellationToken token);
  virtual void Step() = 0;

  CancellationSource _cancellationToken;

  ENGINE_COMPONENT(SteppingMover, Component, Operations(Begin, End));
};

// Along the object's own axes.
class DirectionMover : public SteppingMover {
  void Step() override;

  Config<MovementData> _movementData;

  ENGINE_COMPONENT(DirectionMover, SteppingMover, Fields(_movementData));
};

// Brings an object that has gone too far from the origin back in on the other side.
class ObjectPositionRepeater : public SteppingMover {
  void Step() override;

  // Its own object by default.
  Ref<SceneObject> _transform;
  Config<RepeatPositionData> _repeatPositionData;
  Event<> _onReplacedEvent;

  ENGINE_COMPONENT(ObjectPositionRepeater, SteppingMover,
                   Fields(_transform, _repeatPositionData, _onReplacedEvent));
};

// Scrolls the texture of the renderer beside it.
class TextureMover : public Component, public IMovementBehaviour {
 public:
  void Begin() override;
  void End() override { _moveTween.Kill(); }

 private:
  Config<TextureMovementData> _movementData;
  TweenSlot _moveTween;

  ENGINE_COMPONENT(TextureMover, Component, Fields(_movementData), Operations(Begin, End));
};

}  // namespace VezodOdod::CoreFramework::inline TransformModule::inline PositionDisplacement
