#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/tween/Ease.h"

namespace engine {

// A value that cannot be mixed with another: a sprite, a text, an enumeration.
struct DiscreteValue {
  Json data;
  std::shared_ptr<Sprite> sprite;
};

// How one property changes in the course of a clip.
struct Track {
  enum class Mode { Absolute, Offset, Wave };

  struct Key {
    float time = 0;
    Vec4 numbers;
    DiscreteValue discrete;
    // Of the way to this key; none for the clip's.
    std::optional<Ease> ease;
    bool jumps = false;
  };

  // `address` is "path:property", or a property of the animated object itself.
  static Track Read(const std::string& address, const Json& data, DataReader& reader);

  // Gives the keys their times once the clip's length is known.
  void Fit(float clipSeconds);
  Vec4 Sample(float seconds, Ease clipEase) const;
  // The last key at or before that time, or else the first.
  const Key& KeyAt(float seconds) const;

  std::string path, property;
  Mode mode = Mode::Absolute;
  // Never empty; by ascending time.
  std::vector<Key> keys;
  // How many numbers each key gives; 0 for discrete values.
  int width = 0;
  // The keys were listed without times.
  bool spreadEvenly = false;
};

}  // namespace engine
