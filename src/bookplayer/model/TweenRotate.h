#pragma once

#include "bookplayer/model/BaseBehaviour.h"
#include "ui/tween/TweenUI.h"

namespace BookPlayer {

// Turns a node by the book's own angles, the shorter way round unless told otherwise.
class TweenRotate : public TweenUI::TweenRotate {
 public:
  static std::shared_ptr<TweenRotate> Rotate(Ref<const Owner> target, float time, float delay = 0) {
    return TweenUI::Make<TweenRotate>(target, time, delay);
  }

 private:
  Vec3 ValueOf(SceneObject& object) const override {
    return object.GetComponent<BaseBehaviour>()->LocalRotation();
  }
  void SetValue(SceneObject& object, Vec3 value) const override {
    object.GetComponent<BaseBehaviour>()->SetLocalRotation(value);
  }
};

}  // namespace BookPlayer
