/*
 * Turns the scenes of a book's source into nested tables of nodes, components and actions. Each
 * scene is written twice: the first pass declares the names and its tables are dropped, the second
 * gives the result. A Place is passed down by value, but its action list is a shared handle, so a
 * node at whatever depth adds its actions to the list of its scene. Steps come back up as a Step,
 * whose entries and last action let the caller chain it with Connect. Hashtables are shared
 * handles too: a helper that takes one by value still changes the caller's table.
 */
#include "tools/books/SceneWriter.h"

#include <fmt/core.h>

namespace tools {

using engine::Json, engine::Vec2, engine::Vec3;
using formats::ArrayList, formats::Hashtable, formats::Value;

namespace {

constexpr float CameraZ = -20, TextEm = 1.5f, TextWidth = 27, TapSeconds = 0.12f;
// Nodes and steps draw on one count, since a step starts from the depth of the node that holds it.
// Without a limit, a piece that expands into itself would recurse until the stack ran out.
constexpr int DeepestNesting = 50;
// In the book's units: what a background covers.
constexpr float PageHeight = 29;

// A map that is blamed on the line of the value that it is made for.
Json MapFor(const Json& value, Json::Map members) {
  Json map = std::move(members);
  map.SetLine(value.Line());
  return map;
}

// Serves for writing as well as reading, because what it returns is the table inside `table`, not
// a copy. Callers rely on the empty "components" that WriteScene and WriteNode put in from the
// start.
Hashtable ComponentsOf(const Hashtable& table) { return table.Get<Hashtable>("components"); }

void Append(const Hashtable& table, const char* list, Value item) {
  table.Get<ArrayList>(list).Add(std::move(item));
}

// The rectangle is inset by 2 on each side, so a drawing 400 wide gets one from 2 to 398. Alpha
// turns from a byte into a fraction: 51 becomes 0.2.
std::string PanelDrawing(Vec2 units, formats::Color32 color) {
  Vec2 size = glm::round(units * 100.f / BookMedia::UnitsPerHundred);
  return fmt::format(R"(<svg viewBox="0 0 {0} {1}"><rect x="2" y="2" width="{2}" height="{3}" )"
                     R"(rx="40" fill="#{4:02x}{5:02x}{6:02x}" opacity="{7}"/></svg>)",
                     size.x, size.y, size.x - 4, size.y - 4, color.r, color.g, color.b,
                     color.a / 255.f);
}

}  // namespace

ArrayList SceneWriter::Write(const Json& scenes) {
  // A "^name" may point at something further down or in a later scene, so the names have to be
  // declared before the pass whose result counts.
  for (const Json& scene : scenes.Items()) WriteScene(scene);
  // The second pass adds its media again, so the files of the first are dropped.
  _media.files.clear();
  _names.StartLookingUp();
  ArrayList written;
  for (const Json& scene : scenes.Items()) written.Add(WriteScene(scene));
  return written;
}

// --- Scenes and nodes ---

Hashtable SceneWriter::WriteScene(const Json& item) {
  Json scene = _source.Expand("scenes", item, _language);
  scene.AllowOnly({"name", "type", "filter", "transition", "camera", "background", "text", "start",
                   "nodes", "actions", "components", "raw"});
  std::string name = scene["name"].Or("");
  // The depth starts at 0, so nodes directly in the scene get 1, which WriteText tests for.
  Place place{_names.Declare(name, Names::Book), ArrayList()};

  // White unless the source's camera says otherwise: the merge comes after and replaces it.
  Hashtable lens{{"background", formats::Color32{255, 255, 255, 255}}};
  _values.Merge(lens, scene["camera"], place.id);
  Hashtable camera{{"id", _names.Declare("Camera", place.id)},
                   {"name", "Camera"},
                   {"position", Vec3(0, 0, CameraZ)},
                   {"components", Hashtable{{"camera", lens}}}};
  // Shares `place.actions`, which is still empty here; AddAction fills it while the contents are
  // written.
  Hashtable table{{"id", place.id},
                  {"name", name},
                  {"type", scene["type"].Or("scene2d")},
                  {"components", Hashtable()},
                  {"nodes", ArrayList{camera}},
                  {"actions", place.actions}};
  for (const char* key : {"filter", "transition"}) {
    if (scene.Find(key)) table.Set(key, scene[key].AsText());
  }

  if (const Json* picture = scene.Find("background")) {
    Append(table, "nodes",
           WriteNode(MapFor(*picture, {{"name", "Background"}, {"picture", *picture}}), place));
    // A scene without a type counts as "scene2d" here and so gets a thumbnail.
    std::string type = table.Get("type", "");
    if (type != "mainmenu" && type != "hud" && type != "popup" && type != "contents") {
      table.Set("has_thumbnail", true);
      _media.AddThumbnail(_media.AddPicture(*picture, PageHeight), place.id);
    }
  }
  WriteContent(table, scene, place);
  // Comes after the scene's own nodes in the list. WriteNode does not allow the key "caption", so
  // Expand has to turn it into keys that it does.
  if (const Json* text = scene.Find("text")) {
    Append(table, "nodes", WriteNode(MapFor(*text, {{"caption", *text}}), place));
  }
  return table;
}

// The order of the steps matters. Position and render order have to be in the table before
// WriteText, which reads both for the panel. WriteContent comes last, so that spelled-out
// components and "raw" can refine or replace what was derived.
Hashtable SceneWriter::WriteNode(const Json& item, Place holder) {
  if (holder.depth > DeepestNesting) item.Fail("this holds itself");
  Json node = _source.Expand("nodes", item, _language);
  node.AllowOnly({"name",  "at",    "turn",    "scale",      "order",     "hidden", "picture",
                  "size",  "flip",  "color",   "opacity",    "button",    "text",   "font",
                  "bold",  "width", "panel",   "narrate",    "highlight", "after",  "tap",
                  "start", "nodes", "actions", "components", "raw"});
  std::string name = node["name"].Or("");
  Place place{_names.Declare(name, holder.id), holder.actions, holder.depth + 1};
  // The picture's name stands in only in the table; `Declare` got the name as the source has it,
  // even if empty.
  Hashtable table{{"id", place.id},
                  {"name", name.empty() ? node["picture"].Or("") : name},
                  {"components", Hashtable()},
                  {"nodes", ArrayList()}};

  if (const Json* at = node.Find("at")) {
    // The key "at" makes WriteList turn two numbers into a Vec3: [3, 4] becomes (3, 4, 0). A
    // single number, or four, gives another type and fails below.
    table.Set("position", _values.Write(*at, place.id, "at"));
    if (!table["position"].Is<Vec3>()) at->Fail("a place is [x, y] or [x, y, z]");
  }
  if (const Json* turn = node.Find("turn")) table.Set("rotation", Vec3(0, 0, turn->AsFloat()));
  // Depth is left alone: a scale of 2 gives (2, 2, 1).
  if (const Json* scale = node.Find("scale")) table.Set("scale", Vec3(Vec2(scale->AsFloat()), 1));
  if (const Json* order = node.Find("order")) table.Set("render_order", order->AsInt());
  if (node["hidden"].Or(false)) table.Set("visible", false);

  if (node.Find("text")) WriteText(table, node, place);
  if (node.Find("picture")) WriteLook(table, node);
  if (const Json* steps = node.Find("tap")) {
    if (!node.Find("picture") && !node.Find("text") && !node.Find("components")) {
      steps->Fail("there is nothing here to tap");
    }
    Hashtable tap = AddAction("TapTween", "tap", place);
    tap.AddValues(
        {"autostart", true, "objects", ArrayList{place.id}, "animate", true, "time", TapSeconds});
    // Tied to the tween's "Start", so the steps set off along with the animation and not after its
    // 0.12 seconds.
    Connect(tap, "Start", WriteStep(*steps, place), *steps);
  }
  WriteContent(table, node, place);
  return table;
}

// What scenes and nodes have in common.
void SceneWriter::WriteContent(Hashtable table, const Json& source, Place place) {
  for (const auto& [kind, keys] : source["components"].Members()) {
    // `emplace` keeps the line that was found first, so the second pass changes nothing here.
    componentKinds.emplace(kind, keys.Line());
    // Picks up the component that WriteLook or WriteText made, if there is one, so the source can
    // change one key of a mesh and keep the rest.
    Hashtable component = ComponentsOf(table).Get(kind, Hashtable());
    _values.Merge(component, keys, place.id);
    ComponentsOf(table).Set(kind, component);
  }
  for (const Json& node : source["nodes"].Items()) Append(table, "nodes", WriteNode(node, place));
  // The returned Step is dropped: these actions land in the list, but nothing is connected here to
  // set them off.
  for (const Json& action : source["actions"].Items()) WriteStep(action, place);
  if (const Json* steps = source.Find("start")) {
    // Steps cannot start by themselves, so an action with "autostart" is added for them to hang
    // on.
    Hashtable start = AddAction("Tunnel", "", place);
    start.Set("autostart", true);
    Connect(start, "Start", WriteStep(*steps, place), *steps);
  }
  // Last, so that it wins. It replaces whole entries: a "components" in here drops those written
  // so far.
  _values.Merge(table, source["raw"], place.id);
}

void SceneWriter::WriteLook(Hashtable table, const Json& node) {
  Hashtable look = _values.PictureMesh(node);
  const Json* button = node.Find("button");
  if (button) {
    // Pressed, it is the same picture a little smaller.
    constexpr float Pressed = 0.9f;
    std::vector<Vec3> corners = look.Get<std::vector<Vec3>>("vertices");
    // Shrinks towards the node's origin: a corner at (3, 2, 0) moves to (2.7, 1.8, 0).
    for (Vec3& corner : corners) corner *= Pressed;
    // Cloned, since setting the vertices on a shared table would shrink the normal look as well.
    Hashtable active = look.Clone();
    active.Set("vertices", corners);
    look = {{"ui_type", button->AsText()}, {"normal", look}, {"active", active}};
  }
  // For a button, colour and opacity go on the outer table, beside "normal" and "active", not into
  // the two meshes.
  if (const Json* color = node.Find("color")) look.Set("color", _values.ColorOf(*color));
  if (const Json* opacity = node.Find("opacity")) look.Set("opacity", opacity->AsFloat());
  ComponentsOf(table).Set(button ? "button" : "mesh", look);
}

void SceneWriter::WriteText(Hashtable table, const Json& node, Place place) {
  const Json& text = node["text"];
  if (node.Find("picture")) text.Fail("a node has a picture or a text, not both");
  float em = node["size"].Or(TextEm);
  BookMedia::Set set = _media.AddText(
      text, {node["font"].Or("Andika"), em, node["width"].Or(TextWidth), node["bold"].Or(false)});
  Hashtable mesh = ValueWriter::MeshOf(set);
  mesh.Set("color", _values.ColorOf(node["color"].Or("$ink")));
  ComponentsOf(table).Set("mesh", mesh);

  if (const Json* color = node.Find("panel")) {
    // A child would cover the text, were it not a hair further away.
    constexpr float Behind = 0.01f;
    // The margin grows with the letters: at the usual size of 1.5 the panel is 2.4 wider and 0.6
    // higher than the text.
    Vec2 size = set.size + Vec2(1.6f, 0.4f) * em;
    // A panel straight on the page has to stay on it, or its first or last line is cut off.
    float y = table.Get("position", Vec3(0)).y;
    // Deeper nodes stand inside others, whose places are not added up here, so only depth 1 is
    // tested. With y at -12, a panel 6 high reaches 15 from the middle and fails, as 14.5 is the
    // limit; one 4 high reaches 14 and passes.
    if (place.depth == 1 && std::abs(y) + size.y / 2 > PageHeight / 2) {
      text.Fail("these words run off the page; shorten them");
    }
    BookMedia::Drawn panel =
        _media.AddDrawing("panel", PanelDrawing(size, _values.ColorOf(*color)));
    Append(table, "nodes",
           Hashtable{{"id", _names.Declare("Panel", place.id)},
                     {"name", "Panel"},
                     {"position", Vec3(0, 0, Behind)},
                     {"render_order", table.Get("render_order", 0)},
                     {"components", Hashtable{{"mesh", ValueWriter::MeshOf(panel)}}}});
  }

  // Presence counts, not the value: "narrate: false" still gets its speech, timings and action,
  // which then does not start by itself.
  if (!node.Find("narrate")) return;
  BookMedia::Spoken speech = _media.AddSpeech(text, _language);
  ArrayList timings;
  for (Vec2 word : speech.timings) timings.Add(Hashtable{{"from", word.x}, {"to", word.y}});
  ComponentsOf(table).Set("audio", Hashtable{{"key", speech.key}});
  ComponentsOf(table).Set(
      "karaoke", Hashtable{{"highlight_color", _values.ColorOf(node["highlight"].Or("$red"))},
                           {"timings", timings}});
  Hashtable narration = AddAction("Karaoke", "narration", place);
  narration.AddValues({"autostart", node["narrate"].AsBool(), "object", place.id, "tag",
                       "narration", "highlight_type", "word"});
  if (const Json* after = node.Find("after")) {
    Connect(narration, "Complete", WriteStep(*after, place), *after);
  }
}

// --- Actions ---

SceneWriter::Step SceneWriter::WriteStep(const Json& item, Place place) {
  if (++place.depth > DeepestNesting) item.Fail("this holds itself");
  if (item.IsText() && item.AsText().starts_with('^')) return WriteLink(item, place);
  Step step;
  // A list sets off its items together, so their entries are gathered. Its end is that of the last
  // item that has one, however long the others take: after [a, b, ^c], a "then" waits for b. Null
  // gives an empty step.
  if (item.IsList() || item.IsNull()) {
    for (const Json& each : item.Items()) {
      Step part = WriteStep(each, place);
      step.entries.insert(step.entries.end(), part.entries.begin(), part.entries.end());
      if (part.last) step.last = part.last;
    }
    return step;
  }

  Json source = _source.Expand("steps", item, _language);
  if (source.Find("type")) {
    step = WriteAction(source, place);
  } else if (const Json* together = source.Find("together")) {
    source.AllowOnly({"together", "then"});
    step = WriteStep(*together, place);
  } else if (const Json* turns = source.Find("in_turn")) {
    source.AllowOnly({"in_turn", "then"});
    for (const Json& each : turns->Items()) {
      Step part = WriteStep(each, place);
      // For [a, b, c] this ties the "Complete" of a to b and that of b to c, and returns the
      // entries of a with c as the end. A link has no end, so it can only come last, and then no
      // "then" can follow.
      if (!step.entries.empty()) Connect(step.last, "Complete", part, each);
      step = {step.entries.empty() ? part.entries : step.entries, part.last};
    }
  } else {
    // Its first key can only have been meant as a piece; this says which is nearest.
    Json name = source.Members().empty() ? "" : source.Members().front().first;
    name.SetLine(source.Line());
    _source.Expand("steps", name, _language);
  }
  // The entries stay those of the first step while the end moves on, so a caller can chain after
  // the whole.
  if (const Json* next = source.Find("then")) {
    Step after = WriteStep(*next, place);
    Connect(step.last, "Complete", after, *next);
    step.last = after.last;
  }
  return step;
}

// "^name" or "^name.Entry".
SceneWriter::Step SceneWriter::WriteLink(const Json& link, Place place) {
  std::string text = link.AsText().substr(1);
  size_t dot = text.rfind('.');
  int target = _names.Find(text.substr(0, dot), place.id, link);
  if (!_names.MayBeAction(target)) link.Fail(fmt::format("'{}' is not an action", text));
  return {
      {Hashtable{{"action", target}, {"in", dot == text.npos ? "Start" : text.substr(dot + 1)}}}};
}

SceneWriter::Step SceneWriter::WriteAction(const Json& source, Place place) {
  Hashtable action = AddAction(source["type"].AsText(), source["name"].Or(""), place);
  actionKinds.emplace(source["type"].AsText(), source["type"].Line());
  // What is not excluded becomes a property of the action. The excluded keys are handled here,
  // apart from "then", which WriteStep takes up after this returns.
  _values.Merge(action, source, place.id, {"type", "name", "on", "then", "actions"});
  if (const Json* nested = source.Find("actions")) {
    // Nested actions get a list of their own but keep the node's id, so their names are declared
    // and looked up from the same place.
    Place inside{place.id, ArrayList(), place.depth};
    action.Set("actions", inside.actions);
    WriteStep(*nested, inside);
  }
  for (const auto& [exit, steps] : source["on"].Members()) {
    Connect(action, exit, WriteStep(steps, place), steps);
  }
  return {{Hashtable{{"action", action["id"]}, {"in", "Start"}}}, action};
}

// The action is in the list before it is complete: what the caller sets on the returned table
// shows there too.
Hashtable SceneWriter::AddAction(const std::string& type, const std::string& name, Place place) {
  Hashtable action{
      {"type", type}, {"id", _names.Declare(name, place.id, true)}, {"relations", ArrayList()}};
  place.actions.Add(action);
  return action;
}

void SceneWriter::Connect(Hashtable from, const std::string& exit, const Step& to,
                          const Json& place) {
  if (!from) place.Fail("this follows a link, whose end cannot be waited for");
  for (const Hashtable& entry : to.entries) {
    // Gives a relation such as {action: 7, in: "Start", out: "Complete"}. Without the clone, `out`
    // would be added to the table that `to` still holds.
    Append(from, "relations", entry.Clone().AddValue("out", exit));
  }
}

}  // namespace tools
