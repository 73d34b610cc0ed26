/*
 * Reads `Anchors` and `Edges` from data files. Anchors are a name or numbers; edges are a map or
 * numbers, and both share `ReadPoints` for the numbers. Names are looked up in a table that is
 * built on first use and then stays unchanged.
 */
#include "engine/canvas/Anchors.h"

#include "engine/base/Strings.h"

namespace engine {
namespace {

const std::map<std::string, Anchors>& NamedAnchors() {
  static const auto named = [] {
    std::map<std::string, Anchors> all;
    auto add = [&](std::string name, Vec2 min, Vec2 max) {
      // The third value is the middle of the two points: (0.5, 1) for "StretchTop", and the point
      // itself for a spot.
      all[name] = {min, max, (min + max) / 2.f};
    };
    // A spot has both points in one place, so it does not stretch.
    for (const auto& [name, value] : EnumEntries<Spot>()) {
      add(name, PlaceOf(Spot(value)), PlaceOf(Spot(value)));
    }
    add("Stretch", {0, 0}, {1, 1});
    // Here y grows upwards: the top edge is y = 1 with x running from 0 to 1.
    add("StretchTop", {0, 1}, {1, 1});
    add("StretchMiddle", {0, 0.5f}, {1, 0.5f});
    add("StretchBottom", {0, 0}, {1, 0});
    add("StretchLeft", {0, 0}, {0, 1});
    add("StretchCenter", {0.5f, 0}, {0.5f, 1});
    add("StretchRight", {1, 0}, {1, 1});
    return all;
  }();
  return named;
}

// Four numbers are two points; two numbers, or one, are the same point twice.
std::pair<Vec2, Vec2> ReadPoints(const Json& data, DataReader& reader) {
  if (data.IsList() && data.Items().size() == 4) {
    Vec4 all = ReadValue<Vec4>(data, reader);
    return {{all.x, all.y}, {all.z, all.w}};
  }
  Vec2 point = ReadValue<Vec2>(data, reader);
  return {point, point};
}

}  // namespace

void Codec<Anchors>::Read(Anchors& value, const Json& data, DataReader& reader) {
  if (!data.IsText()) {
    auto [min, max] = ReadPoints(data, reader);
    value = {min, max};
    return;
  }
  auto found = NamedAnchors().find(data.AsText());
  if (found == NamedAnchors().end()) {
    std::vector<std::string> names;
    // The names are gathered only on failure, to suggest the nearest one.
    for (const auto& [name, anchors] : NamedAnchors()) names.push_back(name);
    data.Fail("unknown anchor '" + data.AsText() + "'" + DidYouMean(data.AsText(), names));
  }
  value = found->second;
}

void Codec<Edges>::Read(Edges& value, const Json& data, DataReader& reader) {
  if (data.IsMap()) {
    // Checked first, or a misspelt edge would silently count as 0.
    data.AllowOnly({"left", "bottom", "right", "top"});
    auto edge = [&](const char* name) {
      // Edges left out are 0: {"left": 4, "top": 2} gives 4, 0, 0, 2 in the order left, bottom,
      // right, top.
      return data.Find(name) ? ReadValue<float>(data[name], reader) : 0;
    };
    value = {edge("left"), edge("bottom"), edge("right"), edge("top")};
    return;
  }
  auto [low, high] = ReadPoints(data, reader);
  // With two numbers, the first goes to left and right and the second to bottom and top: [4, 2]
  // gives 4, 2, 4, 2.
  value = {low.x, low.y, high.x, high.y};
}

}  // namespace engine
