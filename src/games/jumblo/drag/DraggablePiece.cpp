/*
 * Takes a piece from pick-up to release, with `_finger` as the one record of who holds it: set in
 * `OnBeginDrag`, emptied in `LetGo`. A shared count of held pieces switches the drop zones on and
 * off.
 */
#include "games/jumblo/drag/DraggablePiece.h"

namespace Jumblo {
namespace {

constexpr float JumpHeight = 3;
const Tweens::ShakeOptions WrongDropShake{.strength{0.5f, 0, 0}, .vibrato = 30, .randomness = 0};

void CountDrag(int change) {
  int& count = DragController::dragTouches;
  // A scene start may zero the count while a piece is held; its release must not take it below
  // zero.
  count = std::max(0, count + change);
  if (ColliderSwitcher::instance) ColliderSwitcher::instance->SwitchCollider(count > 0);
}

}  // namespace

void DraggablePiece::OnBeginDrag(PointerEvent& event) {
  if (!CanBePickedUp()) return;
  _finger = event.pointerId;
  CountDrag(+1);
  StopMotions();
  OnPickedUp();
  DragStarted();
}

void DraggablePiece::OnDrag(PointerEvent& event) {
  // An empty `_finger` equals no id, so events are ignored for a piece that was refused or has
  // been let go.
  if (_finger != event.pointerId) return;
  _follow.Kill();
  _follow = DragController::FollowTouchOffset(Object(), event.pointerId);
}

void DraggablePiece::OnEndDrag(PointerEvent& event) {
  if (_finger != event.pointerId) return;
  Vec2 finger = DragController::GetTouchWorldPosition(event.pointerId);
  // Looks for the zone before `LetGo`, which switches the zones off when this was the last piece
  // held.
  bool isRight = !event.cancelled && DragController::RaycastDetect(ZoneName(), finger);
  LetGo();
  Handle().SetEnabled(!isRight);
  isRight ? OnPasted(finger) : OnMissed(event.cancelled);
}

void DraggablePiece::OnDisable() { LetGo(); }

void DraggablePiece::LetGo() {
  StopMotions();
  // The exchange counts a release once, even when the piece is disabled in mid-drag and
  // `OnEndDrag` comes later.
  if (std::exchange(_finger, std::nullopt)) CountDrag(-1);
}

void DraggablePiece::StopMotions() {
  _follow.Kill();
  for (const Tween& motion : std::exchange(_motions, {})) motion.Kill();
}

Sequence DraggablePiece::PopIn(float scale, float seconds, Ease out, Ease back) {
  return Motion(Tweens::Sequence()
                    .Append(Tweens::Scale(Object(), Flat(scale + PopMargin), seconds).Ease(out))
                    .Append(Tweens::Scale(Object(), Flat(scale), seconds).Ease(back)));
}

Tween DraggablePiece::FlyTo(Vec3 place, PasteTweenType how) {
  return Motion(how == PasteTweenType::Jump
                    ? Tweens::Jump(Object(), place, JumpHeight, 1, TimeTween)
                    : Tweens::Move(Object(), place, TimeTween));
}

Sequence DraggablePiece::ShakeAndReturn(Vec3 home) {
  return Motion(Tweens::Sequence()
                    .Append(Tweens::Shake(Object(), TimeTween, WrongDropShake))
                    .Append(Tweens::Move(Object(), home, TimeTween).Ease(Ease::InBack)));
}

}  // namespace Jumblo
