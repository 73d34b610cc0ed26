/*
 * Feeds input events to the app and steps it frame by frame until they are consumed. Every gesture
 * comes down to Send, which queues an event and steps until the queue is empty, so the events of a
 * gesture reach the app in order. Once quitting is requested, steps do nothing.
 */
#include "app/Hand.h"

#include <chrono>

#include "engine/Engine.h"
#include "engine/input/Input.h"

namespace app {
namespace {

using enum FingerEvent::Action;

constexpr double FrameSeconds = 1.0 / 60;
constexpr auto FramePeriod = std::chrono::round<std::chrono::steady_clock::duration>(
    std::chrono::duration<double>(FrameSeconds));
constexpr float TapSeconds = 0.05f;

}  // namespace

App::FrameCost Hand::Step(App::Drawing drawing) {
  if (Application::IsQuitRequested()) return {};
  if (BackgroundWork::IsPending()) {
    // Without pending work there is no wait, and frames run as fast as they can.
    BackgroundWork::WaitForNews(_lastStep + FramePeriod);
  }
  _lastStep = std::chrono::steady_clock::now();
  _app.HandleWindowEvents();
  if (_showFrames && drawing == App::Drawing::None) drawing = App::Drawing::Shown;
  return _app.Frame(FrameSeconds, drawing);
}

void Hand::Wait(float seconds) {
  for (int frames = FramesIn(seconds); frames > 0 && !Application::IsQuitRequested(); --frames)
    Step();
}

void Hand::Send(const WindowEvent& event) {
  if (Application::IsPaused()) throw std::runtime_error("the app is paused");
  Input::Queue(event);
  while (Input::HasQueuedEvents() && !Application::IsQuitRequested()) Step();
}

void Hand::Touch(FingerEvent::Action action, Vec2 position, int finger) {
  Send(FingerEvent{action, finger, position});
}

void Hand::Tap(Vec2 position) {
  Touch(Down, position);
  // Holds the finger for 3 more frames.
  Wait(TapSeconds);
  Touch(Up, position);
}

void Hand::Drag(Vec2 from, Vec2 to, float seconds) {
  Touch(Down, from);
  // At least one move, so that even a drag of 0 s reaches its end before the finger lifts.
  int frames = std::max(FramesIn(seconds), 1);
  for (int frame = 1; frame <= frames; ++frame) Touch(Move, Lerp(from, to, float(frame) / frames));
  Touch(Up, to);
}

void Hand::PressKey(Key key) {
  Send(KeyEvent{key, true});
  Send(KeyEvent{key, false});
}

}  // namespace app
