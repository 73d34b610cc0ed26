/*
 * Turns a tree of values into a BinMsg message. Write picks the form by kind and recurses into
 * containers, and the helpers append to one buffer. A string or an object met again is written as
 * an index into a table that the reader builds as it goes, so entries must be numbered in the
 * order in which the reader finishes them. The frame at the front holds the table sizes and is
 * completed last. Containers hold a nesting guard, which ends the walk through a tree that holds
 * itself.
 */
#include <unordered_map>

#include "formats/BinMsg.h"
#include "formats/BinMsgLayout.h"
#include "formats/Codec.h"
#include "formats/Text.h"

namespace formats::BinMsg {
namespace {

using namespace engine;

// Written before each class name. Readers go by the class name alone.
constexpr std::string_view ModuleName = "Zolt";

// One-dimensional arrays of these have a form, and a `std::vector` kind, of their own.
constexpr Kind PackedKinds[] = {Kind::Bool, Kind::Byte, Kind::Int32, Kind::Float,   Kind::Vec2,
                                Kind::Vec3, Kind::Vec4, Kind::Color, Kind::Color32, Kind::String};

// Tells whether the reader can give the array back as a ValueArray.
bool IsWellFormed(const ValueArray& array) {
  const auto& [items, type, lengths] = array;
  if (!std::ranges::all_of(items, [&](const Value& item) { return Fits(item, type); }) ||
      !std::ranges::all_of(type.ranks, [](size_t rank) { return rank >= 1 && rank <= MaxRank; })) {
    return false;
  }
  // No lengths means one dimension. With a packed kind such an array would come back as a
  // std::vector kind, so it is refused, unless ranks say that the elements are arrays themselves.
  if (lengths.empty()) return !type.ranks.empty() || !std::ranges::count(PackedKinds, type.kind);
  // A single length is refused, as one dimension is expressed by having none. Lengths of 2 and 3
  // call for six items.
  return lengths.size() >= 2 && lengths.size() <= MaxRank && ProductOf(lengths) == items.size();
}

class Writer {
 public:
  Bytes Message(const Value& root, size_t estimateSize) {
    // Reserves at least 512 bytes, even for an estimate of zero.
    _out.reserve(std::max<size_t>(estimateSize, 256) + 256);
    _out.resize(FrameSize);
    Write(root);
    // The reader adds one and multiplies by 256, so 300 strings are written as 1 and give 512
    // slots. Without the cap, 65536 entries would give 256, which does not fit in a byte.
    _out[0] = std::min(_usedStrings.Count(), MostTableEntries - 1) >> 8;
    _out[1] = std::min(_usedObjects.size(), MostTableEntries - 1) >> 8;
    return std::move(_out);
  }

 private:
  void Write(const Value& value) {
    // clang-format off
    switch (value.GetKind()) {
      case Kind::Null: return _out.push_back(Tag::Null);
      case Kind::Bool: return WriteBool(value.As<bool>());
      case Kind::Byte: return AppendTagged(_out, Tag::Byte, value.As<uint8_t>());
      case Kind::Char: return AppendTagged(_out, Tag::Char, value.As<char16_t>());
      case Kind::Int16: return AppendTagged(_out, Tag::Int16, value.As<int16_t>());
      case Kind::UInt16: return AppendTagged(_out, Tag::UInt16, value.As<uint16_t>());
      case Kind::Int32: return WriteInteger(value.As<int32_t>());
      case Kind::UInt32: return WriteUnsigned(value.As<uint32_t>());
      case Kind::Int64: return AppendTagged(_out, Tag::Int64, value.As<int64_t>());
      case Kind::UInt64: return AppendTagged(_out, Tag::UInt64, value.As<uint64_t>());
      case Kind::Float: return AppendTagged(_out, Tag::Float, value.As<float>());
      case Kind::Double: return AppendTagged(_out, Tag::Double, value.As<double>());
      case Kind::DateTime:
        return AppendTagged(_out, Tag::DateTime, ToSecondsSince1980(value.As<DateTime>()));
      case Kind::Vec2: return AppendTagged(_out, Tag::Vec2, value.As<Vec2>());
      case Kind::Vec3: return AppendTagged(_out, Tag::Vec3, value.As<Vec3>());
      case Kind::Vec4: return AppendTagged(_out, Tag::Vec4, value.As<Vec4>());
      case Kind::Color: return AppendTagged(_out, Tag::Color, Color32::From(value.As<Color>()));
      case Kind::Color32: return AppendTagged(_out, Tag::Color32, value.As<Color32>());
      case Kind::Rect: return AppendTagged(_out, Tag::Rect, value.As<Rect>());
      case Kind::Quat: return WriteQuat(value.As<Quat>());
      case Kind::Bounds: return WriteBounds(value.As<Bounds>());
      case Kind::String: return WriteString(value);
      case Kind::Hashtable: return WriteTable(value.As<Hashtable>());
      case Kind::ArrayList: return WriteList(value.As<ArrayList>());
      case Kind::BoolArray: return WriteArray(Tag::True, value.As<std::vector<bool>>());
      case Kind::IntArray: return WriteArray(Tag::Int32, value.As<std::vector<int32_t>>());
      case Kind::StringArray: return WriteArray(Code::String, value.As<std::vector<std::string>>());
      case Kind::ByteArray: return WriteBlock(Tag::Byte, value.As<Bytes>());
      case Kind::FloatArray: return WriteBlock(Tag::Float, value.As<std::vector<float>>());
      case Kind::Vec2Array: return WriteBlock(Tag::Vec2, value.As<std::vector<Vec2>>());
      case Kind::Vec3Array: return WriteBlock(Tag::Vec3, value.As<std::vector<Vec3>>());
      case Kind::Vec4Array: return WriteBlock(Tag::Vec4, value.As<std::vector<Vec4>>());
      case Kind::ColorArray: return WriteColors(value.As<std::vector<Color>>());
      case Kind::Color32Array: return WriteBlock(Tag::Color32, value.As<std::vector<Color32>>());
      case Kind::ValueArray: return WriteValueArray(value.As<ValueArray>());
      case Kind::Queue: return WriteArray(Shape::Queue, value.As<Queue>().items);
      case Kind::Stack: return WriteArray(Shape::Stack, value.As<Stack>().items);
      case Kind::ClassObject: return WriteObject(value);
    }
    // clang-format on
  }

  void WriteBool(bool flag) { _out.push_back(flag ? Tag::True : Tag::False); }

  void WriteInteger(int32_t number) {
    // One byte is unsigned and two are signed: 200 takes one, -5 takes two and 40000 takes four.
    // Lengths and object indexes come through here as well.
    if (std::in_range<uint8_t>(number)) return AppendTagged(_out, Tag::Int32In1, uint8_t(number));
    if (std::in_range<int16_t>(number)) return AppendTagged(_out, Tag::Int32In2, int16_t(number));
    AppendTagged(_out, Tag::Int32, number);
  }

  void WriteUnsigned(uint32_t number) {
    if (number <= UINT16_MAX) return AppendTagged(_out, Tag::UInt32In2, uint16_t(number));
    AppendTagged(_out, Tag::UInt32, number);
  }

  void WriteQuat(Quat rotation) {
    _out.push_back(Tag::QuatOrBounds);
    // The subtype goes out in the place of a tag, right after the real one.
    AppendTagged(_out, QuatSubtype, Vec4(rotation.x, rotation.y, rotation.z, rotation.w));
  }

  void WriteBounds(const Bounds& bounds) {
    _out.push_back(Tag::QuatOrBounds);
    AppendTagged(_out, BoundsSubtype, std::array{bounds.Center(), bounds.Size()});
  }

  // Packs the top of the count into the low five bits of the tag's byte. An Ascii count of 300
  // takes the second form: (32 | 16) << 8 | 300 is 0x312C, from which ReadCount gets 17 and 44.
  void WriteCount(uint8_t tag, size_t count) {
    struct Form {
      size_t limit;
      uint8_t mark;
    };
    // By the number of bytes after the tag.
    static constexpr Form Forms[] = {{16, 0}, {2047, 16}, {262143, 24}, {1 << 26, 28}};
    for (int more = 0; more < std::ssize(Forms); ++more) {
      // The limits are exclusive, so 2047 already goes to the form with two more bytes.
      if (count >= Forms[more].limit) continue;
      return AppendBigEndian(_out, size_t(tag | Forms[more].mark) << 8 * more | count, more + 1);
    }
    throw std::length_error("The value is too long for BinMsg");
  }

  void WriteString(const Value& string) {
    // A string not yet used gives null. Index 0 is an integer and not null, so the first string is
    // found as well.
    if (const Value& used = _usedStrings[string]; !used.IsNull()) {
      int32_t index = used.As<int32_t>();
      // The first 1024 strings can be referred to in two bytes, later ones in three. Index 261 is
      // tag 29 and byte 5.
      if (index < 1024) return AppendTagged(_out, Tag::NearString + (index >> 8), uint8_t(index));
      return AppendTagged(_out, Tag::FarString, uint16_t(index));
    }
    size_t units = WriteInFull(string.As<std::string_view>());
    // The same test as in the reader's Entered. The count before the insertion is the new index,
    // and the cap keeps it within two bytes. The empty string and those above 255 units are
    // written in full each time.
    if (EntersStringTable(units) && _usedStrings.Count() < MostTableEntries) {
      _usedStrings.Set(string, int32_t(_usedStrings.Count()));
    }
  }

  // Returns the number of UTF-16 units.
  size_t WriteInFull(std::string_view text) {
    if (IsAscii(text)) {
      WriteCount(Tag::Ascii, text.size());
      Append(_out, AsBytes(text));
      return text.size();
    }
    // Like UTF-8, but the halves of a surrogate pair are written one by one.
    std::u16string units = ToUtf16(text);
    // The count is in units, not bytes, because the reader decodes unit by unit.
    WriteCount(Tag::Unicode, units.size());
    for (char16_t unit : units) {
      static constexpr uint8_t Leads[] = {0, 0xC0, 0xE0};
      // U+00E9 goes out as C3 A9. A character beyond U+FFFF is two units of three bytes each, six
      // in all where UTF-8 has four.
      int more = (unit >= 0x80) + (unit >= 0x800);
      _out.push_back(Leads[more] | unit >> 6 * more);
      while (more--) _out.push_back(0x80 | (unit >> 6 * more & 0x3F));
    }
    return units.size();
  }

  // Adds no level, as the callers hold the guard. Plain elements such as bool or std::string
  // become values on their way into Write.
  void WriteItems(const auto& items) {
    for (const auto& item : items) Write(item);
  }

  // Counts the level for tables and objects alike, so WriteTable and WriteObject have no guard of
  // their own.
  void WriteEntries(const Hashtable& table) {
    WriteNesting nesting(_depth);
    for (const Hashtable::Entry& entry : table) {
      Write(entry.key);
      Write(entry.value);
    }
  }

  void WriteTable(const Hashtable& table) {
    WriteCount(Tag::Table, table.Count());
    WriteEntries(table);
  }

  void WriteList(const ArrayList& list) {
    WriteNesting nesting(_depth);
    WriteCount(Tag::List, list.Count());
    WriteItems(list);
  }

  // For elements that carry their own tags. The code is written even when there are none, so an
  // empty array keeps its kind.
  void WriteArray(uint8_t code, const auto& items) {
    WriteNesting nesting(_depth);
    WriteCount(Tag::Array, items.size());
    _out.push_back(code);
    WriteItems(items);
  }

  // For elements written as plain data without tags. Nothing nests in them, but the reader counts
  // a level for these arrays too.
  template <class Plain>
  void WriteBlock(uint8_t code, const std::vector<Plain>& items) {
    WriteNesting nesting(_depth);
    WriteCount(Tag::Array, items.size());
    _out.push_back(code);
    AppendPlain(_out, items.data(), items.size());
  }

  void WriteColors(const std::vector<Color>& colors) {
    std::vector<Color32> bytes(colors.size());
    std::ranges::transform(colors, bytes.begin(), Color32::From);
    // The code says Color although the elements are Color32, so that the reader turns them back
    // into Color.
    WriteBlock(Tag::Color, bytes);
  }

  void WriteValueArray(const ValueArray& array) {
    if (!IsWellFormed(array)) throw std::invalid_argument("The array is ill-formed");
    WriteNesting nesting(_depth);
    // With one dimension the type code stands where the shape would. A 4 by 5 by 6 array writes
    // count 4, shape 34, lengths 5 and 6, the type and then 120 items in one run.
    if (array.lengths.empty()) {
      WriteCount(Tag::Array, array.items.size());
    } else {
      WriteCount(Tag::Array, array.lengths[0]);
      _out.push_back(Shape::RankBase + array.lengths.size());
      for (uint32_t length : std::span(array.lengths).subspan(1)) WriteInteger(length);
    }
    WriteType(array.type);
    WriteItems(array.items);
  }

  void WriteType(const ElementType& type) {
    for (uint8_t rank : type.ranks) _out.push_back(Code::RankBase + rank);
    // Quat and Bounds share a tag and need the second byte, which TypeCodes has no room for.
    if (type.kind == Kind::Quat) return AppendTagged(_out, Tag::QuatOrBounds, QuatSubtype);
    if (type.kind == Kind::Bounds) return AppendTagged(_out, Tag::QuatOrBounds, BoundsSubtype);
    // Class and not AlsoClass: right after a count, the reader would take 32 for a shape.
    if (type.kind == Kind::ClassObject) return WriteClass(Code::Class, type.className);
    for (auto [code, kind] : TypeCodes) {
      if (kind == type.kind) return _out.push_back(code);
    }
    throw std::invalid_argument("An array of arrays is described by its ranks");
  }

  // The tag is Object for a value and Class for an element type. Both names go through the string
  // table, so repeats shrink to references.
  void WriteClass(uint8_t tag, const std::string& className) {
    _out.push_back(tag);
    WriteString(ModuleName);
    WriteString(className);
  }

  void WriteObject(const Value& value) {
    // Objects are matched by identity, so two separate ones with equal fields are both written in
    // full.
    if (auto used = _usedObjects.find(value.Identity()); used != _usedObjects.end()) {
      _out.push_back(Tag::ObjectReference);
      return WriteInteger(used->second);
    }
    const ClassObject& object = value.As<ClassObject>();
    WriteClass(Tag::Object, object.className);
    WriteInteger(object.fields.Count());
    WriteEntries(object.fields);
    // Entered only after its fields, as in ReadObject, so objects inside it get lower indexes. An
    // object that holds itself is therefore not found above and runs on into the nesting guard.
    _usedObjects.emplace(value.Identity(), _usedObjects.size());
  }

  Bytes _out;
  // Both give the index in the reader's table.
  Hashtable _usedStrings;
  std::unordered_map<const void*, int32_t> _usedObjects;
  int _depth = 0;
};

}  // namespace

Bytes Encode(const Value& root, size_t estimateSize) {
  // Each message needs a new writer, since the reader's tables start out empty.
  return Writer().Message(root, estimateSize);
}

}  // namespace formats::BinMsg
