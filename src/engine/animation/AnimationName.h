#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/describe/Codec.h"

namespace engine {

// The name of a clip, state or parameter as an argument: a view of any text, which unlike a plain
// view can also be the constant of a call in scene data.
struct AnimationName : std::string_view {
  AnimationName() = default;
  template <std::convertible_to<std::string_view> Text>
  AnimationName(const Text& text) : std::string_view(text) {}
};

template <>
struct Codec<AnimationName> : PlainCodec<AnimationName> {
  static void Read(AnimationName& name, const Json& data, DataReader& reader) {
    static std::set<std::string> kept;
    name = *kept.insert(ReadValue<std::string>(data, reader)).first;
  }
};

}  // namespace engine
