// Sorts the screen by the main camera's shape once, for the parts of the game that lay themselves
// out by it, and makes the game's settings: 60 frames a second, one finger at a time, a screen that
// does not go dark. The app takes several fingers again once the game is left.
#pragma once

#include "engine/Engine.h"
#include "engine/render/view/Camera.h"

namespace Spellnook {

enum class ScreenType { Type4x3, Type16x9, Type19_5x9 };

// Wider than 2.1 is 19.5:9, wider than 1.6 is 16:9, and the rest 4:3.
ScreenType ScreenTypeOf(float aspect);

class ScreenTypeDefiner : public Component {
 public:
  static inline Ref<ScreenTypeDefiner> Instance;

  ScreenType screenType = ScreenType::Type4x3;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  Ref<Camera> CameraMain();

  Ref<Camera> _cameraMain;
  bool _multiTouchBefore = true;

  ENGINE_COMPONENT(ScreenTypeDefiner, Component);
};

}  // namespace Spellnook
