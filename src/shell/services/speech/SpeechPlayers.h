// Players know what to say, and ask the scene's speaker of their type to say it.
#pragma once

#include "shell/services/speech/SpeechSignals.h"

namespace Common::VoiceOverSpeech {

class SpeechPlayer : public Component {
 public:
  virtual void PlaySpeech() = 0;
  void SetCurrentSpeechData(std::shared_ptr<SpeechData> data) {
    Container().SetCurrentSpeechData(std::move(data));
  }
  // The one that data names, or else the one beside it.
  SpeechDataContainer& Container() const {
    return *(_speechDataContainer ? _speechDataContainer : GetComponent<SpeechDataContainer>());
  }

 protected:
  template <class Signal>
  void Ask(const auto& phrases) const {
    Signals::Get<Signal>().Dispatch(Container().CurrentSpeechDataKey(),
                                    Container().CurrentLocalizableData(), _speakerType, phrases);
  }

 private:
  Ref<SpeechDataContainer> _speechDataContainer;
  SpeakerType _speakerType = SpeakerType::InstructionSpeaker;

  ENGINE_COMPONENT(SpeechPlayer, Component, Fields(_speechDataContainer, _speakerType),
                   Operations(PlaySpeech, SetCurrentSpeechData));
};

class SingleSpeechPlayer : public SpeechPlayer {
 public:
  void PlaySpeech() override { PlaySpeechByType(_defaultSpeechType); }
  void PlaySpeechByType(SpeechType type) { Ask<PlaySingleSpeechSignal>(type); }

 private:
  SpeechType _defaultSpeechType = SpeechType::None;

  ENGINE_COMPONENT(SingleSpeechPlayer, SpeechPlayer, Fields(_defaultSpeechType),
                   Operations(PlaySpeechByType));
};

// Says several phrases, one after another.
class CombinedSpeechPlayer : public SpeechPlayer {
 public:
  void PlaySpeech() override { Ask<PlayCombinedSpeechSignal>(_speechTypes); }

 private:
  std::vector<SpeechType> _speechTypes;

  ENGINE_COMPONENT(CombinedSpeechPlayer, SpeechPlayer, Fields(_speechTypes));
};

// Changes to other phrases, for good, once the main one has been heard often enough.
class LimitedCombinedSpeechPlayer : public CombinedSpeechPlayer {
 public:
  void PlaySpeech() override;

 private:
  std::vector<SpeechType> _onLimitExpiredSpeechTypes;
  SpeechType _mainSpeechType = SpeechType::None;
  int _defaultSpeechPlayCountLimit = 5;

  ENGINE_COMPONENT(LimitedCombinedSpeechPlayer, CombinedSpeechPlayer,
                   Fields(_onLimitExpiredSpeechTypes, _mainSpeechType,
                          (_defaultSpeechPlayCountLimit, AtLeast(0))));
};

}  // namespace Common::VoiceOverSpeech
