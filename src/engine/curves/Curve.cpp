#include "engine/curves/Curve.h"

namespace engine {

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  if (next == keys.end()) return keys.back().value;

  const Key &from = next[-1], &to = *next;
  if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) return from.value;
  float span = to.time - from.time, t = (time - from.time) / span, rest = 1 - t;
  if (to.ease) return LerpUnclamped(from.value, to.value, engine::Evaluate(*to.ease, t));
  return LerpUnclamped(from.value, to.value, t * t * (3 - 2 * t)) +
         span * t * rest * (rest * from.outTangent - t * to.inTangent);
}

void Codec<Curve>::Read(Curve& curve, const Json& data, DataReader& reader) {
  if (data.IsNumber()) {
    curve = Curve::Constant(data.AsFloat());
    return;
  }
  if (data.IsText()) {
    curve = Curve::Eased(0, 1, ReadValue<Ease>(data, reader));
    return;
  }
  const Json::List& items = data.Items();
  std::vector<Curve::Key>& keys = curve.keys;
  keys.clear();
  bool wasStraight = false;
  for (const Json& item : items) {
    float evenly = keys.size() / std::max(items.size() - 1.f, 1.f);
    bool isEased = item.IsList() && item.Items().size() == 3 && item.Items()[2].IsText();
    auto numbers = item.IsNumber() ? std::vector{evenly, item.AsFloat()}
                   : isEased ? std::vector{item.Items()[0].AsFloat(), item.Items()[1].AsFloat()}
                             : ReadValue<std::vector<float>>(item, reader);
    bool isStraight = numbers.size() == 2;
    if (!isStraight && numbers.size() != 4) item.Fail("expected 2 or 4 numbers");
    numbers.resize(4);
    Curve::Key key{numbers[0], numbers[1], numbers[2], numbers[3]};
    if (isEased) key.ease = ReadValue<Ease>(item.Items()[2], reader);

    if (!keys.empty()) {
      Curve::Key& previous = keys.back();
      if (key.time <= previous.time) item.Fail("the keys' times must rise");
      float slope = (key.value - previous.value) / (key.time - previous.time);
      if (wasStraight) previous.outTangent = slope;
      if (isStraight) key.inTangent = slope;
    }
    keys.push_back(key);
    wasStraight = isStraight;
  }
}

}  // namespace engine
