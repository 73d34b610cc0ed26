#pragma once

#include <atomic>
#include <memory>
#include <memory_resource>
#include <mutex>
#include <vector>

#include "engine/audio/Voice.h"

namespace engine {

// Adds up the voices and counts the audio clock. `Mix` may be called on the audio thread; all else
// belongs to the main thread.
class VoiceMixer {
 public:
  static VoiceMixer& Instance();

  struct Controls {
    float volume = 1;
    float cutoffHertz = LowPass::OpenHertz;
    // Everything stands still, the clock included.
    bool paused = false;
  };

  // The voice is heard from the next `Exchange`.
  std::shared_ptr<Voice> Start(std::shared_ptr<AudioClip> clip, double startTime);
  // Hands the controls of all voices to the audio thread at one moment, and takes their progress.
  void Exchange(const Controls& controls);
  void Reset();
  // See `Audio::HeardKeys`.
  std::vector<std::string> HeardKeys();

  void Mix(std::span<Vec2> output);
  // Lets time pass as `Mix` would, at next to no cost.
  void Skip(int64_t frames);

  double Seconds() const { return static_cast<double>(_clock) / MixRate; }

 private:
  void Advance(int64_t count, Vec2* output);

  // Recycles voices, so that playing a sound does not allocate.
  std::pmr::unsynchronized_pool_resource _pool{{.largest_required_pool_block = 2 * sizeof(Voice)}};
  std::vector<std::shared_ptr<Voice>> _starting, _finished;
  std::atomic<int64_t> _clock = 0;

  std::mutex _mixing;
  std::vector<std::shared_ptr<Voice>> _voices;
  Controls _controls;
  float _volume = 1;
  LowPass _lowPass;
};

}  // namespace engine
