#pragma once

namespace engine {

// The engine's heartbeat. The program, or a test, makes one and steps it; when it goes, the quit
// hooks run, every object is destroyed, and the engine is as new.
class FrameLoop {
 public:
  FrameLoop() = default;
  FrameLoop(const FrameLoop&) = delete;
  FrameLoop& operator=(const FrameLoop&) = delete;
  ~FrameLoop();

  // A frame is `Simulate`, then drawing if anybody looks, then `Finish`. See `Phase`.
  void Simulate(double realSeconds);
  void Finish();
  void Step(double realSeconds) {
    Simulate(realSeconds);
    Finish();
  }

  void SetPaused(bool paused);
  void SetFocused(bool focused);

 private:
  // Scaled time that physics has not yet covered.
  double _physicsDebt = 0;
};

}  // namespace engine
