#include "engine/scene/Layers.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

std::array<std::string, Layers::Count>& Names() {
  static std::array<std::string, Layers::Count> names = {"Default", "", "Ignore Raycast",
                                                         "",        "", "UI"};
  return names;
}

}  // namespace

int Layers::Named(std::string_view name) {
  if (name.empty()) return Default;
  auto& names = Names();
  // New names are given out from the top, away from the low numbers that data may use as such.
  auto slot = std::find(names.rbegin(), names.rend(), name);
  if (slot == names.rend()) slot = std::find(names.rbegin(), names.rend(), "");
  if (slot == names.rend()) throw std::length_error("All 32 layers are in use");
  *slot = name;
  return static_cast<int>(names.rend() - slot) - 1;
}

const std::string& Layers::NameOf(int layer) { return Names().at(layer); }

int Layers::Read(const Json& data) {
  int layer = data.IsInteger() ? data.AsInt() : Named(data.AsText());
  if (layer < 0 || layer >= Count) data.Fail("a layer's number is from 0 to 31");
  return layer;
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
  LayerMask mask{0};
  for (std::string_view name : names) mask = mask | Only(Layers::Named(name));
  return mask;
}

void Codec<LayerMask>::Read(LayerMask& mask, const Json& data, DataReader&) {
  if (data.IsMap()) data.AllowOnly({"except"});
  mask = {0};
  for (const Json& layer : (data.IsMap() ? data["except"] : data).Items()) {
    mask = mask | LayerMask::Only(Layers::Read(layer));
  }
  if (data.IsMap()) mask = ~mask;
}

}  // namespace engine
