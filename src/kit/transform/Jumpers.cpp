/*
 * Starts jump tweens whose count and easing come from the shared jump data.
 */
#include "kit/transform/Jumpers.h"

namespace VezodOdod::CoreFramework {

void BaseJumper::JumpTo(Vec3 end, bool local, float power, float duration) {
  auto jump = local ? Tweens::LocalJump : Tweens::Jump;
  _jumpTween.Start(jump(Object(), end, power, _jumpData->GetJumpCount(), duration)
                       .Ease(_jumpData->GetEaseType())
                       .OnComplete(this, [this] { _jumpCompleted(); }));
}

void Jumper::SetPosition(Vec2 end) {
  _endPosition = end;
  // With the default data, a jump from (0, 0) to (4, 3) covers 5 of the reference 10, giving power
  // 2.5 and duration 0.5. Both are stored for repeats.
  _power = _jumpData->GetPower(Object().Position(), end);
  _duration = _jumpData->GetDuration(Object().Position(), end);
  Jump();
}

void SimpleJump::Jump() {
  EndJump();
  _jumpBegan();
  JumpTo(Object().Position(), false, _jumpData->Power(), _jumpData->Duration());
}

}  // namespace VezodOdod::CoreFramework
