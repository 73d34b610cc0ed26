#include "core/sound/SoundsPlayer.h"
#include "engine/delivery/Delivery.h"
#include "shell/services/speech/SpeechSignals.h"
#include "shell/services/speech/VoiceOverSpeechPreferences.h"
#include "ui/widgets/ComponentExtensions.h"

namespace Common::VoiceOverSpeech {

// One voice of a scene. Phrases may overlap, and only the latest can be cancelled.
class VoiceOverSpeechSpeaker : public Component {
  void OnEnable() override {
    Signals::Get<PlaySingleSpeechSignal>().AddListener(this,
                                                       &VoiceOverSpeechSpeaker::PlaySingleSpeech);
    Signals::Get<PlayCombinedSpeechSignal>().AddListener(
        this, &VoiceOverSpeechSpeaker::PlayCombinedSpeech);
    Signals::Get<CancelSpeakerSpeechSignal>().AddListener(this,
                                                          &VoiceOverSpeechSpeaker::CancelSpeech);
  }

  void OnDisable() override {
    Signals::Get<PlaySingleSpeechSignal>().RemoveListenersOf(this);
    Signals::Get<PlayCombinedSpeechSignal>().RemoveListenersOf(this);
    Signals::Get<CancelSpeakerSpeechSignal>().RemoveListenersOf(this);
  }

  void OnDestroy() override { CancelSpeech(_speakerType); }

  void PlaySingleSpeech(std::string key, SpeechEntry entry, SpeakerType speakerType,
                        SpeechType type) {
    if (speakerType == _speakerType) PlaySpeechAsync(std::move(key), std::move(entry), type);
  }

  void PlayCombinedSpeech(std::string key, SpeechEntry entry, SpeakerType speakerType,
                          std::vector<SpeechType> types) {
    if (speakerType != _speakerType) return;
    PlayInTurn(std::move(key), std::move(entry), std::move(types));
  }

  void CancelSpeech(SpeakerType speakerType) {
    if (speakerType != _speakerType) return;
    ++_cancellations;
    for (const auto& [identifier, load] : std::exchange(_clipLoadOperations, {})) load.Release();
    _cancellationTokenSource.Cancel();
  }

  Task<> PlayInTurn(std::string key, SpeechEntry entry, std::vector<SpeechType> types) {
    int cancellationsBefore = _cancellations;
    for (SpeechType type : types) {
      if (!IsActiveAndEnabled() || _cancellations != cancellationsBefore) break;
      co_await PlaySpeechAsync(key, entry, type);
    }
  }

  Task<> PlaySpeechAsync(std::string key, SpeechEntry entry, SpeechType type) {
    _cancellationTokenSource = CancellationSource();
    CancellationToken token = _cancellationTokenSource.Token();
    if (!entry) throw std::runtime_error("The phrase set '" + key + "' lacks this language");

    std::string identifier = key + EnumName(entry->speechDataLocaleType) + EnumName(type);
    std::shared_ptr<AudioClip> clip = co_await GetSpeechClip(identifier, entry, type);
    if (!clip || !_soundPlayer) co_return;

    // The fade of a phrase that was just cancelled must not silence this one.
    Tweens::Kill(ComponentExtensions::PlaySound(*_soundPlayer, clip));
    VoiceOverSpeechPreferences::IncrementSpeechPlayCount(key, type);
    try {
      co_await Seconds(clip->Seconds(), token);
    } catch (const Cancelled&) {
      // A phrase that was cut short is complete too.
    }
    Signals::Get<SpeechCompletedSignal>().Dispatch(key, type);
  }

  // The clip that is drawn first is kept until the next cancel.
  Task<std::shared_ptr<AudioClip>> GetSpeechClip(std::string identifier, SpeechEntry entry,
                                                 SpeechType type) {
    auto phrase = std::ranges::find(entry->speechClipData, type, &SpeechClipData::speechType);
    if (phrase == entry->speechClipData.end()) co_return nullptr;
    const AssetKey<AudioClip>& drawn = Random::Pick(phrase->clipsReference);
    Delivery::AssetHandle<AudioClip>& load = _clipLoadOperations[identifier];
    if (!load.IsValid()) load = Delivery::LoadAsset(drawn);
    co_return co_await load.Completion();
  }

  SpeakerType _speakerType = SpeakerType::InstructionSpeaker;
  // The speech plays on the sources of its object.
  Ref<VelmoCore::Utils::Sounds::SoundsPlayer> _soundPlayer;
  std::map<std::string, Delivery::AssetHandle<AudioClip>> _clipLoadOperations;
  CancellationSource _cancellationTokenSource;
  // A count, not a flag, so that a new request does not revive a sequence that was cancelled.
  int _cancellations = 0;

  ENGINE_COMPONENT(VoiceOverSpeechSpeaker, Component, Fields(_speakerType, _soundPlayer));
};

}  // namespace Common::VoiceOverSpeech
