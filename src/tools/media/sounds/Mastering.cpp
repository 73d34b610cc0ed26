/*
 * Brings a finished sound to a common loudness, keeps its peaks below a ceiling and tidies its
 * ends. Loudness feeds GainToLevel, whose factor Master lowers further if a peak would rise too
 * high. Trimming and fading come last and are skipped for loops.
 */
#include "tools/media/sounds/Mastering.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/base/Errors.h"
#include "engine/base/Math.h"

namespace tools {

using namespace engine;

namespace {

constexpr float CommonLoudness = -20;
// Leaves room for the overshoot of compression and resampling.
constexpr float HighestPeak = 0.8f;
constexpr float Inaudible = 0.002f;
constexpr float FadeInSeconds = 0.001f, FadeOutSeconds = 0.01f;

void TrimEnd(Pcm& pcm) {
  size_t end = pcm.samples.size();
  while (end > 0 && std::abs(pcm.samples[end - 1]) < Inaudible) --end;
  // Rounds up to a whole frame: in stereo, an end of 5 samples becomes 6.
  pcm.samples.resize((end + pcm.channels - 1) / pcm.channels * pcm.channels);
}

void FadeEnds(Pcm& pcm) {
  size_t last = pcm.Frames() - 1;
  for (size_t i = 0; i < pcm.samples.size(); ++i) {
    size_t frame = i / pcm.channels;
    // The first and last frames become zero. At 48000 Hz the rise takes 48 frames and the fall
    // 480.
    pcm.samples[i] *= std::min({1.f, frame / (FadeInSeconds * pcm.sampleRate),
                                (last - frame) / (FadeOutSeconds * pcm.sampleRate)});
  }
}

}  // namespace

float Loudness(const Pcm& pcm) {
  constexpr float BassHertz = 120;
  constexpr int BlocksPerSecond = 10;
  // Blocks with less than this share of the loudest one's power are pauses and tails.
  constexpr double Gate = 0.1;

  size_t blockSize = std::max(pcm.sampleRate / BlocksPerSecond, 1) * pcm.channels;
  // The extra block takes the remainder that doesn't fill a whole one.
  std::vector<double> powers(pcm.samples.size() / blockSize + 1);
  std::vector<float> bass(pcm.channels);
  float follow = 1 - std::exp(-2 * Pi * BassHertz / pcm.sampleRate);
  for (size_t i = 0; i < pcm.samples.size(); ++i) {
    // Subtracting a low-pass filter's output leaves what lies above the bass, tracked separately
    // for each channel.
    float rest = pcm.samples[i] - bass[i % pcm.channels];
    bass[i % pcm.channels] += follow * rest;
    powers[i / blockSize] += rest * rest / blockSize;
  }
  double least = Gate * std::ranges::max(powers);
  std::erase_if(powers, [&](double power) { return power < least; });
  return 10 * std::log10(std::reduce(powers.begin(), powers.end()) / powers.size());
}

float GainToLevel(const Pcm& pcm, float decibels) {
  constexpr float Silence = -100;
  float loudness = Loudness(pcm);
  // Written as a negation so that NaN is refused too, along with the minus infinity that all-zero
  // samples give.
  if (!(loudness > Silence)) throw DecodeError("the sound is silent");
  return std::pow(10.f, (CommonLoudness + decibels - loudness) / 20);
}

Pcm Master(Pcm pcm, Level level) {
  float gain = GainToLevel(pcm, level.decibels);
  // With a gain of 2, a sample of 0.5 lowers the gain to 0.8 / 0.5 = 1.6.
  for (float sample : pcm.samples) gain = std::min(gain, HighestPeak / std::abs(sample));
  for (float& sample : pcm.samples) sample *= gain;
  // Trimming follows the gain, so the threshold applies to the levels that will be heard.
  if (!level.loops) {
    TrimEnd(pcm);
    FadeEnds(pcm);
  }
  return pcm;
}

}  // namespace tools
