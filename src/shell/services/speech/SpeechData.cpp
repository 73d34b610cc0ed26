/*
 * Turns spoken lines into clips for each locale and picks the entry for the current language.
 * Reading a line resolves one clip key per locale, `OnLoaded` regroups the lines by locale, and
 * the container then searches those entries.
 */
#include "shell/services/speech/SpeechData.h"

#include "engine/localization/Localization.h"

using namespace Common::VoiceOverSpeech;

void engine::Codec<SpokenLine>::Read(SpokenLine& line, const Json& data, DataReader& reader) {
  for (const EnumEntry& locale : EnumEntries<SpeechDataLocaleType>()) {
    // A line `hello` becomes `en/hello` for the locale `en`, so the clips of all locales must
    // share one name.
    Json name(locale.name + "/" + data.AsText());
    name.SetLine(data.Line());
    line.clips[SpeechDataLocaleType(locale.value)].key = reader.ResolveKey(name, AudioClip::Kind);
  }
}

namespace Common::VoiceOverSpeech {

// Turns phrases that hold lines with a clip per locale into locales that hold phrases with a clip
// per line, in the same order. Without lines, the entries stay as they are.
void SpeechData::OnLoaded() {
  if (_lines.empty()) return;
  for (const EnumEntry& locale : EnumEntries<SpeechDataLocaleType>()) {
    SpeechLocalizableData entry{SpeechDataLocaleType(locale.value)};
    for (const auto& [type, lines] : _lines) {
      SpeechClipData& phrase = entry.speechClipData.emplace_back(type);
      for (const SpokenLine& line : lines) {
        phrase.clipsReference.push_back(line.clips.at(entry.speechDataLocaleType));
      }
    }
    _speechLocalizableData.push_back(std::move(entry));
  }
}

SpeechEntry SpeechDataContainer::CurrentLocalizableData() const {
  // Data that was set explicitly wins over the language, and is handed out as a copy.
  if (_currentSpeechData) return std::make_shared<SpeechLocalizableData>(*_currentSpeechData);
  return GetCurrentDataByLocale();
}

SpeechEntry SpeechDataContainer::GetCurrentDataByLocale() const {
  if (!speechData) return nullptr;
  std::string language = Localization::CurrentLanguageCode();
  SpeechEntry english;
  for (const SpeechLocalizableData& entry : speechData->Entries()) {
    // The pointer leads to the entry but shares ownership of the whole `speechData`, so the entry
    // stays valid while the caller holds it.
    if (EnumName(entry.speechDataLocaleType) == language) return {speechData, &entry};
    // Only remembered, since an exact match may still follow. With neither, the result is null.
    if (entry.speechDataLocaleType == SpeechDataLocaleType::en) english = {speechData, &entry};
  }
  return english;
}

}  // namespace Common::VoiceOverSpeech
