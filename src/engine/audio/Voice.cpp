#include "engine/audio/Voice.h"

namespace engine {
namespace {

constexpr float HighestPitch = 16;

// Catmull-Rom, between the two middle taps.
Vec2 Interpolate(const std::array<Vec2, 4>& taps, float t) {
  auto [a, b, c, d] = taps;
  return b + t / 2 * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
}

}  // namespace

Voice::Voice(std::shared_ptr<AudioClip> clip, double startTime)
    : _clip(std::move(clip)), _reader(*_clip), _startFrame(startTime * MixRate) {}

double Voice::Position() const {
  return static_cast<double>(_seenPhase) / OneFrame / _clip->SampleRate();
}

void Voice::SetPosition(double seconds) {
  double frame = seconds > 0 ? std::min(seconds, _clip->Seconds()) * _clip->SampleRate() : 0;
  _seenPhase = std::llround(frame) * OneFrame;
  _moved = true;
}

void Voice::Exchange() {
  if (std::exchange(_moved, false)) {
    _phase = _seenPhase;
    _reachedEnd = false;
    _nextTap.reset();
  }
  controls.stopped |= _clip->IsClosed();
  _live = controls;
  _seenPhase = _phase;
  _ended = _reachedEnd;
}

void Voice::Advance(int64_t clock, int64_t count, Vec2* output) {
  // A voice that is paused or stopped plays one block more, in which it fades out.
  bool halted = _live.paused || _live.stopped;
  Vec2 target = halted ? Vec2() : _live.gain;
  if (_reachedEnd || (halted && _gain == Vec2())) return;

  // Rounded up, so that a clip is never a frame longer than its length says.
  double pitch = _live.pitch > 0 ? std::min(_live.pitch, HighestPitch) : 0;
  auto step = static_cast<Phase>(std::ceil(pitch * _clip->SampleRate() / MixRate * OneFrame));

  int64_t offset = 0;
  if (_startFrame) {
    constexpr double RoundingError = 1e-4;
    double wait = std::max(0.0, *_startFrame - clock);
    if (wait - RoundingError > count - 1) return;
    offset = std::ceil(wait - RoundingError);
    // A resampled clip starts between two frames, so that it also ends where the next is due.
    if (step != OneFrame) _phase += std::max(0.0, offset - wait) * step;
    _gain = target;
    _startFrame.reset();
  }

  if (_live.loop) _phase %= Length();
  count -= offset;
  if (step > 0 && !_live.loop) count = Clamp((Length() - _phase + step - 1) / step, 0, count);

  if (output && step > 0 && count > 0) {
    std::array<Vec2, BlockFrames> block;
    std::span<Vec2> frames(block.data(), count);
    Render(frames, step);
    _lowPass.Apply(frames, _live.cutoffHertz);
    for (int64_t i = 0; i < count; ++i) {
      output[offset + i] += frames[i] * LerpUnclamped(_gain, target, (i + 1.f) / count);
    }
  } else {
    _nextTap.reset();
  }
  _gain = target;
  _phase += count * step;
  if (_live.loop) _phase %= Length();
  _reachedEnd = _phase >= Length();
}

void Voice::Render(std::span<Vec2> frames, Phase step) {
  if (!_nextTap) {
    _nextTap = _phase / OneFrame;
    for (int i = 0; i < 3; ++i) ShiftTaps();
    _taps[0] = _taps[1];
  }
  Phase fraction = _phase % OneFrame;
  for (Vec2& frame : frames) {
    frame = Interpolate(_taps, static_cast<float>(fraction) / OneFrame);
    for (fraction += step; fraction >= OneFrame; fraction -= OneFrame) ShiftTaps();
  }
}

void Voice::ShiftTaps() {
  int64_t& next = *_nextTap;
  if (next == _clip->Frames() && _live.loop) next = 0;
  _taps = {_taps[1], _taps[2], _taps[3],
           next < _clip->Frames() ? _reader.FrameAt(next++) : _taps[3]};
}

}  // namespace engine
