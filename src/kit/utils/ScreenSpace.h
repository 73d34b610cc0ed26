// From the screen to the world, as the main camera sees it.
#pragma once

#include "engine/render/view/Camera.h"
#include "kit/Kit.h"

namespace VezodOdod::CoreFramework::inline UtilsModule {

using IPointTransferer = IValueTransferer<Vec2, Vec2>;

class DefaultVector2Transferer : public Component, public IPointTransferer {
 public:
  Vec2 Transfer(Vec2 value) override { return value; }

 private:
  ENGINE_COMPONENT(DefaultVector2Transferer, Component);
};

class ScreenToWorldPointTransferer : public Component, public IPointTransferer {
 public:
  Vec2 Transfer(Vec2 screen) override;

 private:
  void OnCreate() override { _mainCamera = Camera::Main(); }

  Ref<Camera> _mainCamera;

  ENGINE_COMPONENT(ScreenToWorldPointTransferer, Component);
};

struct ScreenBounds {
  static Ref<Camera> MainCamera() { return Camera::Main(); }
  // Around the camera where it is now, with the size that the view had at the run's first call.
  static Bounds GetScreenBounds();
};

}  // namespace VezodOdod::CoreFramework::inline UtilsModule
