// What stands behind the book's views: the row's scenery, and the pictures that slide in about a
// section's pages.
#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/canvas/RectTransform.h"

namespace ColoringBook {

// A set of pictures that slide in from where they wait to their places, one after another from a
// random one on, and back again.
class BackgroundObjectsAnimation : public Component {
 public:
  struct AnimationObject {
    Ref<RectTransform> animateObject;
    Ref<RectTransform> targetPoint;
    // Where it waits: its place when the scene was made.
    Vec2 defaultPosition;

    ENGINE_RECORD(AnimationObject, Fields(animateObject, targetPoint));
  };

  // They come in from their waiting places, unless they are in already.
  void OnAnimationObjects();
  // They go back to their waiting places and stay to be seen there, unless they are out already.
  void OnDisableAnimation();
  bool IsShowed() const { return isShowed; }

  static constexpr float MoveSeconds = 0.3f;

 private:
  void OnCreate() override;
  void MoveAll(bool in);

  std::vector<AnimationObject> animationObjects;
  bool isShowed = false;

  ENGINE_COMPONENT(BackgroundObjectsAnimation, Component, Fields(animationObjects),
                   Operations(OnAnimationObjects, OnDisableAnimation));
};

// Brings in one of its sets and sends out every other that is in.
class BackgroundObjectsController : public Component {
 public:
  void SetActiveBgObjetcs(int id);

 private:
  std::vector<Ref<BackgroundObjectsAnimation>> objects;

  ENGINE_COMPONENT(BackgroundObjectsController, Component, Fields(objects),
                   Operations(SetActiveBgObjetcs));
};

// The row's scenery, which gives way to a section's own colour while its pages show.
class ColoringControll : public Component {
 public:
  void SetActiveUi(bool enable);

 private:
  std::vector<Ref<SceneObject>> backgrounds;

  ENGINE_COMPONENT(ColoringControll, Component, Fields(backgrounds), Operations(SetActiveUi));
};

}  // namespace ColoringBook
