// Sound as a whole. See docs/engine/audio.md.
#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/base/Event.h"

namespace engine {

namespace Audio {

// The audio clock, in seconds. It ignores the time scale, and stands still during a pause.
double Now();

// Of everything, from 0 to 1.
float Volume();
void SetVolume(float volume);

// Holds every sound where it is; they still count as playing. The app's own pause does the same.
bool IsPaused();
void SetPaused(bool paused);

// Raised inside every call that plays or schedules a clip.
Event<const AudioClip&>& Started();

// The keys of the clips that sound now or are scheduled, unpaused, whoever started them: what a
// listener hears, each told as `HeardAs` tells it.
std::vector<std::string> HeardKeys();
// A clip's key; for a clip made by code, which has none, such as a book's sound read from its
// folder, its name in brackets: "(Sounds/music)". So no sound is told with an empty key.
std::string HeardAs(const AudioClip& clip);

}  // namespace Audio

// For tests: collects what would be heard while it exists. It needs the audio device to be closed.
class AudioCapture {
 public:
  AudioCapture();
  AudioCapture(const AudioCapture&) = delete;
  AudioCapture& operator=(const AudioCapture&) = delete;
  ~AudioCapture();

  // Left and right, 48,000 to the second.
  std::vector<Vec2> frames;
};

}  // namespace engine
