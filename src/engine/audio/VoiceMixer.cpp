#include "engine/audio/VoiceMixer.h"

#include "engine/audio/Audio.h"

namespace engine {
namespace {

// Bends what is too loud instead of cutting it off.
float Limit(float sample) {
  constexpr float Knee = 0.8f, Room = 1 - Knee;
  float excess = std::abs(sample) - Knee;
  if (std::isnan(excess)) return 0;
  return excess <= 0 ? sample : std::copysign(Knee + Room * std::tanh(excess / Room), sample);
}

}  // namespace

VoiceMixer& VoiceMixer::Instance() {
  // Never destroyed, since the audio thread and other statics may outlast it.
  static auto* mixer = new VoiceMixer;
  return *mixer;
}

std::shared_ptr<Voice> VoiceMixer::Start(std::shared_ptr<AudioClip> clip, double startTime) {
  return _starting.emplace_back(std::allocate_shared<Voice>(std::pmr::polymorphic_allocator(&_pool),
                                                            std::move(clip), startTime));
}

void VoiceMixer::Exchange(const Controls& controls) {
  {
    std::lock_guard lock(_mixing);
    _controls = controls;
    _voices.insert(_voices.end(), _starting.begin(), _starting.end());
    for (std::shared_ptr<Voice>& voice : _voices) {
      voice->Exchange();
      if (voice->IsFinished()) _finished.push_back(std::move(voice));
    }
    std::erase(_voices, nullptr);
  }
  // Clips and decoders are freed without keeping the audio thread waiting.
  _starting.clear();
  _finished.clear();
}

std::vector<std::string> VoiceMixer::HeardKeys() {
  std::lock_guard lock(_mixing);
  std::vector<std::string> keys;
  for (const auto* voices : {&_voices, &_starting}) {
    for (const std::shared_ptr<Voice>& voice : *voices) {
      if (!voice->IsOver() && !voice->controls.paused)
        keys.push_back(Audio::HeardAs(voice->Clip()));
    }
  }
  return keys;
}

void VoiceMixer::Reset() {
  std::lock_guard lock(_mixing);
  _starting.clear();
  _voices.clear();
  _controls = {};
  _volume = 1;
  _lowPass = {};
  _clock = 0;
}

void VoiceMixer::Mix(std::span<Vec2> output) {
  std::ranges::fill(output, Vec2());
  std::lock_guard lock(_mixing);
  for (size_t at = 0; at < output.size(); at += Voice::BlockFrames) {
    float target = _controls.paused ? 0 : _controls.volume;
    if (_controls.paused && _volume == 0) return;

    std::span<Vec2> block = output.subspan(at, std::min(Voice::BlockFrames, output.size() - at));
    Advance(std::ssize(block), block.data());
    _lowPass.Apply(block, _controls.cutoffHertz);
    for (float done = 0; Vec2 & frame : block) {
      frame *= LerpUnclamped(_volume, target, ++done / block.size());
      frame = {Limit(frame.x), Limit(frame.y)};
    }
    _volume = target;
  }
}

void VoiceMixer::Skip(int64_t frames) {
  std::lock_guard lock(_mixing);
  _volume = _controls.paused ? 0 : _controls.volume;
  if (!_controls.paused) Advance(frames, nullptr);
}

void VoiceMixer::Advance(int64_t count, Vec2* output) {
  for (const std::shared_ptr<Voice>& voice : _voices) voice->Advance(_clock, count, output);
  _clock += count;
}

}  // namespace engine
