#include "games/jumblo/drag/TutorialDrag.h"

namespace Jumblo {
namespace {

constexpr float WaitSeconds = 2, FadeSeconds = 0.3f;
constexpr float ReachSeconds = 0.5f, PressSeconds = 0.5f, DragSeconds = 1.5f;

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

Task<> TutorialDrag::ShowDrag(Vec3 from, Vec3 to) {
  finger->SetPosition({Vec2(from) + beginOffset, 0});
  fingerSprite->SetAlpha(0);
  co_await Tweens::Fade(fingerSprite, 1, FadeSeconds);
  co_await Tweens::Move(finger, from, ReachSeconds).Ease(Ease::OutSine);
  fingerAnimator->SetTrigger("down");
  co_await Tweens::Move(finger, to, DragSeconds).Delay(PressSeconds).Ease(Ease::OutSine);
  fingerAnimator->SetTrigger("up");
  co_await Tweens::Fade(fingerSprite, 0, FadeSeconds);
}

}  // namespace Jumblo
