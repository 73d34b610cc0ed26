// What a narrator can say, in each language. See docs/shell/shell.md.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"

namespace Common::VoiceOverSpeech {

enum class SpeakerType { InstructionSpeaker, ObjectSpeaker };

// The names are parts of stored keys.
enum class SpeechType {
  None,
  MiniGameName,
  IntroductionStart,
  IntroductionEnd,
  Ending,
  Touch,
  LullabyTutorialIsCovered,
  LullabyTutorialLightsOff,
  Greeting,
  Praise,
  Replay,
  Load,
};

// The names are language codes.
enum class SpeechDataLocaleType { en, ru, de };

// One phrase, and the ways of saying it.
struct SpeechClipData {
  SpeechType speechType = SpeechType::None;
  std::vector<AssetKey<AudioClip>> clipsReference;

  ENGINE_RECORD(SpeechClipData, Fields(speechType, clipsReference));
};

struct SpeechLocalizableData {
  SpeechDataLocaleType speechDataLocaleType = SpeechDataLocaleType::en;
  std::vector<SpeechClipData> speechClipData;

  ENGINE_RECORD(SpeechLocalizableData, Fields(speechDataLocaleType, speechClipData));
};

// A line of a `*.speech.yaml` file. Data gives its name once, and it must exist in every language.
struct SpokenLine {
  std::map<SpeechDataLocaleType, AssetKey<AudioClip>> clips;
};

}  // namespace Common::VoiceOverSpeech

template <>
struct engine::Codec<Common::VoiceOverSpeech::SpokenLine>
    : PlainCodec<Common::VoiceOverSpeech::SpokenLine> {
  static void Read(Common::VoiceOverSpeech::SpokenLine& line, const Json& data, DataReader& reader);
};

namespace Common::VoiceOverSpeech {

// A phrase set. Data lists its clips language by language, or names `lines` for all at once.
class SpeechData : public ConfigAsset {
 public:
  // Names the set in play counts and signals. A set that is to be found by its key is a file of
  // that name.
  const std::string& SpeechKey() const { return _key; }
  const std::vector<SpeechLocalizableData>& Entries() const { return _speechLocalizableData; }

  void OnLoaded() override;

 private:
  std::string _key;
  std::vector<SpeechLocalizableData> _speechLocalizableData;
  std::map<SpeechType, std::vector<SpokenLine>> _lines;

  ENGINE_TYPE(SpeechData, ConfigAsset, Fields(_key, _speechLocalizableData, _lines));
};

// A language's part of a phrase set; null for none.
using SpeechEntry = std::shared_ptr<const SpeechLocalizableData>;

// Holds the phrase set of the players and invokers that refer to it.
class SpeechDataContainer : public Component {
 public:
  std::string CurrentSpeechDataKey() const { return speechData ? speechData->SpeechKey() : ""; }
  // The pinned entry, or else the current language's.
  SpeechEntry CurrentLocalizableData() const;
  // English stands in for a language that the set lacks.
  SpeechEntry GetCurrentDataByLocale() const;
  void SetCurrentSpeechData(std::shared_ptr<SpeechData> data) { speechData = std::move(data); }

  std::shared_ptr<SpeechData> speechData;

 private:
  std::optional<SpeechLocalizableData> _currentSpeechData;

  ENGINE_COMPONENT(SpeechDataContainer, Component, Fields(speechData, _currentSpeechData),
                   Operations(SetCurrentSpeechData));
};

}  // namespace Common::VoiceOverSpeech
