/*
 * Starts an endless rotation for each listed object when the component is enabled, and kills them
 * when it is disabled.
 */
#include "engine/Engine.h"

namespace Common::UI {

// Spinners, which turn for as long as it is enabled.
class LoadingTweenAnimation : public Component {
  struct RotateContent {
    Ref<SceneObject> rectTransform;
    Vec3 endRotationValues;
    // Of one turn.
    float duration = 1;

    ENGINE_RECORD(RotateContent, Fields(rectTransform, endRotationValues, (duration, AtLeast(0))));
  };

  void OnEnable() override {
    for (const auto& [object, angles, duration] : rotateContents) {
      // A spinner may have been stopped in mid-turn, so each start begins from zero.
      object->SetAngles({});
      // Linear easing keeps the speed even where one loop meets the next; another curve would make
      // each turn visibly speed up or slow down.
      Tweens::Rotate(object, angles, duration, Tweens::Turn::Full)
          .Ease(Ease::Linear)
          .Loops(Forever);
    }
  }

  void OnDisable() override {
    for (const RotateContent& content : rotateContents) {
      if (content.rectTransform) Tweens::Kill(content.rectTransform);
    }
  }

  std::vector<RotateContent> rotateContents;

  ENGINE_COMPONENT(LoadingTweenAnimation, Component, Fields(rotateContents));
};

}  // namespace Common::UI
