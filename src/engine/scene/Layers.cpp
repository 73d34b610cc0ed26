/*
 * Maps layer names to numbers and back, and builds bit masks from either. One table indexed by
 * layer number serves both directions, so the slot where a name is found is the layer's number.
 * Data goes through `Layers::Read`, which takes a name or a number and reports a bad one through
 * the node that held it.
 */
#include "engine/scene/Layers.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <vector>

#include "engine/base/Strings.h"

namespace engine {
namespace {

// The one list of named layers.
const std::array<std::string, Layers::Count>& Names() {
  static const std::array<std::string, Layers::Count> names = [] {
    std::array<std::string, Layers::Count> declared;
    declared[Layers::Default] = "Default";
    declared[Layers::IgnoreRaycast] = "IgnoreRaycast";
    declared[Layers::Water] = "Water";
    declared[Layers::UI] = "UI";
    declared[Layers::Ground] = "Ground";
    declared[Layers::Stickers] = "Stickers";
    declared[Layers::Cars] = "Cars";
    return declared;
  }();
  return names;
}

}  // namespace

int Layers::Named(std::string_view name) {
  // Slots without a name hold empty strings, so an empty name would otherwise match the first of
  // them.
  if (name.empty()) return Default;
  const auto& names = Names();
  auto slot = std::ranges::find(names, name);
  if (slot == names.end()) {
    std::vector<std::string> declared;
    std::ranges::copy_if(names, std::back_inserter(declared),
                         [](const std::string& each) { return !each.empty(); });
    throw Json::Error(fmt::format("no layer is called '{}'{} (the layers are declared in "
                                  "src/engine/scene/Layers.cpp)",
                                  name, DidYouMean(name, declared)),
                      0);
  }
  return static_cast<int>(slot - names.begin());
}

const std::string& Layers::NameOf(int layer) { return Names().at(layer); }

int Layers::Read(const Json& data) {
  int layer = 0;
  try {
    layer = data.IsInteger() ? data.AsInt() : Named(data.AsText());
  } catch (const Json::Error& error) {
    data.Fail(error.what());
  }
  // A number from data has had no check until here, and `LayerMask::Only` may shift by 0 to 31 at
  // most.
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
  // A default mask has all bits set, so it is cleared before layers are added.
  mask = {0};
  for (const Json& layer : (data.IsMap() ? data["except"] : data).Items()) {
    mask = mask | LayerMask::Only(Layers::Read(layer));
  }
  // {except: [Water, UI]} collects bits 4 and 5, 0x30, and flips them to 0xFFFFFFCF.
  if (data.IsMap()) mask = ~mask;
}

}  // namespace engine
