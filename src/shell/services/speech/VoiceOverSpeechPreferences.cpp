#include "shell/services/speech/VoiceOverSpeechPreferences.h"

#include "engine/tasks/Phase.h"

namespace Common::VoiceOverSpeech {
namespace {

constexpr const char* CurrentSpeechKey = "current_speech";
constexpr const char* IntroductionPrefix = "played_asset_introduction_speech_state";

std::shared_ptr<Prefs::Data> openStore;
const FrameStep closeStore(Phase::Shutdown, [] { openStore = nullptr; });

Prefs::Data& Store() {
  if (!openStore) openStore = Prefs::Load("VoiceOverSpeechPreferences");
  return *openStore;
}

void Write(std::string_view key, Prefs::Value value) {
  Store().Set(key, std::move(value));
  Store().Save();
}

std::string CountKey(const std::string& key, SpeechType type) {
  return "speech_played" + key + EnumName(type);
}

}  // namespace

std::string VoiceOverSpeechPreferences::GetCurrentSpeechData() {
  return Store().Get(CurrentSpeechKey, "");
}

void VoiceOverSpeechPreferences::SetCurrentSpeechData(const std::string& key) {
  Write(CurrentSpeechKey, key);
}

int VoiceOverSpeechPreferences::GetSpeechPlayCount(const std::string& key, SpeechType type) {
  return Store().Get(CountKey(key, type), 0);
}

void VoiceOverSpeechPreferences::SetSpeechPlayCount(const std::string& key, SpeechType type,
                                                    int value) {
  Write(CountKey(key, type), value);
}

void VoiceOverSpeechPreferences::IncrementSpeechPlayCount(const std::string& key, SpeechType type) {
  SetSpeechPlayCount(key, type, GetSpeechPlayCount(key, type) + IncrementValue);
}

bool VoiceOverSpeechPreferences::GetPlayedIntroductionSpeechState(const std::string& name) {
  return Store().Get(IntroductionPrefix + name, false);
}

void VoiceOverSpeechPreferences::SetPlayedIntroductionSpeechState(const std::string& name,
                                                                  bool value) {
  Write(IntroductionPrefix + name, value);
}

}  // namespace Common::VoiceOverSpeech
