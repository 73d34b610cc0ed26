#pragma once

#include <cstdint>

namespace engine {

// While this is open, the sound card plays the mix and drives the audio clock. Otherwise the app
// is silent and the audio clock follows the engine's real time, as the driver and tests need.
class AudioDevice {
 public:
  // Logs a warning, and stays closed, when there is no sound card.
  AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;
  ~AudioDevice();

  static bool IsOpen() { return _openCount > 0; }

 private:
  static inline int _openCount = 0;

  uint32_t _device = 0;
};

}  // namespace engine
