// Scene helpers of the cars game. They find the car through `GameSubjects`.
#pragma once

#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/render/view/Camera.h"
#include "ui/widgets/scene/GameSubjects.h"

class OutDoorManager : public Component {
 public:
  static inline Ref<OutDoorManager> instance;
  bool isClicked = false;

 private:
  void OnCreate() override { instance = this; }

  ENGINE_COMPONENT(OutDoorManager, Component, Fields(isClicked));
};

// Keeps level with the car, between two limits in its parent's space.
class FollowSceneObject : public Component {
  void OnCreate() override;
  void OnFrame() override;

  float leftHLimit = 0, rightHLimit = 0;
  Vec3 leftBorder, rightBorder;

  ENGINE_COMPONENT(FollowSceneObject, Component, Fields(leftHLimit, rightHLimit));
};

// Keeps a camera level with the car within a sprite, and tells shaders where in its view the
// sprite's corners are: the upper two in "_UP" and the lower two in "_BT", left first.
class SetCameraViewPortVertices : public Component {
 public:
  // Measures the sprite and starts; the car must exist.
  void GetTransform();
  void SetOff() { _isInitialized = false; }

 private:
  void OnFrame() override;

  Ref<Camera> _camera;
  Ref<SpriteRenderer> _sprite;
  Ref<SceneObject> _carTransform;
  Vec3 upLeft, upRight, bottomRight, bottomLeft;
  bool _isInitialized = false;

  ENGINE_COMPONENT(SetCameraViewPortVertices, Component, Fields(_camera, _sprite),
                   Operations(GetTransform, SetOff));
};

// Puts parallax layers back where the last scene left them.
class PositionLoader : public Component {
 public:
  static inline Ref<PositionLoader> instance;
  void SaveParallaxObjPos();

 private:
  void OnCreate() override { instance = this; }
  void OnFirstFrame() override;

  Ref<SceneObject> parentPosition;
  std::vector<Ref<SceneObject>> parallaxPosition;

  ENGINE_COMPONENT(PositionLoader, Component, Fields(parentPosition, parallaxPosition),
                   Operations(SaveParallaxObjPos));
};
