/*
 * Rebuilds a tree of values from a BinMsg message. Read takes one tag and either finishes the
 * value or calls a helper that comes back to Read for what is inside. On the way, strings and
 * finished objects are collected in two tables, and later parts of the message refer to them by
 * index. Strings whose text is not wanted must go through Read as well, or the indexes would
 * shift. The depth reached is tracked too, because a reference adds the whole height of an object
 * at once.
 */
#include "formats/BinMsg.h"
#include "formats/BinMsgLayout.h"
#include "formats/Codec.h"
#include "formats/RecordClass.h"
#include "formats/Text.h"

namespace formats::BinMsg {
namespace {

using namespace engine;

class Reader {
 public:
  // Reads two bytes without a check, so the caller must pass more than FrameSize bytes. A size
  // byte of 1 gives (1 + 1) * 256 = 512 slots, and 255 gives 65536.
  explicit Reader(ByteView data)
      : _in(data), _stringSlots((data[0] + 1) * 256), _objectSlots((data[1] + 1) * 256) {
    _in.Seek(FrameSize);
    _strings.reserve(_stringSlots);
  }

  Value Read() {
    uint8_t tag = ReadByte();
    if (tag >= Tag::Ascii) return ReadCounted(tag & 0xE0, ReadCount(tag & 0x1F));
    // Tag 29 followed by byte 5 is string 1 << 8 | 5 = 261.
    if (tag >= Tag::NearString) return StringAt((tag - Tag::NearString) << 8 | ReadByte());
    // clang-format off
    switch (tag) {
      case Tag::True: return true;
      case Tag::False: return false;
      case Tag::Byte: return ReadByte();
      case Tag::Char: return _in.Read<char16_t>();
      case Tag::Int16: return _in.Read<int16_t>();
      case Tag::UInt16: return _in.Read<uint16_t>();
      case Tag::Int32In1: case Tag::Int32In2: case Tag::Int32: return ReadInteger(tag);
      // The cast keeps the kind: these two bytes stand for a UInt32, not a UInt16.
      case Tag::UInt32In2: return uint32_t(_in.Read<uint16_t>());
      case Tag::UInt32: return _in.Read<uint32_t>();
      case Tag::Int64: return _in.Read<int64_t>();
      case Tag::UInt64: return _in.Read<uint64_t>();
      case Tag::Float: return _in.Read<float>();
      case Tag::Double: return _in.Read<double>();
      case Tag::DateTime: return FromSecondsSince1980(_in.Read<uint32_t>());
      case Tag::Vec2: return ReadPlain<Vec2>(_in);
      case Tag::Vec3: return ReadPlain<Vec3>(_in);
      case Tag::Vec4: return ReadPlain<Vec4>(_in);
      case Tag::Color: return ReadColor();
      case Tag::Color32: return ReadPlain<Color32>(_in);
      case Tag::Rect: return ReadPlain<Rect>(_in);
      case Tag::QuatOrBounds: return ReadQuatOrBounds(ReadByte());
      case Tag::ObjectReference: return ObjectAt(ReadSize());
      case Tag::Object: return ReadObject();
      case Tag::FarString: return StringAt(_in.Read<uint16_t>());
      default: return nullptr;
    }
    // clang-format on
  }

 private:
  struct SharedObject {
    Value object;
    // The levels of containers in it, itself included. A reference adds them all to the tree.
    int height;
  };

  uint8_t ReadByte() { return _in.Read<uint8_t>(); }
  Color ReadColor() { return ReadPlain<Color32>(_in).ToColor(); }

  int32_t ReadInteger(uint8_t tag) {
    // One byte is unsigned and two are signed.
    if (tag == Tag::Int32In1) return ReadByte();
    if (tag == Tag::Int32In2) return _in.Read<int16_t>();
    if (tag == Tag::Int32) return _in.Read<int32_t>();
    throw DecodeError("An integer was expected");
  }

  // A length or an index.
  uint32_t ReadSize() {
    uint8_t tag = ReadByte();
    // Here two bytes are unsigned, so 0xFFFF is 65535 and not -1. Only the four-byte form can come
    // out negative.
    int32_t size = tag == Tag::Int32In2 ? _in.Read<uint16_t>() : ReadInteger(tag);
    if (size < 0) throw DecodeError("A length or an index is negative");
    return size;
  }

  size_t ReadCount(size_t low) {
    // From 16, 24 and 28 on, one, two and three bytes follow, and the excess over that mark is the
    // top of the count. For 300, low is 17 and the next byte 44: 1 << 8 | 44.
    if (low < 16) return low;
    if (low < 24) return (low - 16) << 8 | ReadByte();
    if (low < 28) return (low - 24) << 16 | ReadBigEndian(_in, 2);
    return (low - 28) << 24 | ReadBigEndian(_in, 3);
  }

  Value ReadQuatOrBounds(uint8_t subtype) {
    if (subtype == QuatSubtype) {
      auto parts = ReadPlain<Vec4>(_in);
      // The parts are stored as x, y, z, w, but the constructor takes w first.
      return Quat(parts.w, parts.x, parts.y, parts.z);
    }
    if (subtype != BoundsSubtype) return nullptr;
    // Read in a statement of its own, since the order in which arguments are evaluated is not
    // fixed.
    auto center = ReadPlain<Vec3>(_in);
    return Bounds::FromCenter(center, ReadPlain<Vec3>(_in));
  }

  // Tables, lists, arrays and objects all enter a level through here, so that _deepest misses none
  // of them.
  ReadNesting Nest() {
    _deepest = std::max(_deepest, _depth + 1);
    return ReadNesting(_depth);
  }

  Value ReadCounted(uint8_t tag, size_t count) {
    if (tag == Tag::Ascii) return Entered(AsciiValue(_in.Take(count)), count);
    if (tag == Tag::Unicode) return Entered(ReadUnits(count), count);
    if (tag != Tag::Table && tag != Tag::List && tag != Tag::Array) return nullptr;
    ReadNesting nesting = Nest();
    if (tag == Tag::Table) return ReadPairs(_in, count, [this] { return Read(); });
    if (tag == Tag::List) return ArrayList(ReadValues(count));
    return ReadArray(count, ReadByte());
  }

  std::vector<Value> ReadValues(size_t count) {
    return ReadItems(_in, count, [this] { return Read(); });
  }

  Value ReadUnits(size_t count) {
    // A unit takes at least one byte, so a count beyond the data is caught before the buffer is
    // allocated.
    _in.Require(count);
    std::u16string units(count, 0);
    for (char16_t& unit : units) {
      uint8_t lead = ReadByte();
      int more = (lead >= 0x80) + (lead >= 0xE0);
      // A lead with two more bytes keeps its marker bits, as the shifts push them out of the
      // 16-bit unit: E2 82 AC gives 0xE20AC, cut to 0x20AC. After a single shift they would still
      // be there, so that lead is masked.
      unit = more == 1 ? lead & 0x3F : lead;
      while (more--) unit = unit << 6 | (ReadByte() & 0x3F);
    }
    return FromUtf16(units);
  }

  // The test must match the one in the writer's WriteString. One entry more or less would move the
  // index of every later string.
  Value Entered(Value text, size_t units) {
    if (EntersStringTable(units) && _strings.size() < MostTableEntries) _strings.push_back(text);
    return text;
  }

  Value StringAt(size_t index) const {
    if (index >= _stringSlots) throw DecodeError("A reference lies beyond the string table");
    return index < _strings.size() ? _strings[index] : Value();
  }

  // Takes strings only, so it cannot nest. Null reads as empty.
  std::string ReadString() {
    // Looks at the tag and goes back, so that Read can take the string whole and enter it in the
    // table.
    size_t start = _in.Position();
    uint8_t tag = ReadByte();
    if (tag != Tag::Null && (tag < Tag::FarString || tag >= Tag::Array)) {
      throw DecodeError("A string was expected");
    }
    _in.Seek(start);
    return Read().OrZero<std::string>();
  }

  Value ReadArray(size_t count, uint8_t code) {
    // The type that readItem returns decides the kind of array that comes out.
    auto each = [&](auto readItem) { return Value(ReadItems(_in, count, readItem)); };
    // clang-format off
    switch (code) {
      case Tag::True: return each([this] { return ReadByte() == Tag::True; });
      case Tag::Int32In1: case Tag::Int32In2: case Tag::Int32:
        // Each integer has a tag of its own, so the code does not say how wide they are.
        return each([this] { return ReadInteger(ReadByte()); });
      case Tag::Color: return each([this] { return ReadColor(); });
      case Code::String: return each([this] { return ReadString(); });
      case Tag::Byte: return ReadPlainArray<uint8_t>(_in, count);
      case Tag::Float: return ReadPlainArray<float>(_in, count);
      case Tag::Vec2: return ReadPlainArray<Vec2>(_in, count);
      case Tag::Vec3: return ReadPlainArray<Vec3>(_in, count);
      case Tag::Vec4: return ReadPlainArray<Vec4>(_in, count);
      case Tag::Color32: return ReadPlainArray<Color32>(_in, count);
      case Shape::Queue: return Queue{ReadValues(count)};
      case Shape::Stack: return Stack{ReadValues(count)};
      default: return ReadValueArray(count, code);
    }
    // clang-format on
  }

  Value ReadValueArray(size_t count, uint8_t code) {
    ValueArray array;
    // With several dimensions the count is only the first length. A 2 by 3 array has code 33,
    // count 2, length 3, a type code and then six elements. In this place 32 is a rank, although
    // ReadType takes it as AlsoClass.
    if (code > Shape::RankBase && code <= Shape::LastReserved) {
      size_t rank = code - Shape::RankBase;
      if (rank > MaxRank) return nullptr;
      // One dimension needs no rank, so its code stands for four.
      if (rank == 1) rank = MaxRank;
      array.lengths.push_back(count);
      while (array.lengths.size() < rank) array.lengths.push_back(ReadSize());
      // The product stops at UINT32_MAX instead of wrapping round to a small count.
      count = ProductOf(array.lengths);
      code = ReadByte();
    }
    array.type = ReadType(code);
    array.items = ReadValues(count);
    for (const Value& item : array.items) {
      if (!Fits(item, array.type)) throw DecodeError("An array holds an element of another type");
    }
    return array;
  }

  ElementType ReadType(uint8_t code) {
    ElementType type;
    // Arrays of arrays give the ranks first: codes 56 and 9 mean that each element is a
    // one-dimensional array of Int32.
    for (; code > Code::RankBase && code <= Code::RankBase + MaxRank; code = ReadByte()) {
      type.ranks.push_back(code - Code::RankBase);
    }
    if (code == Code::Class || code == Code::AlsoClass) {
      type.kind = Kind::ClassObject;
      type.className = ReadClassName();
    } else {
      type.kind = ReadKind(code);
    }
    return type;
  }

  Kind ReadKind(uint8_t code) {
    for (auto [known, kind] : TypeCodes) {
      if (known == code) return kind;
    }
    // Missing from TypeCodes because the kind depends on a second byte. An unknown subtype falls
    // through to the throw.
    if (code == Tag::QuatOrBounds) {
      uint8_t subtype = ReadByte();
      if (subtype <= QuatSubtype) return subtype == QuatSubtype ? Kind::Quat : Kind::Bounds;
    }
    throw DecodeError("An array has an unknown element type");
  }

  // That of a known class.
  std::string ReadClassName() {
    ReadString();  // The module.
    std::string className = ReadString();
    // Called only for its check that the class is known.
    DefaultsOfClass(className);
    return className;
  }

  // An object is entered only once it is whole, so nothing in it can refer to it.
  Value ReadObject() {
    // _deepest starts afresh to measure this object alone and is merged with the outer value at
    // the end. With _depth at 2, an object around one list leaves _deepest at 4, so its height is
    // 4 - 2 = 2.
    int outerDeepest = std::exchange(_deepest, 0), outerDepth = _depth;
    ReadNesting nesting = Nest();
    std::string className = ReadClassName();
    // A clone, so that the defaults of the class stay as they are. Fields that the message leaves
    // out keep their default.
    Hashtable fields = DefaultsOfClass(className).Clone();
    for (uint32_t left = ReadSize(); left > 0; --left) {
      Value name = ReadString();
      Value value = Read();
      // Null values and unknown names are dropped, but only after reading, which moves past them
      // and enters their strings and objects.
      if (!value.IsNull() && fields.ContainsKey(name)) fields.Set(name, value);
    }
    if (_objects.size() == _objectSlots) _objectSlots *= 2;
    _objects.push_back({ClassObject{std::move(className), fields}, _deepest - outerDepth});
    _deepest = std::max(_deepest, outerDeepest);
    return _objects.back().object;
  }

  Value ObjectAt(size_t index) {
    if (index >= _objectSlots) throw DecodeError("A reference lies beyond the object table");
    if (index >= _objects.size()) return nullptr;
    // The object is not walked again. Its stored height is checked as if it had been read in this
    // place.
    _deepest = std::max(_deepest, _depth + _objects[index].height);
    ReadNesting::Check(_deepest);
    return _objects[index].object;
  }

  ByteReader _in;
  std::vector<Value> _strings;
  std::vector<SharedObject> _objects;
  // A reference below these but past the entries made so far reads as null.
  size_t _stringSlots, _objectSlots;
  int _depth = 0;
  // The greatest depth reached since the innermost unfinished object began.
  int _deepest = 0;
};

}  // namespace

// The constructor needs the frame, and Read at least one byte for a tag.
Value Decode(ByteView data) { return data.size() > FrameSize ? Reader(data).Read() : Value(); }

}  // namespace formats::BinMsg
