#include "engine/audio/AudioSource.h"
#include "shell/services/speech/SpeechSignals.h"

namespace Common::VoiceOverSpeech {

class SoundVolumeFader : public Component {
 public:
  void Fade(float volume, float duration, Ease ease) {
    if (!_audioSource) _audioSource = GetComponent<AudioSource>();
    _tween.Kill();
    _tween =
        Tweens::To(_audioSource, &AudioSource::Volume, &AudioSource::SetVolume, volume, duration)
            .Ease(ease);
  }

 private:
  Ref<AudioSource> _audioSource;
  Tween _tween;

  ENGINE_COMPONENT(SoundVolumeFader, Component, Fields(_audioSource));
};

// Fades a speaker's voice out when its speech is cancelled.
class SpeakerVolumeFader : public Component {
 public:
  void Fade(float volume, float duration) {
    if (!_soundVolumeFader) _soundVolumeFader = GetComponent<SoundVolumeFader>();
    _soundVolumeFader->Fade(volume, duration, Ease::InOutSine);
  }
  // For scene events, which carry one argument.
  void FadeTo(float volume) { Fade(volume, _defaultDuration); }

 private:
  void OnEnable() override {
    Signals::Get<CancelSpeakerSpeechSignal>().AddListener(this, [this](SpeakerType type) {
      if (type == _speakerType) FadeTo(MinValue);
    });
  }
  void OnDisable() override { Signals::Get<CancelSpeakerSpeechSignal>().RemoveListenersOf(this); }

  static constexpr float MinValue = 0;

  SpeakerType _speakerType = SpeakerType::InstructionSpeaker;
  Ref<SoundVolumeFader> _soundVolumeFader;
  float _defaultDuration = 0.5f;

  ENGINE_COMPONENT(SpeakerVolumeFader, Component,
                   Fields(_speakerType, _soundVolumeFader, (_defaultDuration, AtLeast(0))),
                   Operations(FadeTo));
};

}  // namespace Common::VoiceOverSpeech
