/*
 * Runs each frame in a fixed order and holds the state behind Application and Screen. Simulate
 * takes in input and finished loads, catches physics up, runs the frame hooks, and then animation,
 * late hooks and layout, so that later steps see what earlier ones moved. Finish resumes the
 * end-of-frame waits, destroys what is doomed and hands out the log. The destructor tears
 * everything down and resets the shared state.
 */
#include "engine/scene/FrameLoop.h"

#include "engine/scene/Application.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Phase.h"

namespace engine {
namespace {

constexpr int FullFrameRate = 60;

struct AppState {
  LaunchInfo launch;
  bool quitRequested = false, quitting = false, paused = false, focused = true;
  int frameRate = FullFrameRate;
  Event<bool> pausedEvent, focusedEvent;
  Event<> quittingEvent;
  Event<const Log::Line&> logWritten;

  Vec2Int screenSize{1280, 720};
  float dpi = 96;
  Rect safeArea{0, 0, 1280, 720};
  Event<> resized;
};

AppState& App() {
  static AppState state;
  return state;
}

}  // namespace

void FrameLoop::Simulate(double realSeconds) {
  Time::BeginFrame(realSeconds);
  FrameStep::RunAll(Phase::Input);
  FrameStep::RunAll(Phase::Arrivals);
  Scenes::AdvanceLoads();
  Lifecycle::RunFirstFrames();

  _physicsDebt += Time::Delta();
  // Runs as many whole steps as the time covers and carries the rest over: if a step were 0.02, a
  // frame of 0.05 would run two and leave 0.01. The tolerance keeps rounding from putting a due
  // step off to the next frame.
  for (; _physicsDebt + Time::Tolerance >= Time::PhysicsStepSeconds;
       _physicsDebt -= Time::PhysicsStepSeconds) {
    Lifecycle::Run(Lifecycle::FrameHook::PhysicsStep);
    FrameStep::RunAll(Phase::Physics);
    PolledWait::Poll(PolledWait::Queue::PhysicsStep);
  }

  FrameStep::RunAll(Phase::Pointers);
  Lifecycle::Run(Lifecycle::FrameHook::Frame);
  FrameStep::RunAll(Phase::Tweens);
  PolledWait::Poll(PolledWait::Queue::Frame);
  // Again, for components made since the first call, which need their first-frame hook before the
  // late one below.
  Lifecycle::RunFirstFrames();
  FrameStep::RunAll(Phase::Animation);
  Lifecycle::Run(Lifecycle::FrameHook::LateFrame);
  // Now as well as at the very end, so that what was destroyed is not drawn once more.
  Lifecycle::DestroyDoomed();
  // After the late hooks, in which a camera rig moves its camera, so that view fitters work from
  // this frame's view.
  FrameStep::RunAll(Phase::Layout);
  FrameStep::RunAll(Phase::Audio);
}

void FrameLoop::Finish() {
  PolledWait::Poll(PolledWait::Queue::EndOfFrame);
  // The waits just resumed may have doomed more objects.
  Lifecycle::DestroyDoomed();
  TaskState::StopOrphans();
  Lifecycle::FreeMemory();
  for (const Log::Line& line : Log::TakeLines()) App().logWritten(line);
}

void FrameLoop::SetPaused(bool paused) {
  // The flag changes before the hooks run, so IsPaused gives them the new answer. Setting the same
  // value again tells nobody.
  if (std::exchange(App().paused, paused) == paused) return;
  Lifecycle::BroadcastPause(paused);
  App().pausedEvent(paused);
}

void FrameLoop::SetFocused(bool focused) {
  if (std::exchange(App().focused, focused) == focused) return;
  Lifecycle::BroadcastFocus(focused);
  App().focusedEvent(focused);
}

FrameLoop::~FrameLoop() {
  App().quitting = true;
  Lifecycle::BroadcastQuit();
  App().quittingEvent();
  TaskState::StopAll();
  Scenes::UnloadAll();
  // Again, since destroy hooks run by the unloading may have started new tasks.
  TaskState::StopAll();
  // Twice, since a destructor may need a part of the engine, and a part may hold a template.
  Lifecycle::FreeMemory();
  FrameStep::RunAll(Phase::Shutdown);
  Lifecycle::FreeMemory();
  Time::Reset();
  // Last, because the steps above may still read this state. It drops the event listeners too.
  App() = {};
}

namespace Application {

LaunchInfo& Launch() { return App().launch; }
void Quit() { App().quitRequested = true; }
bool IsQuitRequested() { return App().quitRequested; }
bool IsQuitting() { return App().quitting; }
Event<bool>& Paused() { return App().pausedEvent; }
Event<bool>& Focused() { return App().focusedEvent; }
Event<>& Quitting() { return App().quittingEvent; }
bool IsPaused() { return App().paused; }
bool IsFocused() { return App().focused; }
Event<const Log::Line&>& LogWritten() { return App().logWritten; }
int FrameRate() { return App().frameRate; }

void SetFrameRate(int framesPerSecond) {
  // 30 stays 30, 144 becomes 60, and zero or less goes back to 60.
  App().frameRate = framesPerSecond > 0 ? std::min(framesPerSecond, FullFrameRate) : FullFrameRate;
}

}  // namespace Application

namespace Screen {

Vec2Int Size() { return App().screenSize; }
float Dpi() { return App().dpi; }
Rect SafeArea() { return App().safeArea; }
Event<>& Resized() { return App().resized; }

void Resize(Vec2Int size, float dpi) {
  // At least one pixel each way, or Aspect could divide by zero.
  App().screenSize = glm::max(size, 1);
  App().dpi = dpi;
  SetSafeArea(Rect::FromCorners({}, App().screenSize));
}

void SetSafeArea(Rect area) {
  App().safeArea = area;
  // Resize ends here too, so its listeners find the new size and dpi already set.
  App().resized();
}

}  // namespace Screen
}  // namespace engine
