#pragma once

#include "core/storage/Prefs.h"
#include "shell/services/speech/SpeechData.h"

namespace Common::VoiceOverSpeech {

// What the child has heard, over all runs. Every setter saves at once.
class VoiceOverSpeechPreferences {
 public:
  // The key of the phrase set of the game that was opened last.
  static std::string GetCurrentSpeechData();
  static void SetCurrentSpeechData(const std::string& key);

  // How often the phrase was begun.
  static int GetSpeechPlayCount(const std::string& key, SpeechType type);
  static void SetSpeechPlayCount(const std::string& key, SpeechType type, int value);
  static void IncrementSpeechPlayCount(const std::string& key, SpeechType type);

  static bool GetPlayedIntroductionSpeechState(const std::string& name);
  static void SetPlayedIntroductionSpeechState(const std::string& name, bool value);

 private:
  static constexpr int IncrementValue = 1;
};

}  // namespace Common::VoiceOverSpeech
