// The components that join speech to a scene's events.
#include "shell/services/speech/SpeechSignals.h"
#include "shell/services/speech/VoiceOverSpeechPreferences.h"

namespace Common::VoiceOverSpeech {

// Branches on how often a phrase has been heard.
class OnPlayCountReachedInvoker : public Component {
 public:
  virtual void TryInvokeOnPlayCountReached() {
    std::string key = _speechDataContainer->CurrentSpeechDataKey();
    (HasReachedPlayCount(key, _speechType, _comparePlayCount) ? PlayCountNotReached
                                                              : PlayCountReached)();
  }
  // Despite its name, true while the count is still below `playCount`.
  virtual bool HasReachedPlayCount(const std::string& key, SpeechType type, int playCount) const {
    return VoiceOverSpeechPreferences::GetSpeechPlayCount(key, type) < playCount;
  }

  Event<> PlayCountNotReached, PlayCountReached;

 private:
  void OnFirstFrame() override {
    if (_canInvokeAtStart) TryInvokeOnPlayCountReached();
  }

  bool _canInvokeAtStart = true;
  Ref<SpeechDataContainer> _speechDataContainer;
  SpeechType _speechType = SpeechType::None;
  int _comparePlayCount = 1;

  ENGINE_COMPONENT(OnPlayCountReachedInvoker, Component,
                   Fields(_canInvokeAtStart, _speechDataContainer, _speechType,
                          (_comparePlayCount, AtLeast(0)), PlayCountNotReached, PlayCountReached),
                   Operations(TryInvokeOnPlayCountReached));
};

// Branches on whether a game's introduction has been marked as heard.
class OnIntroductionSpeechPlayCountReachedInvoker : public OnPlayCountReachedInvoker {
 public:
  void TryInvokeOnPlayCountReached() override {
    bool heard = VoiceOverSpeechPreferences::GetPlayedIntroductionSpeechState(_gameAsset->Name());
    (heard ? PlayCountReached : PlayCountNotReached)();
  }

 private:
  Ref<SceneObject> _gameAsset;

  ENGINE_COMPONENT(OnIntroductionSpeechPlayCountReachedInvoker, OnPlayCountReachedInvoker,
                   Fields(_gameAsset));
};

class PlayedIntroductionSpeechStateSetter : public Component {
 public:
  void SetPlayedState() {
    VoiceOverSpeechPreferences::SetPlayedIntroductionSpeechState(_gameAsset->Name(), true);
  }

 private:
  Ref<SceneObject> _gameAsset;

  ENGINE_COMPONENT(PlayedIntroductionSpeechStateSetter, Component, Fields(_gameAsset),
                   Operations(SetPlayedState));
};

class SpeechCompletedEventInvoker : public Component {
  void OnEnable() override {
    Signals::Get<SpeechCompletedSignal>().AddListener(
        this, [this](const std::string& key, SpeechType type) {
          if (type == _speechType && key == _speechDataContainer->CurrentSpeechDataKey())
            SpeechCompleted();
        });
  }
  void OnDisable() override { Signals::Get<SpeechCompletedSignal>().RemoveListenersOf(this); }

  Ref<SpeechDataContainer> _speechDataContainer;
  SpeechType _speechType = SpeechType::None;
  Event<> SpeechCompleted;

  ENGINE_COMPONENT(SpeechCompletedEventInvoker, Component,
                   Fields(_speechDataContainer, _speechType, SpeechCompleted));
};

class CancelSpeechSignalDispatcher : public Component {
 public:
  void Dispatch() { Signals::Get<CancelSpeakerSpeechSignal>().Dispatch(_speakerType); }

 private:
  SpeakerType _speakerType = SpeakerType::InstructionSpeaker;

  ENGINE_COMPONENT(CancelSpeechSignalDispatcher, Component, Fields(_speakerType),
                   Operations(Dispatch));
};

}  // namespace Common::VoiceOverSpeech
