#pragma once

#include <memory>

#include "engine/Engine.h"
#include "engine/audio/AudioMixer.h"

namespace Shapes {

// Switches one of the game's two mixers between its own level and silence. The mixer keeps its
// level for the rest of the run, so the toggle shows what it finds there.
class VolumeToggle : public Component {
 public:
  void Toggle() {
    bool on = !IsOn();
    if (_mixer) _mixer->SetParameter("Volume", on ? _onDecibels : AudioMixer::SilentDecibels);
    Show();
  }
  // Anything above silence is on; a mixer that is missing, or has no such level, counts as 0 dB.
  bool IsOn() const {
    float level = _mixer ? _mixer->Parameter("Volume").value_or(0) : 0;
    return level > AudioMixer::SilentDecibels;
  }

 private:
  void OnEnable() override { Show(); }
  void Show() {
    if (_offMark) _offMark->SetActive(!IsOn());
  }

  std::shared_ptr<AudioMixer> _mixer;
  float _onDecibels = 0;
  Ref<SceneObject> _offMark;

  ENGINE_COMPONENT(VolumeToggle, Component, Fields(_mixer, _onDecibels, _offMark),
                   Operations(Toggle));
};

}  // namespace Shapes
