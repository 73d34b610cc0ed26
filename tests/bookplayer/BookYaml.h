// Book data written in place. It is the book's own keys, where
//
//   - two or three numbers in brackets are a vector, unless the key wants integers;
//   - "#rrggbb" is a colour, and a key of digits alone is a number, as ids are;
//   - a scene is a "scene2d" unless it says otherwise, and has a camera unless `camera: false`;
//   - `box: [w, h]` on a node is a plain mesh, in its `color`;
//   - `on: {Complete: [5, 6.Stop]}` on an action wires that exit to 5's "Start" and 6's "Stop";
//   - `watch: [Start, Stop]` on an action makes `BookTest::Fired` report those exits.
#pragma once

#include "bookplayer/model/BookData.h"

namespace BookPlayer::BookYaml {

// The action that watched exits are wired to; its entries are named "<id>.<exit>".
inline constexpr int WatcherId = 999'999;

inline bool IsAnyOf(std::string_view key, std::initializer_list<std::string_view> keys) {
  return std::ranges::count(keys, key) > 0;
}

inline Value ToValue(const Json& json, std::string_view key = {}) {
  if (json.IsBool()) return json.AsBool();
  if (json.IsInteger()) return json.AsInt();
  if (json.IsNumber()) return json.AsFloat();
  if (json.IsText()) {
    const std::string& text = json.AsText();
    if (text.size() != 7 || text[0] != '#') return text;
    unsigned long rgb = std::stoul(text.substr(1), nullptr, 16);
    return formats::Color32{uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), 255};
  }
  if (json.IsMap()) {
    Hashtable table;
    for (const auto& [name, value] : json.Members()) {
      bool isId =
          !name.empty() && std::ranges::all_of(name, [](char c) { return c >= '0' && c <= '9'; });
      table.Set(isId ? Value(std::stoi(name)) : Value(name), ToValue(value, name));
    }
    return table;
  }
  if (json.IsNull()) return nullptr;

  const Json::List& items = json.Items();
  if (std::ranges::all_of(items, &Json::IsNumber) &&
      !IsAnyOf(key, {"objects", "dispatchers", "indices", "linked_panels", "timings"})) {
    if (items.size() == 2) return Vec2(items[0].AsFloat(), items[1].AsFloat());
    if (items.size() == 3) return Vec3(items[0].AsFloat(), items[1].AsFloat(), items[2].AsFloat());
  }
  ArrayList list;
  for (const Json& item : items) list.Add(ToValue(item, key));
  return list;
}

template <class Container>
Container Ensure(Hashtable table, const char* key) {
  if (!table[key].Is<Container>()) table.Set(key, Container());
  return table.Get<Container>(key);
}

inline void ExpandNodes(const Hashtable& parent) {
  for (Hashtable node : ItemsOf<Hashtable>(parent["nodes"])) {
    if (node["position"].Is<Vec2>()) node.Set("position", Vec3(node.Get<Vec2>("position"), 0));
    if (node["box"].Is<Vec2>()) {
      Vec2 size = node.Get<Vec2>("box");
      Ensure<Hashtable>(node, "components")
          .Set("mesh", Hashtable{{"width", size.x}, {"height", size.y}, {"color", node["color"]}});
    }
    ExpandNodes(node);
  }
}

inline void ExpandActions(Json& parent) {
  if (!parent["actions"].IsList()) return;
  Json::List actions = parent["actions"].Items();
  for (Json& action : actions) {
    if (!action.IsMap()) continue;
    Json relations = action["relations"];
    auto wire = [&](const std::string& exit, int target, const std::string& entry) {
      relations.Add(Json::Map{{"out", exit}, {"action", target}, {"in", entry}});
    };
    for (const Json& exit : action["watch"].Items()) {
      wire(exit.AsText(), WatcherId, fmt::format("{}.{}", action["id"].Or(0), exit.AsText()));
    }
    for (const auto& [exit, targets] : action["on"].Members()) {
      for (const Json& target : targets.IsList() ? targets.Items() : Json::List{targets}) {
        auto parts = Split(target.IsText() ? target.AsText() : target.Dump() + ".Start", '.');
        wire(exit, std::stoi(parts.at(0)), parts.at(1));
      }
    }
    action.Set("relations", relations);
    ExpandActions(action);
  }
  parent.Set("actions", actions);
}

// A whole book, or only its list of scenes.
inline Hashtable Parse(std::string_view yaml) {
  Json book = Json::ParseYaml(yaml);
  if (book.IsList()) book = Json::Map{{"scenes", book}};
  if (book["scenes"].IsList()) {
    Json::List scenes = book["scenes"].Items();
    for (Json& scene : scenes) ExpandActions(scene);
    book.Set("scenes", scenes);
  }

  Hashtable table = ToValue(book).As<Hashtable>();
  for (Hashtable scene : ItemsOf<Hashtable>(table["scenes"])) {
    if (!scene.ContainsKey("type")) scene.Set("type", "scene2d");
    ExpandNodes(scene);
    if (!scene.Get("camera", true)) continue;
    Ensure<ArrayList>(scene, "nodes")
        .Add(Hashtable{{"id", -1},
                       {"name", "Camera"},
                       {"position", Vec3(0, 0, -20)},
                       {"components", Hashtable{{"camera", Hashtable()}}}});
  }
  return table;
}

}  // namespace BookPlayer::BookYaml
