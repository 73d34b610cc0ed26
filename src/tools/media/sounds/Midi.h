// Music and notes played on General MIDI instruments. `Master` levels the results.
#pragma once

#include <string>
#include <vector>

#include "engine/soundfile/SoundFile.h"

namespace tools {

// A tune in ABC notation as a seamless stereo loop: exactly as long as its bars, with what rings
// on after the last laid over the first. A mistake throws a `Json::Error` that names its line.
engine::Pcm RenderMusic(const std::string& abc);

struct MidiNote {
  // 60 is middle C.
  int key;
  float start, seconds;
};

// In the order of their program numbers, and then "drums".
const std::vector<std::string>& InstrumentNames();

// Mono.
engine::Pcm RenderNotes(int instrument, const std::vector<MidiNote>& notes);

}  // namespace tools
