#pragma once

#include "engine/audio/LowPass.h"
#include "engine/scene/Component.h"

namespace engine {

// Muffles the sources on its object or, beside the listener, everything.
class AudioLowPassFilter : public Component {
 public:
  // In hertz.
  float Cutoff() const { return _cutoff; }
  void SetCutoff(float hertz) { _cutoff = hertz; }

  // That of the object's filter, if it has an enabled one.
  static float CutoffOn(const SceneObject& object) {
    Ref<AudioLowPassFilter> filter = object.GetComponent<AudioLowPassFilter>();
    return filter && filter->IsEnabled() ? filter->_cutoff : LowPass::OpenHertz;
  }

 private:
  float _cutoff = 5000;

  ENGINE_COMPONENT(AudioLowPassFilter, Component, Fields((_cutoff, "cutoff")),
                   Operations(SetCutoff));
};

}  // namespace engine
