#pragma once

#include <optional>

#include "app/Options.h"
#include "backend/local/LocalService.h"
#include "engine/audio/AudioDevice.h"
#include "engine/render/Graphics.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/window/Window.h"

namespace app {

// The program: puts the service, the window and the engine together, and loads the start scene.
class App {
 public:
  // Throws when the app cannot start at all: no display, or no content.
  explicit App(const Options& options);

  // Plays in real time until the app quits.
  void Run();

  // One frame, drawn or not, for whoever keeps the time.
  struct FrameCost {
    double logicSeconds = 0, totalSeconds = 0;
    int drawCalls = 0;
  };
  enum class Drawing { None, Shown, Measured };
  FrameCost Frame(double realSeconds, Drawing drawing);

  // While paused, as when minimised, no frames run and nothing sounds.
  void SetPaused(bool paused);
  void HandleWindowEvents();

 private:
  static std::optional<backend::LocalService> PrepareLaunch(const Options& options);
  void Handle(const engine::WindowEvent& event);

  // In the order in which they must start; the engine stops first.
  std::optional<backend::LocalService> _service;
  engine::Window _window;
  engine::Graphics _graphics;
  std::optional<engine::AudioDevice> _audio;
  engine::FrameLoop _loop;

  engine::SceneLoad _firstLoad;
  double _pausedSeconds = 0;
};

}  // namespace app
