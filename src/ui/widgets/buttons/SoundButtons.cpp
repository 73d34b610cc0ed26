// Sounds for buttons and animations to call.
#include "engine/audio/AudioSource.h"
#include "ui/widgets/ShellSignals.h"

class PlayClickSound : public Component {
  void PlayClick() { Signals::Get<ShellClickSoundSignal>().Dispatch(); }

  ENGINE_COMPONENT(PlayClickSound, Component, Operations(PlayClick));
};

// These two play on the source beside them, over whatever it is playing.
class PlaySound : public Component {
  void PlayMenuSound(int id) { GetComponent<AudioSource>()->PlayOneShot(menuSoundClip.at(id)); }

  std::vector<std::shared_ptr<AudioClip>> menuSoundClip;

  ENGINE_COMPONENT(PlaySound, Component, Fields(menuSoundClip), Operations(PlayMenuSound));
};

class PlayRandomAudioClip : public Component {
  void PlayRandomSound() { GetComponent<AudioSource>()->PlayOneShot(Random::Pick(clips)); }

  std::vector<std::shared_ptr<AudioClip>> clips;

  ENGINE_COMPONENT(PlayRandomAudioClip, Component, Fields(clips), Operations(PlayRandomSound));
};
