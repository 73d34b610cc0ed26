#include "shell/services/speech/SpeechPlayers.h"

#include "shell/services/speech/VoiceOverSpeechPreferences.h"

namespace Common::VoiceOverSpeech {

void LimitedCombinedSpeechPlayer::PlaySpeech() {
  int heard = VoiceOverSpeechPreferences::GetSpeechPlayCount(Container().CurrentSpeechDataKey(),
                                                             _mainSpeechType);
  if (heard < _defaultSpeechPlayCountLimit) return CombinedSpeechPlayer::PlaySpeech();
  Ask<PlayCombinedSpeechSignal>(_onLimitExpiredSpeechTypes);
}

}  // namespace Common::VoiceOverSpeech
