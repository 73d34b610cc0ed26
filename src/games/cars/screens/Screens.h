// What every cars scene carries besides its content: the screen's shape, the hand-over of the
// loading screen to the scene that takes it down itself, and the small pieces of the menus (the
// bobbing airship, car bodies that fall only on a track, colour and day texts).
#pragma once

#include <vector>

#include "core/extensions/Conversions.h"
#include "engine/Engine.h"
#include "shell/services/layout/ScreenClasses.h"

namespace engine {
class Body;
}

namespace Cars {

// The shape of the screen, read once the scene's camera stands. A second one, while the first
// lives, goes at once.
class ScreenController : public Component {
 public:
  static inline Ref<ScreenController> Instance;

  Cars2::_Utils::ScreenType ScreenType = Cars2::_Utils::ScreenType::Type4x3;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

  ENGINE_COMPONENT(ScreenController, Component);
};

// In a scene that takes the loading screen down itself once it is ready (a garage, when its car
// stands): as each load is told done the loading screen stays up and the scene's own buttons stay
// hidden, until `Hide` brings both back.
class LoadingScreen : public Component {
 public:
  // The one created last.
  static inline Ref<LoadingScreen> instance;

  void Show();
  void Hide();
  void SetActiveAllCanvases(bool value);
  // The live one's `Hide`; without one, the loading screen goes all the same.
  static void HideCurrent();

 private:
  void OnCreate() override { instance = this; }
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  std::vector<Ref<SceneObject>> hideContent;
  // Once the scene is ready, a late word of its load raises nothing again.
  bool _hidden = false;

  ENGINE_COMPONENT(LoadingScreen, Component, Fields(hideContent),
                   Operations(Show, Hide, SetActiveAllCanvases));
};

// An airship that bobs up and down by a unit, for ever.
class ArshipMove : public Component {
 private:
  void OnFirstFrame() override;
  Task<> Bob();

  float time = 5;

  ENGINE_COMPONENT(ArshipMove, Component, Fields((time, AtLeast(0.1))));
};

// Bodies that stand still everywhere but on a track: switched on as a track has loaded, off as a
// garage has.
class Body2dChangeSimulated : public Component {
 public:
  void EnableSimulated();
  void DisableSimulated();

 private:
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;
  void GatherBodies();

  std::vector<Ref<engine::Body>> _bodies2D;
  bool _gathered = false;

  ENGINE_COMPONENT(Body2dChangeSimulated, Component, Operations(EnableSimulated, DisableSimulated));
};

// The app's colour, time and day helpers, and whether the device reaches a network.
struct Misc : ::Misc {
  // Over mobile data or a local network; sends nothing.
  static bool InternetAvailable();
};

}  // namespace Cars
