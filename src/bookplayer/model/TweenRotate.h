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
  // An object that is no node is logged and left alone; the tween goes on.
  Vec3 ValueOf(SceneObject& object) const override {
    Ref<BaseBehaviour> node = object.GetComponent<BaseBehaviour>();
    return node ? node->LocalRotation() : Vec3(0);
  }
  void SetValue(SceneObject& object, Vec3 value) const override {
    if (Ref<BaseBehaviour> node = object.GetComponent<BaseBehaviour>()) {
      node->SetLocalRotation(value);
    } else {
      Log::Warning("target is null on TweenRotate");
    }
  }
};

}  // namespace BookPlayer
