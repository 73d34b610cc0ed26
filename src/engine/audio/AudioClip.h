#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <span>

#include "engine/assets/Asset.h"
#include "engine/soundfile/SoundFile.h"

namespace engine {

// A sound that sources can play, any number of them at once. A streamed clip is decoded as it
// plays. Only the first two channels are heard.
class AudioClip : public Asset {
 public:
  static constexpr std::string_view Kind = "sound";
  static constexpr double StreamAboveSeconds = 5;

  // Samples made by code. When streamed, both calls come on the audio thread; they must not throw,
  // nor touch anything that belongs to the main thread.
  struct Generator {
    int64_t frames = 0;
    int channels = 1;
    int sampleRate = 48000;
    // Fills the span with the frames that come next.
    std::function<void(std::span<float>)> read;
    // Moves to a frame. May be empty.
    std::function<void(int64_t)> seek;
  };

  // All three throw `DecodeError` for what cannot be played.
  static std::shared_ptr<AudioClip> FromSamples(std::string name, Pcm pcm);
  // The bytes of a WAV, Ogg Vorbis or Ogg Opus file. A long one is streamed.
  static std::shared_ptr<AudioClip> FromFile(std::string name, Bytes file);
  // Unless `streamed`, all samples are read before this returns.
  static std::shared_ptr<AudioClip> FromGenerator(std::string name, Generator generator,
                                                  bool streamed);

  int64_t Frames() const { return _frames; }
  int Channels() const { return _channels; }
  int SampleRate() const { return _sampleRate; }
  double Seconds() const { return static_cast<double>(_frames) / _sampleRate; }
  bool IsStreamed() const { return _samples.empty(); }

  // Ends the clip wherever it plays, for good. Once this returns, its generator is never called.
  void Close();
  bool IsClosed() const { return _closed; }

 private:
  friend class ClipReader;

  static std::shared_ptr<AudioClip> Make(std::string name, int64_t frames, int channels,
                                         int sampleRate);
  void Generate(int64_t frame, std::span<float> samples);

  int64_t _frames = 0;
  int _channels = 1, _sampleRate = 1;
  bool _closed = false;

  // One of these three holds the sound.
  std::vector<float> _samples;
  Bytes _file;
  Generator _generator;

  std::mutex _generating;
  int64_t _generatorPosition = 0;
};

// Reads a clip's frames for one voice, fastest in order. The clip must outlive it.
class ClipReader {
 public:
  explicit ClipReader(AudioClip& clip);
  ClipReader(const ClipReader&) = delete;

  // Left and right.
  Vec2 FrameAt(int64_t frame) {
    if (frame < _first || frame >= _end) Fetch(frame);
    const float* samples = _samples + (frame - _first) * _clip._channels;
    return {samples[0], samples[_clip._channels > 1]};
  }

 private:
  void Fetch(int64_t frame);

  AudioClip& _clip;
  std::optional<SoundFileReader> _decoder;
  std::array<float, 2048> _buffer;
  // The frames at hand.
  const float* _samples = nullptr;
  int64_t _first = 0, _end = 0;
};

}  // namespace engine
