/*
 * Builds clips from samples, files or generators and reads them back frame by frame. Each clip
 * starts in Make, which checks its numbers, and then receives one of three stores: decoded
 * samples, file bytes or a generator. An empty sample list marks a streamed clip, for which
 * ClipReader refills a small buffer as frames are asked for.
 */
#include "engine/audio/AudioClip.h"

#include <fmt/core.h>

#include "engine/assets/Assets.h"

namespace engine {
namespace {

// Limits on what a file may claim.
constexpr int MostChannels = 8;
constexpr int HighestSampleRate = 384000;
constexpr int64_t MostFrames = 1 << 30;

std::shared_ptr<Asset> LoadClip(const AssetSource& source) {
  return AudioClip::FromFile(source.name, source.Read());
}

const AssetLoader loader(AudioClip::Kind, LoadClip,
                         [](const AssetSource& source) { LoadClip(source); });

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Make(std::string name, int64_t frames, int channels,
                                           int sampleRate) {
  // With at least one frame and one channel, decoded samples are never empty, so IsStreamed stays
  // right; a rate above zero lets Seconds divide.
  if (frames < 1 || frames > MostFrames || channels < 1 || channels > MostChannels ||
      sampleRate < 1 || sampleRate > HighestSampleRate) {
    throw DecodeError(fmt::format("The sound '{}' cannot have {} frames of {} channels at {} Hz",
                                  name, frames, channels, sampleRate));
  }
  auto clip = std::make_shared<AudioClip>();
  clip->SetName(std::move(name));
  clip->_frames = frames;
  clip->_channels = channels;
  clip->_sampleRate = sampleRate;
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, Pcm pcm) {
  // Zero channels are passed on as zero frames, which Make rejects.
  auto clip = Make(std::move(name), pcm.channels ? pcm.Frames() : 0, pcm.channels, pcm.sampleRate);
  clip->_samples = std::move(pcm.samples);
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromFile(std::string name, Bytes file) {
  SoundFileReader reader(file);
  auto clip = Make(std::move(name), reader.Frames(), reader.Channels(), reader.SampleRate());
  if (clip->Seconds() > StreamAboveSeconds) {
    clip->_file = std::move(file);
  } else {
    clip->_samples.resize(clip->_frames * clip->_channels);
    reader.Read(clip->_samples);
  }
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromGenerator(std::string name, Generator generator,
                                                    bool streamed) {
  auto clip = Make(std::move(name), generator.frames, generator.channels, generator.sampleRate);
  if (streamed) {
    clip->_generator = std::move(generator);
  } else {
    clip->_samples.resize(clip->_frames * clip->_channels);
    generator.read(clip->_samples);
  }
  return clip;
}

void AudioClip::Close() {
  _closed = true;
  // Waits for a Generate call under way, then drops the generator so that none can follow.
  std::lock_guard lock(_generating);
  _generator = {};
}

void AudioClip::Generate(int64_t frame, std::span<float> samples) {
  std::lock_guard lock(_generating);
  if (!_generator.read) return;
  // Readers of one clip share its generator, so another voice may have moved it; frames read in
  // order need no seek.
  if (frame != _generatorPosition && _generator.seek) _generator.seek(frame);
  _generator.read(samples);
  _generatorPosition = frame + std::ssize(samples) / _channels;
}

ClipReader::ClipReader(AudioClip& clip) : _clip(clip) {
  if (!clip._file.empty()) _decoder.emplace(clip._file);
  _samples = clip.IsStreamed() ? _buffer.data() : clip._samples.data();
  // Decoded clips have all their frames at hand, so within the clip FrameAt fetches only for
  // streamed ones.
  _end = clip.IsStreamed() ? 0 : clip._frames;
}

void ClipReader::Fetch(int64_t frame) {
  // The buffer holds 1024 stereo frames, fewer near the end: from frame 479,500 of 480,000 only
  // 500 are fetched.
  int64_t count = std::min(std::ssize(_buffer) / _clip._channels, _clip._frames - frame);
  std::span<float> samples(_buffer.data(), count * _clip._channels);
  // What a damaged file or a closed generator does not give is silence.
  std::ranges::fill(samples, 0.f);
  if (_decoder) {
    if (frame != _end) _decoder->Seek(frame);
    _decoder->Read(samples);
  } else {
    _clip.Generate(frame, samples);
  }
  _first = frame;
  _end = frame + count;
}

}  // namespace engine
