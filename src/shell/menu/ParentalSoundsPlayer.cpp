#include "engine/audio/AudioSource.h"
#include "engine/localization/Localization.h"
#include "ui/screens/ScreenSignals.h"

// Tells the child to fetch a parent when the gate opens, if it has a clip in the current language.
class ParentalSoundsPlayer : public Component {
  void OnEnable() override {
    Signals::Get<ParentalGateSignal>().AddListener(this, &ParentalSoundsPlayer::Speak);
  }
  void OnDisable() override { Signals::Get<ParentalGateSignal>().RemoveListenersOf(this); }

  void Speak() {
    if (_audioSource->IsPlaying()) return;
    std::string wanted = "parents_" + Localization::CurrentLanguageCode();
    for (const auto& clip : _clips) {
      if (clip->Name().find(wanted) == std::string::npos) continue;
      _audioSource->SetClip(clip);
      return _audioSource->Play();
    }
  }

  Ref<AudioSource> _audioSource;
  std::vector<std::shared_ptr<AudioClip>> _clips;

  ENGINE_COMPONENT(ParentalSoundsPlayer, Component, Fields(_audioSource, _clips));
};
