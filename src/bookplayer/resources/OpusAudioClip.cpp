/*
 * Opens a sound file as a clip, leaving the clip null on failure, and closes it on unloading.
 */
#include "bookplayer/resources/OpusAudioClip.h"

#include "bookplayer/resources/Download.h"

namespace BookPlayer {

OpusAudioClip::OpusAudioClip(const std::string& path) {
  try {
    audioClip = AudioClip::FromFile(Path(path).stem(), Download::ReadLocal(path));
  } catch (const std::runtime_error& error) {
    Log::Warning("The sound {} does not open: {}", path, error.what());
  }
}

void OpusAudioClip::Unload() {
  // The pointer is taken out first, so the destructor does nothing after an explicit Unload.
  if (auto clip = std::exchange(audioClip, nullptr)) clip->Close();
}

}  // namespace BookPlayer
