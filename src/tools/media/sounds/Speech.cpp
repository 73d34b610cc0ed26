/*
 * Reads text aloud and tells when each word is heard. Speak runs the espeak-ng program for the
 * samples, while TimeWords has the library synthesise the same text in this process just to gather
 * its events. Rehearse collects those into a Timeline, which TimeWords matches to the words
 * between blanks, filling in the words that got no time of their own.
 */
#include "tools/media/sounds/Speech.h"

#include <espeak-ng/speak_lib.h>

#include <map>
#include <mutex>

#include "engine/base/Errors.h"
#include "engine/base/Strings.h"
#include "engine/base/io/Files.h"
#include "tools/media/sounds/RunProgram.h"

namespace tools {

using namespace engine;

namespace {

// Shared by the program and the library, as is VoiceFor; if they differed, the word times would
// not fit the samples.
constexpr int WordsPerMinute = 135;

// A light, lively female voice.
std::string VoiceFor(const std::string& language) {
  return (language == "en" ? "en-us" : language) + "+f3";
}

struct Timeline {
  // By the index of the word's first character.
  std::map<size_t, float> wordStarts;
  // Ends of clauses in seconds, in rising order, which the search in TimeWords relies on.
  std::vector<float> pauses;
};

// Called by the library with a list of events that ends in a terminator. The Timeline arrives
// through the user data, and returning 0 lets the synthesis go on.
int Collect(short*, int, espeak_EVENT* event) {
  for (; event->type != espeakEVENT_LIST_TERMINATED; ++event) {
    auto& timeline = *static_cast<Timeline*>(event->user_data);
    float seconds = event->audio_position / 1000.f;
    if (event->type == espeakEVENT_WORD && event->length > 0) {
      // The library counts characters from 1 and the map from 0. If a position is reported twice,
      // the first time stays.
      timeline.wordStarts.emplace(event->text_position - 1, seconds);
    } else if (event->type == espeakEVENT_END) {
      timeline.pauses.push_back(seconds);
    }
  }
  return 0;
}

Timeline Rehearse(const std::string& text, const std::string& language) {
  static std::mutex oneAtATime;
  // The library's voice, rate and callback are global to the process, so one text must finish
  // before another begins.
  std::lock_guard lock(oneAtATime);
  static const bool ready =
      espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT) > 0;
  if (!ready || espeak_SetVoiceByName(VoiceFor(language).c_str()) != EE_OK) {
    throw DecodeError("there is no voice for '" + language + "'");
  }
  espeak_SetParameter(espeakRATE, WordsPerMinute, 0);
  espeak_SetSynthCallback(Collect);
  Timeline timeline;
  // In synchronous mode this returns after the last callback, so the local timeline is complete
  // and no longer in use. The size includes the closing zero.
  espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr,
               &timeline);
  return timeline;
}

}  // namespace

// The library carries state from one text into the next; only a process of its own gives the same
// samples every time.
Pcm Speak(const std::string& text, const std::string& language) {
  TemporaryFolder folder;
  RunProgram({"espeak-ng", "-b", "1", "-v", VoiceFor(language), "-s",
              std::to_string(WordsPerMinute), "-w", folder / "out.wav", "--", text});
  return DecodeSound(ReadFile(folder / "out.wav"));
}

std::vector<SpokenWord> TimeWords(const std::string& text, const std::string& language) {
  constexpr char32_t Blanks[] = U" \t\r\n";
  constexpr float Unknown = -1;
  Timeline timeline = Rehearse(text, language);
  // Word positions count characters, not bytes, so the text is decoded before its indices are
  // compared with them.
  std::u32string letters = DecodeUtf8(text);
  std::vector<SpokenWord> words;
  for (size_t end = 0, at; (at = letters.find_first_not_of(Blanks, end)) != letters.npos;) {
    // Searches from the end of the previous word, so an event placed on the blanks before a word
    // still counts as that word's.
    auto heard = timeline.wordStarts.lower_bound(std::min(at, end));
    end = letters.find_first_of(Blanks, at);
    bool known = heard != timeline.wordStarts.end() && heard->first < end;
    words.push_back({EncodeUtf8(letters.substr(at, end - at)), known ? heard->second : Unknown});
  }

  // The voice runs some words into the one before ("in the"); these share its time evenly.
  for (size_t first = 0, next; first < words.size(); first = next) {
    for (next = first + 1; next < words.size() && words[next].start == Unknown;) ++next;
    // If not even the first word has a time, it starts at 0.
    float start = std::max(words[first].start, 0.f);
    auto pause = std::ranges::upper_bound(timeline.pauses, start);
    float end = pause == timeline.pauses.end() ? start : *pause;
    // The group ends at the clause's end or the next timed word, whichever is earlier. If "in the"
    // starts at 1.0 and the next word at 1.4, each gets 0.2 seconds: 1.0 to 1.2 and 1.2 to 1.4.
    if (next < words.size()) end = std::min(end, words[next].start);
    float each = (end - start) / (next - first);
    for (size_t i = first; i < next; ++i) {
      words[i].start = start;
      // The minimum keeps rounding from carrying the last word past the group's end.
      words[i].end = start = std::min(start + each, end);
    }
  }
  return words;
}

}  // namespace tools
