#pragma once

#include <chrono>

#include "app/App.h"

namespace app {

// Plays the app as a person would, through the queue of real input, and keeps its time. Positions
// are pixels from the bottom left.
class Hand {
 public:
  Hand(App& app, bool showFrames) : _app(app), _showFrames(showFrames) {}

  // One frame of 1/60 s: as fast as can be, but in real time while the app waits for something.
  App::FrameCost Step(App::Drawing drawing = App::Drawing::None);
  void Wait(float seconds);
  static int FramesIn(float seconds) { return engine::RoundToInt(seconds * 60); }

  // Each returns once the app has had the event.
  void Touch(engine::FingerEvent::Action action, engine::Vec2 position, int finger = 0);
  void Tap(engine::Vec2 position);
  void Drag(engine::Vec2 from, engine::Vec2 to, float seconds);
  void PressKey(engine::Key key);
  void Send(const engine::WindowEvent& event);

  void SetPaused(bool paused) { _app.SetPaused(paused); }

 private:
  App& _app;
  bool _showFrames;
  std::chrono::steady_clock::time_point _lastStep;
};

}  // namespace app
