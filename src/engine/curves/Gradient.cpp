#include "engine/curves/Gradient.h"

namespace engine {

Color Gradient::Evaluate(float time) const {
  if (keys.empty()) return Color::White;
  auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->color;
  if (next == keys.end()) return keys.back().color;
  return Lerp(next[-1].color, next->color, InverseLerp(next[-1].time, next->time, time));
}

void Codec<Gradient>::Read(Gradient& gradient, const Json& data, DataReader& reader) {
  std::vector<Gradient::Key>& keys = gradient.keys;
  keys.clear();
  if (data.IsText() || (!data.Items().empty() && data.Items().front().IsNumber())) {
    keys.push_back({0, ReadValue<Color>(data, reader)});
    return;
  }
  for (const Json& item : data.Items()) {
    float evenly = keys.size() / std::max(data.Items().size() - 1.f, 1.f);
    float time = item.IsMap() ? item.At("time").AsFloat() : evenly;
    if (!keys.empty() && time < keys.back().time) item.Fail("the keys' times must rise");
    keys.push_back({time, ReadValue<Color>(item.IsMap() ? item.At("color") : item, reader)});
  }
}

}  // namespace engine
