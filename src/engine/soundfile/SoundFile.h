// Sound files in memory: WAV, FLAC, Ogg Vorbis and Ogg Opus. Usable on any thread.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/base/data/Bytes.h"

namespace engine {

// Samples from -1 to 1. A frame is one sample of each channel, side by side.
struct Pcm {
  int sampleRate = 48000;
  int channels = 1;
  std::vector<float> samples;

  size_t Frames() const { return samples.size() / channels; }
  double Seconds() const { return static_cast<double>(Frames()) / sampleRate; }
};

// Decodes a file piece by piece. The bytes must outlive the reader.
class SoundFileReader {
 public:
  // Throws `DecodeError` when the bytes are not a sound file.
  explicit SoundFileReader(ByteView file);
  ~SoundFileReader();

  int SampleRate() const;
  int Channels() const;
  // As the file claims; a damaged one may hold fewer.
  int64_t Frames() const;

  // Exact. In Ogg Vorbis it decodes its way there, so only the start is reached at once.
  void Seek(int64_t frame);
  // Returns the number of frames read, which falls short only at the end.
  size_t Read(std::span<float> samples);

 private:
  struct State;
  std::unique_ptr<State> _state;
};

// Throws `DecodeError`.
Pcm DecodeSound(ByteView file);

enum class SoundFormat { Wav, OggVorbis };

// The same samples always give the same bytes, and decode to the same number of frames.
Bytes EncodeSound(const Pcm& pcm, SoundFormat format);

}  // namespace engine
