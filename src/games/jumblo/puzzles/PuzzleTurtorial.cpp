/*
 * Runs one looping or pressing hint at a time with a single finger sprite. The tutorial steps go
 * through `Later`, which calls `HideFinger` and then holds the new step back for a delay, so
 * asking for a step replaces the one before it, whether that one is still waiting or already
 * moving. `_callFinger` holds the waiting step and `_fingerTween` the running loop. A loop goes on
 * until the next step or `HideFinger`, except that the attachment loop also ends itself.
 */
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/render/view/Camera.h"
#include "games/jumblo/puzzles/Attachments.h"

namespace Jumblo {

// The hand that shows the puzzles game: a piece onto the figure, a thing to wear onto its head, and
// then the apply and the next buttons. It shows a thing to wear only until the figure wears one,
// since the cell that it points at may be empty from then on.
class PuzzleTurtorial : public Component {
 public:
  static inline Ref<PuzzleTurtorial> instance;

  // After the delay, a pass takes 0.3 + 0.5 + 0.5 + 1.5 + 0.3 = 3.1 seconds, and then repeats.
  void TutorialLegRobot() {
    Later(StepDelay, [this] {
      Place(legPosition->Position());
      Loop(
          Tweens::Sequence()
              .AppendCall(this, [this] { fingerAnimator->SetTrigger("down"); })
              .Append(FadeIn())
              .AppendInterval(0.5f)
              .Append(
                  Tweens::Move(fingerSprite->Object(), {targetLegPos, 0}, 0.5f).Ease(Ease::OutSine))
              .AppendCall(this, [this] { fingerAnimator->SetTrigger("up"); })
              .AppendInterval(1.5f)
              .Append(FadeOut()));
    });
  }

  void TutorialAttachment() {
    Later(StepDelay, [this] {
      Place(attachmentPos->Position());
      Loop(Tweens::Sequence()
               .AppendCall(this,
                           [this] {
                             // Asked at the start of every pass, so the loop ends by itself at the
                             // first pass after something is put on.
                             if (SomethingWorn()) return HideFinger();
                             Place(attachmentPos->Position());
                             fingerAnimator->SetTrigger("down");
                           })
               .Append(FadeIn())
               .AppendInterval(0.5f)
               .AppendInterval(0.5f)
               .Append(
                   Tweens::Move(fingerSprite->Object(), {headPosition, 0}, 1).Ease(Ease::OutSine))
               .AppendCall(this, [this] { fingerAnimator->SetTrigger("up"); })
               .Append(FadeOut()));
    });
  }

  void TutorialApplyButton() { PointAt(StepDelay, applyButtonPos->Position()); }

  void TutorialNextButton() {
    // A screen canvas's world units are the screen's pixels.
    auto corners = RectTransform::Of(*nextButtonPos).WorldCorners();
    // Corners 0 and 2 lie opposite each other, so their mean is the centre: (100, 40) and (300,
    // 120) give (200, 80).
    Vec2 screen = (Vec2(corners[0]) + Vec2(corners[2])) / 2.f;
    PointAt(NextDelay, Camera::Main()->ScreenToPlane(screen));
  }

  // Both tweens are killed before the fade, since a loop left running would go on changing the
  // alpha and bring the finger back.
  void HideFinger() {
    _callFinger.Kill();
    _fingerTween.Kill();
    FadeOut();
    fingerAnimator->Rebind();
  }

 private:
  void OnCreate() override { instance = this; }

  void Later(float seconds, std::function<void()> step) {
    // The finger has 0.3 seconds to fade out, well within the shortest delay of 2 seconds, so it
    // is already invisible when the next step moves it.
    HideFinger();
    _callFinger = Tweens::DelayedCall(seconds, this, std::move(step));
  }
  static bool SomethingWorn() {
    return std::ranges::any_of(FindComponents<DragAttachments>(),
                               [](const Ref<DragAttachments>& each) { return each->IsPasted; });
  }
  void Place(Vec3 world) { fingerSprite->Object().SetPosition({Vec2(world), 0}); }
  void Loop(Sequence sequence) { _fingerTween = sequence.Loops(Forever); }
  // `world` is captured when the step is asked for, not when the delay ends, so the target should
  // be at its final place by the call.
  void PointAt(float delay, Vec3 world) {
    Later(delay, [this, world] {
      fingerAnimator->SetTrigger("press");
      Place(world);
      FadeIn();
    });
  }
  Tween FadeIn() { return Tweens::Fade(fingerSprite, 1, FadeSeconds); }
  Tween FadeOut() { return Tweens::Fade(fingerSprite, 0, FadeSeconds); }

  static constexpr float StepDelay = 2, NextDelay = 7, FadeSeconds = 0.3f;

  Ref<SpriteRenderer> fingerSprite;
  Ref<SceneObject> legPosition, attachmentPos, applyButtonPos, nextButtonPos;
  Ref<Animator> fingerAnimator;
  Vec2 targetLegPos, headPosition;
  Tween _callFinger, _fingerTween;

  ENGINE_COMPONENT(PuzzleTurtorial, Component,
                   Fields(fingerSprite, legPosition, attachmentPos, applyButtonPos, nextButtonPos,
                          fingerAnimator, targetLegPos, headPosition),
                   Operations(TutorialLegRobot, TutorialAttachment, TutorialApplyButton,
                              TutorialNextButton, HideFinger));
};

}  // namespace Jumblo
