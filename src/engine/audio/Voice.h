#pragma once

#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/audio/LowPass.h"

namespace engine {

// One playing of one clip; scenes use `AudioSource`. The main thread sets its public members and
// sees its progress as of the last `Exchange`, so nothing changes under it within a frame.
class Voice {
 public:
  static constexpr size_t BlockFrames = 256;

  struct Controls {
    // Left and right.
    Vec2 gain;
    float pitch = 1;
    float cutoffHertz = LowPass::OpenHertz;
    bool loop = false, paused = false, stopped = false;
  };

  // `startTime` is on the audio clock; one that has passed means at once.
  Voice(std::shared_ptr<AudioClip> clip, double startTime);

  const AudioClip& Clip() const { return *_clip; }
  bool IsOver() const { return _ended || controls.stopped; }
  // In seconds of the clip.
  double Position() const;
  void SetPosition(double seconds);

  Controls controls;

 private:
  friend class VoiceMixer;

  // Frames of the clip in fixed point, so that skipping and mixing agree exactly.
  using Phase = int64_t;
  static constexpr Phase OneFrame = Phase{1} << 32;

  // The mixer calls these under its lock.
  void Exchange();
  bool IsFinished() const { return _ended || (controls.stopped && _gain == Vec2()); }
  // Plays `count` frames from `clock`, adding them to `output` unless that is null.
  void Advance(int64_t clock, int64_t count, Vec2* output);

  Phase Length() const { return _clip->Frames() * OneFrame; }
  void Render(std::span<Vec2> frames, Phase step);
  void ShiftTaps();

  std::shared_ptr<AudioClip> _clip;

  // The main thread's.
  Phase _seenPhase = 0;
  bool _moved = false, _ended = false;

  // The mixer's.
  ClipReader _reader;
  Controls _live{.paused = true};
  std::optional<double> _startFrame;
  Phase _phase = 0;
  Vec2 _gain;
  bool _reachedEnd = false;
  LowPass _lowPass;
  // The frames around the phase, and the one to come after them; none when they must be read anew.
  std::array<Vec2, 4> _taps;
  std::optional<int64_t> _nextTap;
};

}  // namespace engine
