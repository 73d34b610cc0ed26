#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace tools {

// One note of a synthesised sound.
struct Tone {
  enum class Wave { Sine, Triangle, Square, Saw, Bell, Voice, Noise };
  enum class Shape { Pluck, Swell, Hold };

  Wave wave = Wave::Sine;
  Shape shape = Shape::Pluck;
  // The pitches that it glides through, as MIDI keys.
  std::vector<float> keys;
  // For a voice: the two formants, in hertz, of each vowel that it glides through.
  std::vector<engine::Vec2> vowels;
  float seconds = 0.2f;
  float attackSeconds = 0.005f;
  // In semitones, and from 0 to 1; both swing `wobbleHertz` times a second.
  float vibrato = 0, tremolo = 0;
  float wobbleHertz = 6;
  // For noise: the band's width relative to its pitch.
  float width = 0.7f;
};

// Mono, and silent at both ends.
std::vector<float> Synthesise(const Tone& tone, int sampleRate);

}  // namespace tools
