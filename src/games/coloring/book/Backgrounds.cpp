/*
 * Slides sets of pictures between a waiting place and a target, with the controller choosing one
 * set by index. Each set's flag makes repeated calls harmless, so the controller can ask for the
 * same set again without restarting it.
 */
#include "games/coloring/book/Backgrounds.h"

namespace ColoringBook {

void BackgroundObjectsAnimation::OnCreate() {
  for (AnimationObject& object : animationObjects) {
    if (object.animateObject) object.defaultPosition = object.animateObject->AnchoredPosition();
  }
}

void BackgroundObjectsAnimation::OnAnimationObjects() {
  if (isShowed) return;
  for (AnimationObject& object : animationObjects) {
    if (!object.animateObject) continue;
    Tweens::Kill(object.animateObject->Object());
    object.animateObject->SetAnchoredPosition(object.defaultPosition);
    // MoveAll shows again just those with a target point; a picture without one stays hidden.
    object.animateObject->Object().SetActive(false);
  }
  MoveAll(true);
  isShowed = true;
}

void BackgroundObjectsAnimation::OnDisableAnimation() {
  if (!isShowed) return;
  MoveAll(false);
  isShowed = false;
}

void BackgroundObjectsAnimation::MoveAll(bool in) {
  int count = std::ssize(animationObjects);
  if (count == 0) return;
  // With three pictures and start 2 the order is 2, 0, 1, delayed by 0, 0.11 and 0.22 seconds. The
  // last delay stays under a third of a second however long the list.
  int start = Random::Range(0, count);
  for (int j = 0; j < count; ++j) {
    AnimationObject& object = animationObjects[(start + j) % count];
    if (!object.animateObject) continue;
    Vec2 target = object.defaultPosition;
    if (in) {
      if (!object.targetPoint) continue;
      object.animateObject->Object().SetActive(true);
      target = object.targetPoint->AnchoredPosition();
    }
    Tweens::Kill(object.animateObject->Object());
    Tweens::AnchoredMove(object.animateObject, target, MoveSeconds)
        .Delay(static_cast<float>(j) / count / 3)
        .Ease(Ease::OutBack);
  }
}

void BackgroundObjectsController::SetActiveBgObjetcs(int id) {
  for (int i = 0; i < std::ssize(objects); ++i) {
    if (!objects[i]) continue;
    // An id that matches no index sends out whichever sets are in.
    if (i == id) {
      objects[i]->OnAnimationObjects();
    } else if (objects[i]->IsShowed()) {
      objects[i]->OnDisableAnimation();
    }
  }
}

void ColoringControll::SetActiveUi(bool enable) {
  for (Ref<SceneObject> background : backgrounds) {
    if (background) background->SetActive(enable);
  }
}

}  // namespace ColoringBook
