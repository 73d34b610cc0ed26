#include "games/jumblo/drag/TutorialDrag.h"

#include "engine/render/view/Camera.h"

namespace Jumblo {
namespace {

constexpr float WaitSeconds = 2, FadeSeconds = 0.3f;
constexpr float ReachSeconds = 0.5f, PressSeconds = 0.5f, DragSeconds = 1.5f;
// World units between the hand and the screen's edge; they also hold the hand's tilt and squeeze
// while it presses, which its resting bounds do not.
constexpr float EdgeRoom = 0.15f;

Ref<DraggablePiece> FindWaitingPiece(const SceneObject& below) {
  for (const auto& piece : below.GetComponentsInChildren<DraggablePiece>()) {
    if (piece->CanBePickedUp()) return piece;
  }
  return {};
}

}  // namespace

void TutorialDrag::OnFirstFrame() {
  if (_firstTarget) PlayFingerAnimation(_firstTarget);
}

void TutorialDrag::PlayFingerAnimation(Ref<SceneObject> targetObject) {
  StopFingerTutorial();
  for (const auto& piece : targetObject->GetComponentsInChildren<DraggablePiece>(Search::All)) {
    piece->DragStarted.RemoveAllOf(this);
    piece->DragStarted.Add(this, &TutorialDrag::StopFingerTutorial);
  }
  StartRoutine(Demonstrate(targetObject));
}

void TutorialDrag::StopFingerTutorial() {
  StopRoutines();
  Tweens::Kill(finger);
  Tweens::Kill(fingerSprite);
  Tweens::Fade(fingerSprite, 0, FadeSeconds);
}

Task<> TutorialDrag::Demonstrate(Ref<SceneObject> target) {
  co_await RealSeconds(WaitSeconds);
  while (true) {
    if (end) {
      co_await ShowDrag(target->Position(), {*end, 0});
    } else if (Ref<DraggablePiece> piece = FindWaitingPiece(*target)) {
      co_await ShowDrag(piece->Object().Position(), piece->Destination());
    } else {
      co_await Seconds(FadeSeconds);
    }
  }
}

Vec3 TutorialDrag::Whole(Vec3 fingertip) const {
  Ref<Camera> camera = Camera::Main();
  if (!camera) return fingertip;
  // The hand hangs below and beside its fingertip; where that would leave the screen, the
  // fingertip moves in just as far, which keeps it on all but the edge of a piece.
  Rect view = camera->VisibleRect();
  Bounds hand = fingerSprite->WorldBounds();
  Vec2 tip = finger->Position();
  Vec2 least = view.Min() - (Vec2(hand.min) - tip) + EdgeRoom;
  Vec2 most = view.Max() - (Vec2(hand.max) - tip) - EdgeRoom;
  return {Clamp(fingertip.x, least.x, most.x), Clamp(fingertip.y, least.y, most.y), fingertip.z};
}

Task<> TutorialDrag::ShowDrag(Vec3 from, Vec3 to) {
  from = Whole(from);
  to = Whole(to);
  finger->SetPosition(Whole({Vec2(from) + beginOffset, 0}));
  fingerSprite->SetAlpha(0);
  co_await Tweens::Fade(fingerSprite, 1, FadeSeconds);
  co_await Tweens::Move(finger, from, ReachSeconds).Ease(Ease::OutSine);
  fingerAnimator->SetTrigger("down");
  co_await Tweens::Move(finger, to, DragSeconds).Delay(PressSeconds).Ease(Ease::OutSine);
  fingerAnimator->SetTrigger("up");
  co_await Tweens::Fade(fingerSprite, 0, FadeSeconds);
}

}  // namespace Jumblo
