#pragma once

#include <optional>

#include "engine/animation/Animator.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "games/jumblo/drag/DraggablePiece.h"

namespace Jumblo {

// The hand that shows a drag, again and again, until it is stopped.
class TutorialDrag : public Component {
 public:
  static inline Ref<TutorialDrag> instance;

  // With an `end`, it drags from the target to there. Without, it takes a waiting piece at or below
  // the target to where that belongs. It stops by itself when such a piece is picked up.
  void PlayFingerAnimation(Ref<SceneObject> targetObject);
  void StopFingerTutorial();

 private:
  void OnCreate() override { instance = this; }
  void OnFirstFrame() override;

  Task<> Demonstrate(Ref<SceneObject> target);
  Task<> ShowDrag(Vec3 from, Vec3 to);
  // Where the fingertip goes so that the whole hand is on the screen, as near `fingertip` as can
  // be.
  Vec3 Whole(Vec3 fingertip) const;

  Ref<SceneObject> finger;
  Ref<SpriteRenderer> fingerSprite;
  Ref<Animator> fingerAnimator;
  // Where the hand appears, from the piece.
  Vec2 beginOffset;
  std::optional<Vec2> end;
  // If set, it plays for this from its first frame.
  Ref<SceneObject> _firstTarget;

  ENGINE_COMPONENT(TutorialDrag, Component,
                   Fields(finger, fingerSprite, fingerAnimator, beginOffset, end, _firstTarget),
                   Operations(PlayFingerAnimation, StopFingerTutorial));
};

}  // namespace Jumblo
