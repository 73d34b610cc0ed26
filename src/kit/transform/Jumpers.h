#pragma once

#include "kit/transform/Motion.h"

namespace VezodOdod::CoreFramework::inline TransformModule::inline PositionDisplacement {

// Height and time are those of a jump of `referenceDistance`, and grow with the distance.
class JumpData : public ConfigAsset {
 public:
  int GetJumpCount() const { return _jumpCount; }
  Ease GetEaseType() const { return _easeType; }
  float Power() const { return _power; }
  float Duration() const { return _duration; }

  float GetMultiplier(Vec2 start, Vec2 end) const {
    return glm::distance(start, end) / _referenceDistance;
  }
  // A jump that goes only a little sideways is flat.
  float GetPower(Vec2 start, Vec2 end) const {
    return std::abs(start.x - end.x) < _minDistanceToPower ? 0 : _power * GetMultiplier(start, end);
  }
  float GetDuration(Vec2 start, Vec2 end) const { return _duration * GetMultiplier(start, end); }

 private:
  int _jumpCount = 1;
  float _referenceDistance = 10, _minDistanceToPower = 3, _power = 5, _duration = 1;
  Ease _easeType = Ease::Linear;

  ENGINE_TYPE(JumpData, ConfigAsset,
              Fields((_jumpCount, AtLeast(0)), _referenceDistance, _minDistanceToPower, _power,
                     (_duration, AtLeast(0)), _easeType));
};

class BaseJumper : public Component, public IJumper {
 public:
  void EndJump() { _jumpTween.Kill(); }

 protected:
  void JumpTo(Vec3 end, bool local, float power, float duration);

  Config<JumpData> _jumpData;

 private:
  Event<> _jumpCompleted;
  TweenSlot _jumpTween;

  ENGINE_COMPONENT(BaseJumper, Component, Fields(_jumpData, _jumpCompleted),
                   Operations(Jump, EndJump));
};

// Jumps to the point that it is given; `Jump` does the last jump again.
class Jumper : public BaseJumper, public IPositionSetter {
 public:
  void SetPosition(Vec2 end) override;
  void Jump() override { JumpTo({_endPosition, 0}, _localJump, _power, _duration); }

 private:
  bool _localJump = false;
  Vec2 _endPosition;
  float _power = 0, _duration = 0;

  ENGINE_COMPONENT(Jumper, BaseJumper, Fields(_localJump), Operations(SetPosition));
};

// Hops where it is.
class SimpleJump : public BaseJumper {
 public:
  void Jump() override;

 private:
  Event<> _jumpBegan;

  ENGINE_COMPONENT(SimpleJump, BaseJumper, Fields(_jumpBegan));
};

}  // namespace VezodOdod::CoreFramework::inline TransformModule::inline PositionDisplacement
