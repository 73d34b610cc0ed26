/*
 * Reads the keys of one animated property, and gives its value at a time. `Read` accepts a single
 * value, a list, or a map from times to values. The first two leave the times open until `Fit`
 * spreads the keys over the clip's length, so `Fit` has to come before `Sample` and `KeyAt`, which
 * rely on rising times.
 */
#include "engine/animation/Track.h"

#include "engine/base/Strings.h"

namespace engine {
namespace {

// Returns how many numbers the value has.
int ReadKeyValue(Track::Key& key, const Json& data, bool isSprite, DataReader& reader) {
  key.discrete.data = data;
  if (isSprite) {
    key.discrete.sprite = ReadValue<std::shared_ptr<Sprite>>(data, reader);
  } else if (data.IsBool() || data.IsNumber()) {
    // Adds to the flag rather than setting it, since `ReadEase` may already have marked this key
    // as a jump.
    key.jumps |= data.IsBool();
    key.numbers = Vec4(data.IsBool() ? data.AsBool() : data.AsFloat());
    return 1;
  } else if (data.IsList()) {
    int count = data.Items().size();
    if (count < 2 || count > 4) data.Fail("expected 2 to 4 numbers");
    for (int i = 0; i < count; ++i) key.numbers[i] = data.Items()[i].AsFloat();
    return count;
  } else if (data.AsText().starts_with('#')) {
    Color color = ReadValue<Color>(data, reader);
    key.numbers = {color.r, color.g, color.b, color.a};
    return 4;
  }
  key.jumps = true;
  return 0;
}

void ReadEase(Track::Key& key, const std::string& name, const Json& place) {
  key.jumps = name == "Jump";
  key.ease = ParseEnum<Ease>(name);
  if (!key.jumps && !key.ease) place.Fail("unknown ease '" + name + "'");
}

}  // namespace

Track Track::Read(const std::string& address, const Json& data, DataReader& reader) {
  Track track;
  // The last colon divides, so the path may have colons of its own. Without one, `npos + 1` wraps
  // to 0 and the whole address is the property.
  size_t colon = address.rfind(':');
  if (colon != address.npos) track.path = address.substr(0, colon);
  track.property = address.substr(colon + 1);
  bool isSprite = track.property.ends_with("sprite") || track.property.ends_with("Sprite");

  auto add = [&](Key key, const Json& value) {
    int width = ReadKeyValue(key, value, isSprite, reader);
    if (!track.keys.empty() && width != track.width) value.Fail("the keys differ in kind");
    track.width = width;
    track.keys.push_back(std::move(key));
  };

  track.spreadEvenly = !data.IsMap();
  // The outer list is always one of keys: `[0, 1]` is two keys of one number, `[[0, 1]]` a single
  // key of two.
  if (data.IsList()) {
    for (const Json& value : data.Items()) add({}, value);
  } else if (!data.IsMap()) {
    add({}, data);
  } else {
    for (const auto& [label, value] : data.Members()) {
      size_t blank = label.find(' ');
      auto time = ParseNumber<float>(label.substr(0, blank));
      if (!time) value.Fail("expected a time in seconds, not '" + label + "'");
      if (!track.keys.empty() && *time <= track.keys.back().time) {
        value.Fail("the keys' times must rise");
      }
      Key key{.time = *time};
      if (blank != label.npos) ReadEase(key, label.substr(blank + 1), value);
      add(std::move(key), value);
    }
  }
  if (track.keys.empty()) data.Fail("'" + address + "' has no keys");
  return track;
}

// Three numbers over 2 seconds fall at 0, 1 and 2, but four sprites at 0, 0.5, 1 and 1.5. A lone
// number has its steps raised from 0 to 1, which avoids a division by zero.
void Track::Fit(float clipSeconds) {
  if (!spreadEvenly) return;
  // The frames of a flip book each last equally long, the last one too.
  size_t steps = keys.front().jumps ? keys.size() : std::max<size_t>(keys.size() - 1, 1);
  for (size_t i = 0; i < keys.size(); ++i) keys[i].time = clipSeconds * i / steps;
}

// The search finds the first key after `seconds`, and the one before it is wanted. A key thus
// counts from its exact time on.
const Track::Key& Track::KeyAt(float seconds) const {
  auto next = std::ranges::upper_bound(keys, seconds, {}, &Key::time);
  return next == keys.begin() ? *next : next[-1];
}

Vec4 Track::Sample(float seconds, Ease clipEase) const {
  const Key& from = KeyAt(seconds);
  if (&from == &keys.back()) return from.numbers;
  const Key& to = (&from)[1];
  // Jump and ease belong to the key being approached: before a jump the old value holds until that
  // key's time. Between keys at 1 and 3, time 2 is progress 0.5.
  if (to.jumps) return from.numbers;
  float progress = InverseLerp(from.time, to.time, seconds);
  return LerpUnclamped(from.numbers, to.numbers, Evaluate(to.ease.value_or(clipEase), progress));
}

}  // namespace engine
