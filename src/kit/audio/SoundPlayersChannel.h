#pragma once

#include "core/signals/Bus.h"
#include "kit/audio/Sounds.h"

namespace VezodOdod::CoreFramework::inline AudioModule {

inline namespace Signals {

// Players send these before they stop themselves. Of the players, only the faded one listens.
struct SoundPlayersChannel : BaseChannel {
  struct StopSoundGroupSignal : ASignal<std::string> {};
  struct StopSoundTrackSignal : ASignal<std::string> {};
};
static_assert(Bus::Declare<SoundPlayersChannel>());

class StopSoundGroupDispatcher : public Component {
 public:
  void StopSound() {
    Bus::GetSignal<SoundPlayersChannel::StopSoundGroupSignal>().Dispatch(_groupId);
  }

 private:
  std::string _groupId;

  ENGINE_COMPONENT(StopSoundGroupDispatcher, Component, Fields(_groupId), Operations(StopSound));
};

}  // namespace Signals

// Takes the place of a sound in a scene's wiring, and plays nothing.
class TempPlaySoundSignalDispatcher : public Component {
 public:
  void PlaySound() {}
  void PlaySoundOf(Ref<ISoundIdentifier>) {}

 private:
  Ref<SoundIdentifier> _sound;

  ENGINE_COMPONENT(TempPlaySoundSignalDispatcher, Component, Fields(_sound),
                   Operations(PlaySound, PlaySoundOf));
};

}  // namespace VezodOdod::CoreFramework::inline AudioModule
