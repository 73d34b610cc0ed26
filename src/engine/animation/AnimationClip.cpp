#include "engine/animation/AnimationClip.h"

#include "engine/base/Random.h"
#include "engine/scene/SceneReader.h"

namespace engine {

void Codec<ClipCall>::Read(ClipCall& call, const Json& data, DataReader& reader) {
  data.AllowOnly({"at", "target", "call", "with"});
  call = {data["at"].Or(0.f), data["target"].Or(""), data.At("call").AsText()};
  if (call.seconds < 0) data.Fail("a call cannot come before the clip's start");
  if (const Json* argument = data.Find("with")) call.argument = *argument;
  if (auto* scene = dynamic_cast<SceneReader*>(&reader)) call.pack = scene->CurrentPack();
}

void Codec<TrackList>::Read(TrackList& tracks, const Json& data, DataReader& reader) {
  tracks.clear();
  for (const auto& [address, keys] : data.Members()) {
    tracks.push_back(Track::Read(address, keys, reader));
  }
}

void AnimationClip::OnLoaded() {
  _loop = _loop.value_or(!_waves.empty());
  _randomPhase = _randomPhase.value_or(*_loop && !_waves.empty() && _tracks.empty());
  for (auto [list, mode] :
       {std::pair(&_offsets, Track::Mode::Offset), {&_waves, Track::Mode::Wave}}) {
    for (Track& track : std::exchange(*list, {})) {
      track.mode = mode;
      _tracks.push_back(std::move(track));
    }
  }
  // Calls at the same time keep their written order.
  for (ClipCall& call : std::exchange(_calls, {})) {
    auto later = std::ranges::upper_bound(_calls, call.seconds, {}, &ClipCall::seconds);
    _calls.insert(later, std::move(call));
  }

  float last = _calls.empty() ? 0 : _calls.back().seconds;
  if (_seconds && (*_seconds <= 0 || *_seconds < last)) {
    throw std::runtime_error("a clip's seconds must be positive, and reach its last call");
  }
  for (const Track& track : _tracks) last = std::max(last, track.keys.back().time);
  _seconds = _seconds.value_or(last > 0 ? last : 1);
  for (Track& track : _tracks) track.Fit(*_seconds);
}

float AnimationClip::PickStart() const { return *_randomPhase ? Random::Value() : 0; }

float AnimationClip::SecondsAt(double normalizedTime) const {
  return Seconds() *
         (Loops() ? normalizedTime - std::floor(normalizedTime) : Clamp(normalizedTime, 0, 1));
}

Vec4 AnimationClip::Sample(const Track& track, float seconds) const {
  Vec4 value = track.Sample(seconds, _ease);
  return track.mode == Track::Mode::Wave ? value * std::sin(2 * Pi * seconds / Seconds()) : value;
}

}  // namespace engine
