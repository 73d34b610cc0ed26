#pragma once

namespace engine {

// The places in a frame, in order, where the parts of the engine do their work.
enum class Phase {
  Input,      // queued touches and keys become this frame's state
  Arrivals,   // workers, requests and scene loads deliver; then come the first frames
  Physics,    // once for each physics step, after the OnPhysicsStep hooks
  Pointers,   // pointer events and gestures; then come the OnFrame hooks
  Tweens,     // then waiting tasks resume
  Animation,  // then come the OnLateFrame hooks
  Layout,     // what follows from the frame's final positions: canvases, particles, trails
  Audio,      // then the frame is drawn, and doomed objects are destroyed
  Shutdown,   // once, after the last scene is gone: forget all state, since a test may start anew
};

// Adds a function to every frame. Define one at namespace scope:
//
//   const FrameStep animate(Phase::Animation, AdvanceAnimators);
class FrameStep {
 public:
  // Steps of one phase run by ascending `order`.
  FrameStep(Phase phase, void (*function)(), int order = 0);

  static void RunAll(Phase phase);
};

}  // namespace engine
