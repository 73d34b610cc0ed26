// What players and speakers say to each other. The string is the phrase set's key.
#pragma once

#include "core/signals/Signals.h"
#include "shell/services/speech/SpeechData.h"

namespace Common::VoiceOverSpeech {

struct PlaySingleSpeechSignal : ASignal<std::string, SpeechEntry, SpeakerType, SpeechType> {};
struct PlayCombinedSpeechSignal
    : ASignal<std::string, SpeechEntry, SpeakerType, std::vector<SpeechType>> {};
struct CancelSpeakerSpeechSignal : ASignal<SpeakerType> {};
// After each phrase that was begun, also one that was cancelled.
struct SpeechCompletedSignal : ASignal<std::string, SpeechType> {};

}  // namespace Common::VoiceOverSpeech
