#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace BookPlayer {

// The clip of an ".opus" file. One that is longer than five seconds is decoded as it plays.
class OpusAudioClip {
 public:
  explicit OpusAudioClip(const std::string& path);
  OpusAudioClip(const OpusAudioClip&) = delete;
  ~OpusAudioClip() { Unload(); }

  // Ends the clip wherever it plays.
  void Unload();

  // Null when the file did not open.
  std::shared_ptr<engine::AudioClip> audioClip;
};

}  // namespace BookPlayer
