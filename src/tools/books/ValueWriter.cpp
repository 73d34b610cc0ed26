/*
 * Turns JSON values from a source into typed values, and pictures or laid-out text into mesh
 * tables. Write picks the type by the form of the value and recurses through WriteList,
 * WriteDirective and Merge, handing down the id from which a "^name" is looked up. The key under
 * which a value stands goes along too, since it decides whether two numbers make a Vec2 or a Vec3.
 * Directives for media add to _media and leave a key or a mesh in their place.
 */
#include "tools/books/ValueWriter.h"

#include <fmt/core.h>

#include <set>

#include "engine/base/Strings.h"
#include "formats/BOR.h"
#include "tools/books/JigsawCutter.h"

namespace tools {

using engine::Json;
using engine::Rect;
using engine::Vec2;
using engine::Vec3;
using formats::ArrayList;
using formats::Hashtable;
using formats::Value;

namespace {

// The player takes only three numbers for these, so two get a third.
const std::set<std::string_view> SpatialKeys = {"at",           "target_vector", "target_rotation",
                                                "vector_value", "points",        "vertices"};
// How large an illustration is that nothing gives a size.
constexpr float UsualUnits = 6;
// Of a picture's quads along each side.
constexpr int MostGridCells = 32;

struct Quads {
  void Add(const Rect& area, const Rect& uv, Vec2 second) {
    // Counts from the vertices there so far, so it has to run before the corners are added. The
    // second quad gets 4, 5, 6 and 4, 6, 7.
    for (int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(vertices.size() + corner);
    for (Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
      vertices.emplace_back(area.Min() + corner * area.Size(), 0);
      uvs.push_back(uv.Min() + corner * uv.Size());
      secondUvs.push_back(second);
    }
  }
  // Leaves out `secondUvs`, which only the mesh of a text adds, as "uv1".
  Hashtable Table(const std::string& key) const {
    return {{"materials", ArrayList{Hashtable{{"key", key}}}},
            {"vertices", vertices},
            {"indices", ArrayList{Value(indices)}},
            {"uv0", uvs}};
  }

  std::vector<Vec3> vertices;
  std::vector<Vec2> uvs, secondUvs;
  std::vector<int> indices;
};

std::optional<float> NumberIn(const Json& value) {
  // {"=degrees": 180} counts as the number 3.14159, so it can stand inside a vector as well.
  if (const Json* degrees = value.Find("=degrees")) return glm::radians(degrees->AsFloat());
  return value.IsNumber() ? std::optional(value.AsFloat()) : std::nullopt;
}

}  // namespace

Value ValueWriter::Write(const Json& value, int here, std::string_view key) {
  if (value.IsNull()) return {};
  if (value.IsBool()) return value.AsBool();
  // Tested before NumberIn, which gives floats, so that a whole number stays an int.
  if (value.IsInteger()) return value.AsInt();
  if (std::optional<float> number = NumberIn(value)) return *number;
  if (value.IsList()) return WriteList(value, here, key);
  if (value.IsText()) {
    const std::string& text = value.AsText();
    // A text that really begins with ^, # or $ has to be wrapped in "=text".
    if (text.starts_with('^')) return _names.Find(text.substr(1), here, value);
    return text.starts_with('#') || text.starts_with('$') ? Value(ColorOf(value)) : Value(text);
  }
  if (value.Members().size() == 1) {
    const auto& [name, argument] = value.Members().front();
    if (name.starts_with('=')) return WriteDirective(name, argument, here);
  }
  Hashtable table;
  Merge(table, value, here);
  return table;
}

void ValueWriter::Merge(Hashtable table, const Json& map, int here,
                        std::initializer_list<std::string_view> except) {
  for (const auto& [key, value] : map.Members()) {
    if (std::ranges::count(except, key)) continue;
    // The one directive that may have neighbours here: its entries are spread into the table,
    // where keys further down the map can replace them.
    if (key == "=mesh") {
      for (Hashtable mesh = WriteDirective(key, value, here).As<Hashtable>(); auto& entry : mesh) {
        table.Set(entry.key, entry.value);
      }
    } else if (key.starts_with('=')) {
      value.Fail(fmt::format("'{}' must be alone in its map", key));
    } else {
      table.Set(key.starts_with('^') ? Value(_names.Find(key.substr(1), here, value)) : Value(key),
                Write(value, here, key));
    }
  }
}

Value ValueWriter::WriteList(const Json& list, int here, std::string_view key) {
  const Json::List& items = list.Items();
  auto isNumber = [](const Json& item) { return NumberIn(item).has_value(); };
  // Two to four numbers make a vector; a shorter or longer list stays a list. [1, 2] gives a Vec2,
  // but under "at" or "points" it keeps the zero from `vector` and gives (1, 2, 0). To keep two
  // numbers as a list, the source needs "=list".
  if (items.size() >= 2 && items.size() <= 4 && std::ranges::all_of(items, isNumber)) {
    engine::Vec4 vector(0);
    for (size_t i = 0; i < items.size(); ++i) vector[i] = *NumberIn(items[i]);
    if (items.size() == 4) return vector;
    return items.size() == 3 || SpatialKeys.contains(key) ? Value(Vec3(vector))
                                                          : Value(Vec2(vector));
  }
  ArrayList written;
  // The key is handed on, so "points": [[0, 1], [2, 3]] ends up as a list of two Vec3.
  for (const Json& item : items) written.Add(Write(item, here, key));
  return written;
}

Value ValueWriter::WriteDirective(const std::string& name, const Json& value, int here) {
  if (name == "=text") return value.AsText();
  if (name == "=picture") return _media.AddPicture(value, 2 * UsualUnits).key;
  if (name == "=sound") return _media.AddSound(value);
  if (name == "=jigsaw") return CutJigsaw(_media, value);
  if (name == "=speech") return _media.AddSpeech(value, _language).key;
  if (name == "=mesh") {
    if (value.IsText()) return MeshOf(_media.AddPicture(value, UsualUnits));
    value.AllowOnly({"picture", "size", "flip", "grid"});
    return PictureMesh(value);
  }
  if (name == "=list") {
    ArrayList items;
    for (const Json& item : value.Items()) items.Add(Write(item, here));
    return items;
  }
  if (name == "=ints") {
    std::vector<int> numbers;
    for (const Json& item : value.Items()) {
      // A "^name" becomes its id, so references and plain numbers can be mixed.
      numbers.push_back(item.IsText() ? Write(item, here).Or(0) : item.AsInt());
    }
    return numbers;
  }
  if (name == "=floats") {
    std::vector<float> numbers;
    for (const Json& item : value.Items()) numbers.push_back(item.AsFloat());
    return numbers;
  }
  if (name == "=data") {
    // Write runs first, so references are already ids when the data is encoded and compressed.
    engine::Bytes bytes = engine::CompressLzf(formats::BOR::Encode(Write(value, here)));
    return _media.AddData(bytes);
  }
  value.Fail(fmt::format("unknown directive '{}'", name));
}

formats::Color32 ValueWriter::ColorOf(const Json& value) const {
  std::string text = value.AsText();
  // An unknown name gives an empty text, which fails below under the name that the source used.
  if (text.starts_with('$')) text = _palette[text.substr(1)].Or("");
  if (text.size() == 7) text += "ff";
  uint32_t bits = 0;
  // Taken after the alpha is appended, as that may move the characters.
  const char* end = text.data() + text.size();
  // The length is tested first, so an empty text is never indexed. `from_chars` has to reach the
  // end, so "#12x456" fails, while "#ff8000" has become "#ff8000ff" and gives 255, 128, 0, 255.
  if (text.size() != 9 || text[0] != '#' || std::from_chars(&text[1], end, bits, 16).ptr != end) {
    value.Fail(fmt::format("'{}' is not a colour", value.AsText()));
  }
  return {uint8_t(bits >> 24), uint8_t(bits >> 16), uint8_t(bits >> 8), uint8_t(bits)};
}

Hashtable ValueWriter::PictureMesh(const Json& map) {
  const Json& size = map["size"];
  if (size.IsList() && size.Items().size() != 2) size.Fail("a size is one number, or two");
  Vec2 wanted = size.IsList() ? Vec2(size.Items()[0].AsFloat(), size.Items()[1].AsFloat())
                              : Vec2(size.Or(UsualUnits));
  BookMedia::Drawn picture = _media.AddPicture(map.At("picture"), std::max(wanted.x, wanted.y));
  if (size.IsList()) picture.size = wanted;
  // One number sets the longer side: at 6, a picture of 4 by 2 becomes 6 by 3. Two numbers are
  // taken as they are, even if they stretch it.
  if (size.IsNumber()) picture.size *= wanted / std::max(picture.size.x, picture.size.y);
  // Has to follow the scaling, which would mistake the longer side if the width were negative.
  // MeshOf then steps to the left.
  if (map["flip"].Or(false)) picture.size.x *= -1;
  // At least 1, because MeshOf divides by it, and at most 32 by 32, which is 1024 quads.
  return MeshOf(picture, std::clamp(map["grid"].Or(1), 1, MostGridCells));
}

// A brush paints only the triangles that it comes near, so a picture to be painted is cut into
// `cells` by `cells` quads.
Hashtable ValueWriter::MeshOf(const BookMedia::Drawn& picture, int cells) {
  // Puts the pivot at the origin: a picture of 6 by 3 with its pivot at (0.5, 0.5) starts at (-3,
  // -1.5).
  Vec2 corner = -picture.pivot * picture.size, step = picture.size / float(cells);
  Quads quads;
  for (int row = 0; row < cells; ++row) {
    for (int column = 0; column < cells; ++column) {
      Vec2 at(column, row);
      Vec2 low = at / float(cells), high = (at + 1.f) / float(cells);
      quads.Add(Rect::FromCorners(corner + at * step, corner + (at + 1.f) * step),
                Rect::FromCorners(low, high), {});
    }
  }
  return quads.Table(picture.key);
}

Hashtable ValueWriter::MeshOf(const BookMedia::Set& text) {
  Quads quads;
  for (int index = 0; const Rect& word : text.words) {
    // A word's rectangle is a fraction of the whole text, so it serves as uv unchanged and, less a
    // half, as a place around the middle. In a text 8 wide, a word from 0 to 0.25 spans -4 to -2.
    quads.Add(Rect::FromCorners((word.Min() - 0.5f) * text.size, (word.Max() - 0.5f) * text.size),
              word, Vec2(index++, 0));
  }
  Hashtable mesh = quads.Table(text.key);
  mesh.Set("uv1", quads.secondUvs);
  mesh.Set("shader", "Font");
  return mesh;
}

}  // namespace tools
