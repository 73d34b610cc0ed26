#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/describe/Codec.h"

namespace engine {

// The 32 layers that cameras and queries filter objects by. Those with a name are declared here, in
// the one list of them; data may also give a layer by its number.
namespace Layers {

inline constexpr int Count = 32;
inline constexpr int Default = 0, IgnoreRaycast = 2, Water = 4, UI = 5, Ground = 8, Stickers = 31;

// Throws for a name that the list does not declare.
int Named(std::string_view name);
const std::string& NameOf(int layer);
// From a name or a number.
int Read(const Json& data);

}  // namespace Layers

// A set of layers. Data spells it as a list of layers, or as {except: [...]}.
struct LayerMask {
  uint32_t bits = ~0u;

  static LayerMask Of(std::initializer_list<std::string_view> names);
  static constexpr LayerMask Only(int layer) { return {1u << layer}; }

  constexpr bool Contains(int layer) const { return bits >> layer & 1; }
  constexpr LayerMask operator~() const { return {~bits}; }
  constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
  constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
  bool operator==(const LayerMask&) const = default;
};

template <>
struct Codec<LayerMask> : PlainCodec<LayerMask> {
  static void Read(LayerMask& mask, const Json& data, DataReader& reader);
};

}  // namespace engine
