// The hand that shows a hesitating child the next move in the crystals and potions games: it takes
// a piece to where it should go, again and again, until hidden. A new hint replaces the one
// before it, so that there is never more than one hand, and hiding always hides it.
#pragma once

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace Spellnook::Gameplay {

class FingerHint : public Component {
 public:
  // From the piece to the place, after a short delay, looping.
  void ShowDragHint(Ref<SceneObject> objectToMove, Ref<SceneObject> positionToMove);
  void HideFinger();
  // Also gives up a hint that is still waiting.
  void HideHint();
  bool IsShowing() const { return _callFinger.IsActive() || _fingerTween.IsActive(); }

  static constexpr float StartDelay = 0.5f, FadeSeconds = 0.3f, HoldSeconds = 0.5f,
                         MoveSeconds = 0.5f, RestSeconds = 1.5f, WaitSeconds = 5;

 protected:
  Task<> WaitAndShowDragHint(Ref<SceneObject> objectToMove, Ref<SceneObject> placeToMove);
  void StartHint(Task<> routine);
  void Fade(Color color);
  // Where the hand starts, from the piece's place.
  virtual Vec3 StartOffset() const { return {}; }

  static constexpr const char* Down = "down";
  static constexpr const char* Up = "up";
  static constexpr const char* Press = "press";

  Ref<SpriteRenderer> fingerSprite;
  Ref<Animator> fingerAnimator;
  Color _transperent{1, 1, 1, 0};
  Tween _callFinger, _fingerTween, _fade;
  Task<> _hintRoutine;

 private:
  void OnDestroy() override;

  ENGINE_COMPONENT(FingerHint, Component, Fields(fingerSprite, fingerAnimator, _transperent),
                   Operations(HideHint));
};

}  // namespace Spellnook::Gameplay
