#pragma once

#include "engine/scene/Component.h"

namespace engine {

// The ears that positional sources are heard from, usually on the camera. Without one, every
// source is heard as if it were close by.
class AudioListener : public Component {
 public:
  // Of those that are enabled, the one enabled last.
  static Ref<AudioListener> Current();

 private:
  void OnEnable() override;
  void OnDisable() override;

  ENGINE_COMPONENT(AudioListener, Component);
};

}  // namespace engine
