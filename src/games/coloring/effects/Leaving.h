// What a screen of the game does as the child leaves it: no tween of it runs on, and the content
// that it holds is let go.
#pragma once

#include "engine/Engine.h"
#include "engine/delivery/Delivery.h"

namespace Coloring {

// Stops tweens without completing them: every one, or those of one object.
class TweenKiller : public Component {
 public:
  void KillAllTween() { Tweens::KillAll(); }
  void TransformKillTween(Ref<SceneObject> target) { Tweens::Kill(target); }

 private:
  ENGINE_COMPONENT(TweenKiller, Component, Operations(KillAllTween, TransformKillTween));
};

// Stands where the game sets up its tweens. Ours need no setting up: a tween whose target is gone
// ends by itself, so nothing is left to log or to guard.
class TweenLogger : public Component {
  ENGINE_COMPONENT(TweenLogger, Component);
};

struct ContentExtensions {
  // A handle that was never started, or is let go already, is left alone.
  template <class T>
  static void ReleaseIfValid(const Delivery::Handle<T>& handle) {
    if (handle.IsValid()) handle.Release();
  }
};

}  // namespace Coloring
