/*
 * Opens the sound card through SDL, whose audio thread then calls Fill to pull frames from the
 * shared mixer. The open count tells the rest of the engine whether the card or the frame loop
 * drives the mix.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>

#include "engine/audio/VoiceMixer.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

// Some 20 ms: quick to answer a tap, yet safe on a machine that is busy drawing.
constexpr int BufferFrames = 1024;

void Fill(void* mixer, uint8_t* buffer, int size) {
  // SDL gives the size in bytes; at 8 bytes a stereo frame, 8192 make 1024 frames.
  static_cast<VoiceMixer*>(mixer)->Mix({reinterpret_cast<Vec2*>(buffer), size / sizeof(Vec2)});
}

}  // namespace

AudioDevice::AudioDevice() {
  SDL_AudioSpec format{.freq = MixRate,
                       .format = AUDIO_F32SYS,
                       .channels = 2,
                       .samples = BufferFrames,
                       .callback = Fill,
                       .userdata = &VoiceMixer::Instance()};
  bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (started) _device = SDL_OpenAudioDevice(nullptr, false, &format, nullptr, 0);
  if (!_device) {
    Log::Warning("There will be no sound: {}", SDL_GetError());
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  ++_openCount;
  // SDL opens devices paused, so this starts the callbacks.
  SDL_PauseAudioDevice(_device, false);
}

AudioDevice::~AudioDevice() {
  if (!_device) return;
  SDL_CloseAudioDevice(_device);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  --_openCount;
}

}  // namespace engine
