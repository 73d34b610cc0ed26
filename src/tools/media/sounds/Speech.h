// Text read aloud. `language` is a code such as "en", "ru" or "pt-br". Usable on any thread.
#pragma once

#include <string>
#include <vector>

#include "engine/soundfile/SoundFile.h"

namespace tools {

// `Master` levels the result.
engine::Pcm Speak(const std::string& text, const std::string& language);

struct SpokenWord {
  // As it stands between blanks in the text, with its punctuation.
  std::string text;
  // In seconds. A word ends where the next starts, or with its clause.
  float start, end;
};

// When each word of the text is heard in what `Speak` gives.
std::vector<SpokenWord> TimeWords(const std::string& text, const std::string& language);

}  // namespace tools
