#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Track.h"
#include "engine/assets/Asset.h"

namespace engine {

// An operation that a clip calls when it passes a time.
struct ClipCall {
  float seconds = 0;
  std::string path, operation;
  std::optional<Json> argument;
  // Where the argument's asset names are looked up.
  std::string pack;
};

template <>
struct Codec<ClipCall> : PlainCodec<ClipCall> {
  static void Read(ClipCall& call, const Json& data, DataReader& reader);
};

// A map from addresses to keys.
struct TrackList : std::vector<Track> {};

template <>
struct Codec<TrackList> : PlainCodec<TrackList> {
  static void Read(TrackList& tracks, const Json& data, DataReader& reader);
};

// Changes properties of an object and its children over time; docs/engine/animation.md has the
// notation.
//
//   {seconds: 3, waves: {rotation: 5}}
//   {keys: {Door:scale.x: {0: 1, 0.4 OutBack: 0.2}}, calls: [{at: 0.4, call: Opened}]}
class AnimationClip : public ConfigAsset {
 public:
  // Always positive.
  float Seconds() const { return *_seconds; }
  bool Loops() const { return *_loop; }
  // Where it starts when nobody says, from 0 to 1: anywhere, if it has a random phase.
  float PickStart() const;

  const std::vector<Track>& Tracks() const { return _tracks; }
  // By ascending time.
  const std::vector<ClipCall>& Calls() const { return _calls; }

  // The time within the clip after so many of its lengths.
  float SecondsAt(double normalizedTime) const;
  Vec4 Sample(const Track& track, float seconds) const;

  void OnLoaded() override;

 private:
  std::optional<float> _seconds;
  std::optional<bool> _loop, _randomPhase;
  Ease _ease = Ease::InOutSine;
  // Once loaded, the first holds all three.
  TrackList _tracks, _offsets, _waves;
  std::vector<ClipCall> _calls;

  ENGINE_TYPE(AnimationClip, ConfigAsset,
              Fields((_seconds, AtLeast(0)), _loop, _randomPhase, _ease, (_tracks, "keys"),
                     _offsets, _waves, _calls));
};

}  // namespace engine
