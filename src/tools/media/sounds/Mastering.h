// The last step for every sound, whatever made it: one loudness, no clipping, no clicks.
#pragma once

#include "engine/soundfile/SoundFile.h"

namespace tools {

struct Level {
  // Above or below the loudness that effects and speech share.
  float decibels = 0;
  // A loop keeps its length and its ends; anything else is trimmed and faded.
  bool loops = false;
};
inline constexpr Level MusicLevel{-8, true};

// Decibels below full scale of the louder stretches, with the bass counted less, as ears do.
float Loudness(const engine::Pcm& pcm);

// The factor that brings a sound to the common loudness, plus `decibels`. Throws for silence.
float GainToLevel(const engine::Pcm& pcm, float decibels);

// Nothing is cut from the start, so times within the sound stay true.
engine::Pcm Master(engine::Pcm pcm, Level level = {});

}  // namespace tools
