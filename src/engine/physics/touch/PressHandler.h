#pragma once

namespace engine {

// For a component on the same object as a collider, enabled or not: what the first finger does to
// that collider. It needs no event system or raycaster, and does not bubble. A press that lands on
// the user interface does not reach it.
struct PressHandler {
  virtual void OnPress() {}
  // In each later frame of the press, wherever the finger is.
  virtual void OnPressHeld() {}
  // Before the release, when the finger is lifted over the collider that it pressed.
  virtual void OnPressClick() {}
  virtual void OnRelease() {}

  // While the finger is down over the collider, wherever it began: once, in each frame, and once.
  virtual void OnFingerEnter() {}
  virtual void OnFingerOver() {}
  virtual void OnFingerExit() {}
};

}  // namespace engine
