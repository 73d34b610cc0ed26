// The hint finger's loop, shared by the games whose hints show a child where to take something:
// it fades in at a point, presses, moves to the goal, lets go, waits and fades out, again and
// again, until it is hidden.
#pragma once

#include "engine/animation/Animator.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "kit/Config.h"

namespace VezodOdod::CoreFramework::inline TutorialModule {

// The timing and look of one round, kept in an asset so that games can tune them without code. The
// delay and the two durations are held at 0 or more.
class DressingTutorialVisualizationData : public ConfigAsset {
 public:
  float StartDelay() const { return _startDelay; }
  Vec3 StartOffset() const { return _startOffset; }
  Color ShowColor() const { return _showColor; }
  float ShowInterval() const { return _showInterval; }
  Color HideColor() const { return _hideColor; }
  float HideInterval() const { return _hideInterval; }
  Ease MoveEase() const { return _moveEase; }
  float MoveDuration() const { return _moveDuration; }
  float FadeDuration() const { return _fadeDuration; }
  const std::string& TriggerDown() const { return _triggerDown; }
  const std::string& TriggerUp() const { return _triggerUp; }

 private:
  float _startDelay = 0.5f;
  // Added to the point where the finger appears: a start at (2, 3, 0) puts it at (2, 2, 0).
  Vec3 _startOffset{0, -1, 0};
  Color _showColor = Color::White;
  float _showInterval = 0.5f;
  Color _hideColor = Color::Clear;
  float _hideInterval = 1.5f;
  Ease _moveEase = Ease::OutSine;
  float _moveDuration = 0.5f;
  float _fadeDuration = 0.3f;
  std::string _triggerDown = "down";
  std::string _triggerUp = "up";

  ENGINE_TYPE(DressingTutorialVisualizationData, ConfigAsset,
              Fields((_startDelay, AtLeast(0)), _startOffset, _showColor, _showInterval, _hideColor,
                     _hideInterval, _moveEase, (_moveDuration, AtLeast(0)),
                     (_fadeDuration, AtLeast(0)), _triggerDown, _triggerUp));
};

// One round: 0.3 s fade in, 0.5 s pause, 0.5 s move, 1.5 s pause, 0.3 s fade out, again and again.
class DressingTutorialVisualization : public Component {
 public:
  static constexpr int InfiniteTweenLoopCount = -1;

  void ShowFinger(Ref<SceneObject> pointTransform) {
    // Start and goal are the same here, so the finger presses and lets go on the spot. The move
    // still takes its full duration, which keeps the rhythm of the round.
    Object().SetPosition(pointTransform->Position() + _data->StartOffset());
    VisualizeFinger(pointTransform->Position() + _data->StartOffset());
  }

  void ShowFingerFromStart(Ref<SceneObject> startTransform, Ref<SceneObject> endTransform) {
    // Must come before the sequence is built: the move is given only its goal, so it sets out from
    // where the object stands.
    Object().SetPosition(startTransform->Position() + _data->StartOffset());
    // The goal gets no offset, unlike the start: the finger ends exactly on the end object.
    VisualizeFinger(endTransform->Position());
  }

  void VisualizeFinger(Vec3 position) {
    // Clears the pose that an interrupted round may have left, so that the new one starts from
    // rest.
    ResetAnimator();
    // The old loop has no end of its own, and would go on pulling the same object and sprite.
    _fingerMovementTween.Kill();
    const DressingTutorialVisualizationData& data = *_data;
    // Copies, because the callbacks run in every round, long after this method has returned.
    std::string down = data.TriggerDown(), up = data.TriggerUp();
    // With the default data, counted from the start of a round: "down" at 0 s, fully shown at 0.3,
    // move from 0.8 to 1.3, "up" at 1.3, fade out from 2.8 to 3.1.
    _fingerMovementTween =
        Tweens::Sequence()
            .AppendCall(this, [this, down] { _fingerAnimator->SetTrigger(down); })
            .Append(Tweens::Tint(_fingerSprite, data.ShowColor(), data.FadeDuration()))
            .AppendInterval(data.ShowInterval())
            .Append(Tweens::Move(&Object(), position, data.MoveDuration()).Ease(data.MoveEase()))
            .AppendCall(this, [this, up] { _fingerAnimator->SetTrigger(up); })
            .AppendInterval(data.HideInterval())
            .Append(Tweens::Tint(_fingerSprite, data.HideColor(), data.FadeDuration()))
            .Delay(data.StartDelay())
            .Loops(InfiniteTweenLoopCount);
  }

  void HideFinger() {
    // The loop has to stop first, or its own tints and moves would disturb the fade.
    _fingerMovementTween.Kill();
    // The animator is reset only when the fade is over, so that the pose does not jump while the
    // finger can still be seen.
    Tweens::Tint(_fingerSprite, _data->HideColor(), _data->FadeDuration())
        .OnComplete(this, &DressingTutorialVisualization::ResetAnimator);
  }

  // Follows the loop, not the sprite: it turns false as soon as the finger is told to hide, while
  // the fade is still running.
  bool IsShowing() const { return _fingerMovementTween.IsActive(); }

 private:
  void OnDestroy() override { _fingerMovementTween.Kill(); }
  void ResetAnimator() {
    if (_fingerAnimator) _fingerAnimator->Rebind();
  }

  Ref<SpriteRenderer> _fingerSprite;
  Ref<Animator> _fingerAnimator;
  Config<DressingTutorialVisualizationData> _data;
  Tween _fingerMovementTween;

  ENGINE_COMPONENT(DressingTutorialVisualization, Component,
                   Fields(_fingerSprite, _fingerAnimator, _data), Operations(HideFinger));
};

}  // namespace VezodOdod::CoreFramework::inline TutorialModule
