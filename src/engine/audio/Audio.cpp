/*
 * Joins the sources, the mixer and the clock once a frame. The audio step updates the sources,
 * then hands the mixer the volume, filter cutoff and pause state; with no device open it also
 * moves the mixer on by the real time passed. Setters only change the shared state, which reaches
 * the mixer at the next exchange.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/VoiceMixer.h"
#include "engine/scene/Application.h"
#include "engine/tasks/Phase.h"
#include "engine/tasks/Time.h"

namespace engine {
namespace {

struct AudioState {
  float volume = 1;
  bool paused = false;
  bool followsAppPause = false;
  // The part of a frame of the mix that real time is ahead or behind by.
  double framesOwed = 0;
  Event<const AudioClip&> started;
};

AudioState& State() {
  static AudioState state;
  return state;
}

// Only one capture is served at a time, so two must not overlap.
AudioCapture* capture = nullptr;

void Exchange() {
  Ref<AudioListener> listener = AudioListener::Current();
  AudioSource::UpdateAll();
  VoiceMixer::Instance().Exchange(
      {.volume = State().volume,
       .cutoffHertz =
           listener ? AudioLowPassFilter::CutoffOn(listener->Object()) : LowPass::OpenHertz,
       .paused = State().paused || Application::IsPaused()});
}

void KeepTimeWithoutDevice() {
  State().framesOwed += double{Time::RealDelta()} * MixRate;
  // Whole frames are mixed and the remainder is carried over, so rounding does not add up. If
  // MixRate is 48,000, steps of 1/144 s owe 333.33 frames each and give 333, 334 and 333.
  int64_t count = std::llround(State().framesOwed);
  State().framesOwed -= count;
  if (count <= 0) return;
  if (capture) {
    capture->frames.resize(capture->frames.size() + count);
    // The span is taken after the resize, which may move the storage.
    VoiceMixer::Instance().Mix(std::span(capture->frames).last(count));
  } else {
    VoiceMixer::Instance().Skip(count);
  }
  Exchange();
}

const FrameStep update(Phase::Audio, [] {
  // A paused app may run no further frame.
  if (!std::exchange(State().followsAppPause, true)) {
    Application::Paused().Add(&WholeRun(), [] { Exchange(); });
  }
  Exchange();
  if (!AudioDevice::IsOpen()) KeepTimeWithoutDevice();
});

const FrameStep shutDown(Phase::Shutdown, [] {
  VoiceMixer::Instance().Reset();
  // Also clears followsAppPause, so a later run subscribes to the app's pause again.
  State() = {};
});

}  // namespace

namespace Audio {

double Now() { return VoiceMixer::Instance().Seconds(); }
float Volume() { return State().volume; }
void SetVolume(float volume) { State().volume = Clamp01(volume); }
bool IsPaused() { return State().paused; }
void SetPaused(bool paused) { State().paused = paused; }
Event<const AudioClip&>& Started() { return State().started; }

std::vector<std::string> HeardKeys() { return VoiceMixer::Instance().HeardKeys(); }

std::string HeardAs(const AudioClip& clip) {
  return clip.Key().empty() ? "(" + clip.Name() + ")" : clip.Key();
}

}  // namespace Audio

AudioCapture::AudioCapture() { capture = this; }
AudioCapture::~AudioCapture() { capture = nullptr; }

}  // namespace engine
