/*
 * Computes the samples of a single tone. For every sample Synthesise finds the gliding pitch, adds
 * up the wave's partials or filters noise around that pitch, and applies the envelope and tremolo.
 * The vibrato and the tremolo share one slow wobble. Phase and filter state carry over from sample
 * to sample, so they must be computed in order.
 */
#include "tools/media/sounds/Synthesiser.h"

#include "engine/base/Random.h"

namespace tools {

using namespace engine;

namespace {

// Overtones fade out towards this pitch, which keeps every wave soft and free of aliasing.
constexpr float BrightestHertz = 9000;
constexpr int Overtones = 24;

// Spreads the stops evenly over the tone: with three, a progress of 0.75 is position 1.5, halfway
// from the second to the third. Needs at least one stop; a single one stays constant.
template <class Value>
Value Glide(const std::vector<Value>& stops, float progress) {
  float position = progress * (stops.size() - 1);
  auto from = static_cast<size_t>(position);
  return LerpUnclamped(stops[from], stops[std::min(from + 1, stops.size() - 1)], position - from);
}

float Envelope(const Tone& tone, float seconds) {
  constexpr float ReleaseSeconds = 0.04f;
  float progress = seconds / tone.seconds;
  float attack = glm::smoothstep(0.f, tone.attackSeconds, seconds);
  switch (tone.shape) {
    case Tone::Shape::Pluck:
      // The last factor brings the sound to exactly zero at its end, where the exponential alone
      // would leave about 3 percent.
      return attack * std::exp(-3.5f * progress) * (1 - progress * progress);
    case Tone::Shape::Swell:
      return std::pow(std::sin(Pi * progress), 2.f);
    case Tone::Shape::Hold:
      return attack * glm::smoothstep(0.f, ReleaseSeconds, tone.seconds - seconds);
  }
  return 0;
}

struct Partial {
  float ratio, strength;
};

// The `n`th partial of the wave, counted from 1.
Partial PartialOf(const Tone& tone, int n, float hertz, float progress) {
  static constexpr Partial Bell[] = {{1, 1}, {2, 0.3f}, {2.76f, 0.22f}, {5.4f, 0.08f}};
  float whole = n, odd = 2 * n - 1;
  switch (tone.wave) {
    case Tone::Wave::Triangle:
      return {odd, (n % 2 ? 1 : -1) / (odd * odd)};
    case Tone::Wave::Square:
      return {odd, 1 / odd};
    case Tone::Wave::Saw:
      return {whole, 1 / whole};
    case Tone::Wave::Bell:
      // An empty partial has no strength, which ends the caller's loop.
      if (n > std::ssize(Bell)) return {};
      // Higher partials die away faster, while the first has no decay of its own here.
      return {Bell[n - 1].ratio, Bell[n - 1].strength * std::exp(-2 * (n - 1) * progress)};
    case Tone::Wave::Voice: {
      constexpr float FormantWidthHertz = 160;
      Vec2 distance = (Glide(tone.vowels, progress) - whole * hertz) / FormantWidthHertz;
      // A partial right on a formant gets 1, and one that is 160 Hz away gets half.
      Vec2 resonance = 1.f / (1.f + distance * distance);
      return {whole, (0.2f / whole + resonance.x + resonance.y) / whole};
    }
    default:
      return {1, n == 1 ? 1.f : 0.f};
  }
}

// A state-variable filter, which stays stable while its pitch moves.
class BandPass {
 public:
  float Filter(float input, float cyclesPerSample, float width) {
    float g = std::tan(Pi * cyclesPerSample);
    float band = (_band + g * (input - _low)) / (1 + g * (g + width));
    _low += 2 * g * band;
    _band = 2 * band - _band;
    // Multiplying by the width keeps the level at the centre the same for narrow and wide bands.
    return band * width;
  }

 private:
  float _band = 0, _low = 0;
};

}  // namespace

std::vector<float> Synthesise(const Tone& tone, int sampleRate) {
  std::vector<float> samples(std::lround(tone.seconds * sampleRate));
  // Seeded with the length, so the same tone gives the same noise each time.
  RandomStream noise(samples.size());
  BandPass first, second;
  // Adding up the phase avoids jumps when the pitch moves. It is never wrapped, because partials
  // with a fractional ratio, such as the bell's 2.76, would jump there.
  double cycles = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    float seconds = static_cast<float>(i) / sampleRate, progress = seconds / tone.seconds;
    float wobble = std::sin(2 * Pi * tone.wobbleHertz * seconds);
    float key = Glide(tone.keys, progress) + tone.vibrato * wobble;
    // The cap also keeps the filter's tangent well away from its pole at half the sample rate.
    float hertz = std::min(440 * std::exp2((key - 69) / 12), 0.4f * sampleRate);
    float step = hertz / sampleRate, value = 0;
    cycles += step;
    if (tone.wave == Tone::Wave::Noise) {
      // Two filters in a row, each with its own state, cut off the noise beside the band more
      // steeply than one.
      value =
          second.Filter(first.Filter(noise.Range(-1.f, 1.f), step, tone.width), step, tone.width);
    } else {
      for (int n = 1; n <= Overtones; ++n) {
        auto [ratio, strength] = PartialOf(tone, n, hertz, progress);
        // An overtone at 4500 Hz keeps half its strength and one at 9000 Hz none. The first
        // partial is exempt, so high notes can still be heard.
        if (n > 1) strength *= Clamp01(1 - ratio * hertz / BrightestHertz);
        // Ratios rise with `n`, so once one partial has faded out the later ones have too.
        if (strength == 0) break;
        value += strength * std::sin(2 * Pi * static_cast<float>(glm::fract(cycles * ratio)));
      }
    }
    // A tremolo of 0.5 moves the volume between 0.5 and 1.
    samples[i] = value * Envelope(tone, seconds) * (1 - tone.tremolo * (1 - wobble) / 2);
  }
  return samples;
}

}  // namespace tools
