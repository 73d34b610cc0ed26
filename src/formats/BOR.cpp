/*
 * Turns a tree of values into BOR bytes and back. The writer walks the tree depth first and puts a
 * head before each value; the reader meets the same heads in the same order and rebuilds the tree
 * by recursion. Each side keeps a ring of strings, so that a repeated string can be sent as a
 * distance back. Nothing in the data describes the rings, so both sides must add the same strings
 * at the same moments.
 */
#include "formats/BOR.h"

#include "formats/Codec.h"
#include "formats/Text.h"

namespace formats::BOR {
namespace {

using namespace engine;

// A value's first byte is its major kind (three bits) and a minor (five bits).
enum class Major : uint8_t { Positive, Negative, Ascii, Utf8, Reference, List, Table, Special };
constexpr int MinorBits = 5;
// Smaller minors are the head's number; this and the next three say it follows in 1, 2, 4, 8 bytes.
constexpr uint8_t FirstWideMinor = 28;

namespace Tag {
// clang-format off
enum : uint8_t {
  // All these have their top three bits set, which makes their major kind Special. Vec2 is 0xE4,
  // and Color32 ends the first row at 0xE7.
  DateTime = 0xE3, Vec2, Vec3, Vec4, Color32,
  BoolArray = 0xE8, ByteArray, IntArray, FloatArray, Vec2Array, Vec3Array, Vec4Array, Color32Array,
  Null = 0xF8, False, True,
  Float = 0xFE, Double,
};
// clang-format on
}  // namespace Tag

class Writer {
 public:
  Bytes Message(const Value& root) {
    _out.reserve(InitialRoom);
    // Decode drops this byte unread.
    _out.push_back(0);
    Write(root);
    return std::move(_out);
  }

 private:
  static constexpr size_t InitialRoom = 6400;

  void Write(const Value& value) {
    // clang-format off
    switch (value.GetKind()) {
      case Kind::String: return WriteString(value.As<std::string_view>());
      case Kind::Int32: return WriteInteger(value.As<int32_t>());
      case Kind::Bool: return _out.push_back(value.As<bool>() ? Tag::True : Tag::False);
      case Kind::Float: return AppendTagged(_out, Tag::Float, value.As<float>());
      case Kind::Double: return AppendTagged(_out, Tag::Double, value.As<double>());
      case Kind::Vec2: return AppendTagged(_out, Tag::Vec2, value.As<Vec2>());
      case Kind::Vec3: return AppendTagged(_out, Tag::Vec3, value.As<Vec3>());
      case Kind::Vec4: return AppendTagged(_out, Tag::Vec4, value.As<Vec4>());
      case Kind::Color32: return AppendTagged(_out, Tag::Color32, value.As<Color32>());
      case Kind::DateTime:
        return AppendTagged(_out, Tag::DateTime, ToSecondsSince1980(value.As<DateTime>()));
      case Kind::Hashtable: return WriteTable(value.As<Hashtable>());
      case Kind::ArrayList: return WriteList(value.As<ArrayList>());
      case Kind::StringArray: return WriteList(value.As<std::vector<std::string>>());
      case Kind::BoolArray: return WriteBits(value.As<std::vector<bool>>());
      case Kind::IntArray: return WriteIntegers(value.As<std::vector<int32_t>>());
      case Kind::ByteArray: return WriteBlock<uint8_t>(Tag::ByteArray, value);
      case Kind::FloatArray: return WriteBlock<float>(Tag::FloatArray, value);
      case Kind::Vec2Array: return WriteBlock<Vec2>(Tag::Vec2Array, value);
      case Kind::Vec3Array: return WriteBlock<Vec3>(Tag::Vec3Array, value);
      case Kind::Vec4Array: return WriteBlock<Vec4>(Tag::Vec4Array, value);
      case Kind::Color32Array: return WriteBlock<Color32>(Tag::Color32Array, value);
      default: return _out.push_back(Tag::Null);
    }
    // clang-format on
  }

  // The head is as wide as `widthOf` would need.
  void WriteHead(Major major, uint32_t number, size_t widthOf) {
    // widthOf must not be less than number, or the number would spill into the major bits or lose
    // its top bytes. A Positive 300 gets minor 29 and two bytes, 70000 gets minor 30 and four.
    uint8_t tag = uint8_t(major) << MinorBits;
    if (widthOf < FirstWideMinor) return _out.push_back(tag | number);
    tag |= FirstWideMinor;
    if (widthOf <= UINT8_MAX) return AppendTagged(_out, tag, uint8_t(number));
    if (widthOf <= UINT16_MAX) return AppendTagged(_out, tag + 1, uint16_t(number));
    AppendTagged(_out, tag + 2, number);
  }
  void WriteHead(Major major, uint32_t number) { WriteHead(major, number, number); }

  void WriteInteger(int32_t number) {
    // This cannot overflow, even for the lowest integer, and it starts at zero: -1 is sent as 0
    // and -300 as 299.
    if (number < 0) return WriteHead(Major::Negative, -1 - number);
    WriteHead(Major::Positive, number);
  }

  void WriteString(std::string_view original) {
    std::string text = WellFormed(original);
    size_t units = CountUnits(text);
    // A distance of zero means that the ring does not hold the text. A string sent as a reference
    // is not added again, and the reader does not add it again either.
    if (StringRing::Takes(units)) {
      if (size_t distance = _ring.DistanceOf(text)) return WriteHead(Major::Reference, distance);
      _ring.Add(text);
    }
    // Beyond ASCII, text has more UTF-8 bytes than units, so equal counts mean pure ASCII.
    if (units == text.size()) {
      WriteHead(Major::Ascii, units);
    } else {
      // The width comes from an upper bound on the size. Seven letters of two bytes each make 14
      // bytes, which would fit into the tag, but 4 * 7 = 28 asks for a byte of its own. The reader
      // follows the minor and takes either form.
      WriteHead(Major::Utf8, text.size(), 4 * units);
    }
    Append(_out, AsBytes(text));
  }

  void WriteTable(const Hashtable& table) {
    WriteNesting nesting(_depth);
    WriteHead(Major::Table, table.Count());
    for (const auto& [key, value] : table) {
      Write(key);
      Write(value);
    }
  }

  // Also takes an array of strings: each one becomes a Value on its way into Write.
  void WriteList(const auto& items) {
    WriteNesting nesting(_depth);
    WriteHead(Major::List, std::ranges::distance(items));
    for (const auto& item : items) Write(item);
  }

  // The top bits of the first byte tell how long the count is. Below 0x80 the byte is the count,
  // from 0x80 one more byte follows, and from 0xC0 two more. So 300 is written as 0x812C. The
  // longest form has 22 bits left for the count, hence the limit.
  void WriteArrayHead(uint8_t tag, size_t count) {
    if (count >= 1 << 22) throw std::length_error("The array is too long for BOR");
    _out.push_back(tag);
    if (count < 1 << 7) return _out.push_back(count);
    if (count < 1 << 14) return AppendBigEndian(_out, 0x8000 | count, 2);
    AppendBigEndian(_out, 0xC00000 | count, 3);
  }

  void WriteBits(const std::vector<bool>& flags) {
    WriteArrayHead(Tag::BoolArray, flags.size());
    for (size_t i = 0; i < flags.size(); ++i) {
      if (i % 8 == 0) _out.push_back(0);
      // The first flag takes the top bit: true, false, true gives 0xA0. Bits left over in the last
      // byte stay zero.
      _out.back() |= flags[i] << (7 - i % 8);
    }
  }

  // Each element has an integer head of its own, so numbers from -28 to 27 take one byte.
  void WriteIntegers(const std::vector<int32_t>& numbers) {
    WriteArrayHead(Tag::IntArray, numbers.size());
    for (int32_t number : numbers) WriteInteger(number);
  }

  template <class Plain>
  void WriteBlock(uint8_t tag, const Value& array) {
    const auto& items = array.As<std::vector<Plain>>();
    WriteArrayHead(tag, items.size());
    AppendPlain(_out, items.data(), items.size());
  }

  Bytes _out;
  StringRing _ring;
  int _depth = 0;
};

class Reader {
 public:
  explicit Reader(ByteView data) : _in(data) {}

  Value Read() {
    uint8_t tag = _in.Read<uint8_t>();
    // clang-format off
    switch (Major(tag >> MinorBits)) {
      // The number arrives as 64 bits and keeps the low 32. For negatives the bitwise not undoes
      // WriteInteger: ~299 is -300.
      case Major::Positive: return int32_t(ReadNumber(tag));
      case Major::Negative: return int32_t(~ReadNumber(tag));
      case Major::Ascii: return ReadAscii(_in.Take(ReadNumber(tag)));
      case Major::Utf8: return ReadUtf8(_in.Take(ReadNumber(tag)));
      case Major::Reference: return _ring.Back(ReadNumber(tag));
      case Major::List: return ReadList(ReadNumber(tag));
      case Major::Table: return ReadTable(ReadNumber(tag));
      default: return ReadSpecial(tag);
    }
    // clang-format on
  }

 private:
  uint64_t ReadNumber(uint8_t tag) {
    uint8_t minor = tag % (1 << MinorBits);
    if (minor < FirstWideMinor) return minor;
    if (minor == FirstWideMinor) return _in.Read<uint8_t>();
    if (minor == FirstWideMinor + 1) return _in.Read<uint16_t>();
    // The writer never uses the eight-byte form, as its numbers have 32 bits.
    return minor == FirstWideMinor + 2 ? _in.Read<uint32_t>() : _in.Read<uint64_t>();
  }

  Value ReadAscii(ByteView bytes) {
    Value text = AsciiValue(bytes);
    if (StringRing::Takes(bytes.size())) _ring.Add(text);
    return text;
  }

  Value ReadUtf8(ByteView bytes) {
    Value text = Utf8Value(bytes);
    // The test goes by units, as in WriteString, and not by the bytes that the head counts.
    // Another measure here would put the two rings out of step.
    if (StringRing::Takes(CountUnits(text.As<std::string_view>()))) _ring.Add(text);
    return text;
  }

  Value ReadList(size_t count) {
    ReadNesting nesting(_depth);
    return ArrayList(ReadItems(_in, count, [this] { return Read(); }));
  }

  Value ReadTable(size_t count) {
    ReadNesting nesting(_depth);
    return ReadPairs(_in, count, [this] { return Read(); });
  }

  Value ReadSpecial(uint8_t tag) {
    // clang-format off
    switch (tag) {
      case Tag::False: return false;
      case Tag::True: return true;
      case Tag::Float: return _in.Read<float>();
      case Tag::Double: return _in.Read<double>();
      case Tag::DateTime: return FromSecondsSince1980(_in.Read<uint32_t>());
      case Tag::Vec2: return ReadPlain<Vec2>(_in);
      case Tag::Vec3: return ReadPlain<Vec3>(_in);
      case Tag::Vec4: return ReadPlain<Vec4>(_in);
      case Tag::Color32: return ReadPlain<Color32>(_in);
      case Tag::BoolArray: return ReadBits(ReadArrayCount());
      case Tag::IntArray: return ReadItems(_in, ReadArrayCount(), [this] { return ReadInteger(); });
      case Tag::ByteArray: return ReadPlainArray<uint8_t>(_in, ReadArrayCount());
      case Tag::FloatArray: return ReadPlainArray<float>(_in, ReadArrayCount());
      case Tag::Vec2Array: return ReadPlainArray<Vec2>(_in, ReadArrayCount());
      case Tag::Vec3Array: return ReadPlainArray<Vec3>(_in, ReadArrayCount());
      case Tag::Vec4Array: return ReadPlainArray<Vec4>(_in, ReadArrayCount());
      case Tag::Color32Array: return ReadPlainArray<Color32>(_in, ReadArrayCount());
      // Null and the unassigned tags end here and take no further bytes.
      default: return nullptr;
    }
    // clang-format on
  }

  // Undoes WriteArrayHead. For 0x81 0x2C one more byte is due, and 1 << 8 | 0x2C gives 300.
  size_t ReadArrayCount() {
    size_t first = _in.Read<uint8_t>();
    if (first < 0x80) return first;
    int more = first < 0xC0 ? 1 : 2;
    return (first & 0x3F) << 8 * more | ReadBigEndian(_in, more);
  }

  std::vector<bool> ReadBits(size_t count) {
    ByteView bits = _in.Take((count + 7) / 8);
    std::vector<bool> flags(count);
    for (size_t i = 0; i < count; ++i) flags[i] = bits[i / 8] >> (7 - i % 8) & 1;
    return flags;
  }

  // Stands in for Read because the elements are plain integers, not values. A head of another
  // major kind is refused.
  int32_t ReadInteger() {
    uint8_t tag = _in.Read<uint8_t>();
    Major major = Major(tag >> MinorBits);
    if (major > Major::Negative) throw DecodeError("An array of integers holds something else");
    return int32_t(major == Major::Positive ? ReadNumber(tag) : ~ReadNumber(tag));
  }

  ByteReader _in;
  StringRing _ring;
  int _depth = 0;
};

}  // namespace

Bytes Encode(const Value& root) { return Writer().Message(root); }

// The first byte is skipped whatever it holds, and bytes after the root value are not looked at.
Value Decode(ByteView data) { return data.empty() ? Value() : Reader(data.subspan(1)).Read(); }

}  // namespace formats::BOR
