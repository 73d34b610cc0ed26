/*
 * Reads the two settings that data may write in several shapes, a number range and a birth colour,
 * and draws a particle's colour from the latter. Reading settles the mode and fills the fields
 * which that mode uses; `Pick` later switches on the same mode, so the two must change together.
 */
#include "engine/particles/ParticleSettings.h"

namespace engine {
namespace {

template <class T>
std::pair<T, T> ReadPair(const Json& data, DataReader& reader) {
  if (data.Items().size() != 2) data.Fail("expected a list of two");
  return {ReadValue<T>(data.Items()[0], reader), ReadValue<T>(data.Items()[1], reader)};
}

}  // namespace

void Codec<ParticleRange>::Read(ParticleRange& range, const Json& data, DataReader& reader) {
  range = data.IsNumber() ? ParticleRange(data.AsFloat())
                          : std::make_from_tuple<ParticleRange>(ReadPair<float>(data, reader));
}

void Codec<ParticleColor>::Read(ParticleColor& color, const Json& data, DataReader& reader) {
  using enum ParticleColor::Mode;
  // Wipes the former mode and choices, since the branches below fill just their own fields.
  color = {};
  if (data.IsMap()) data.AllowOnly({"between", "gradient", "gradients"});
  if (const Json* pair = data.Find("between")) {
    color.mode = TwoColors;
    std::tie(color.min, color.max) = ReadPair<Color>(*pair, reader);
  } else if (const Json* gradient = data.Find("gradient")) {
    color.mode = OneGradient;
    color.maxGradient = ReadValue<Gradient>(*gradient, reader);
  } else if (const Json* gradients = data.Find("gradients")) {
    color.mode = TwoGradients;
    std::tie(color.minGradient, color.maxGradient) = ReadPair<Gradient>(*gradients, reader);
  } else if (data.IsList() && !data.Items().empty() && !data.Items().front().IsNumber()) {
    // The first item tells two kinds of list apart: [[1, 0, 0], [0, 0, 1]] is a choice of colours,
    // while [1, 0, 0] falls through and is read as one colour.
    color.mode = Choice;
    color.choices = ReadValue<std::vector<Color>>(data, reader);
  } else {
    color.max = ReadValue<Color>(data, reader);
  }
}

Color ParticleColor::Pick(RandomStream& random, float cycleProgress) const {
  switch (mode) {
    case Mode::OneColor:
      return max;
    case Mode::TwoColors:
      // One draw serves all channels, so the result lies on the straight blend between both
      // colours.
      return Lerp(min, max, random.Value());
    case Mode::OneGradient:
      return maxGradient.Evaluate(cycleProgress);
    case Mode::TwoGradients:
      return Lerp(minGradient.Evaluate(cycleProgress), maxGradient.Evaluate(cycleProgress),
                  random.Value());
    case Mode::Choice:
      return choices.empty() ? max : choices[random.Range(0, static_cast<int>(choices.size()))];
  }
}

}  // namespace engine
