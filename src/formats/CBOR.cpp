/*
 * Turns a value tree into one CBOR message and back. Writer and Reader mirror each other: both
 * recurse over the tree, and each item starts with a head byte whose top three bits hold a Major
 * and whose low five hold a small number or the width of one that follows. Both keep a StringRing,
 * and a reference is a distance back in it, so the two must add the same strings in the same
 * order. A Writer or Reader serves a single message, since its ring must start out empty.
 */
#include "formats/CBOR.h"

#include <cmath>
#include <optional>

#include "formats/Codec.h"
#include "formats/Text.h"

namespace formats::CBOR {
namespace {

using namespace engine;

// The order is the wire format: an enumerator's position is the value of the head's top three
// bits.
enum class Major : uint8_t { Positive, Negative, Ascii, Utf8, List, Table, Tagged, Simple };
constexpr int InfoBits = 5;
// Of a head's low five bits: 24 to 27 say that its number follows in 1, 2, 4 or 8 bytes.
constexpr uint8_t FirstWide = 24, LastWide = 27, Indefinite = 31;

// clang-format off
enum Tag : uint8_t {
  NearReference = 0xE0, False = 0xF4, True, Null, FarReference = 0xF8, Half, Float, Double,
  Break = 0xFF,
};
// clang-format on

class Writer {
 public:
  explicit Writer(bool stringReferences) : _stringReferences(stringReferences) {}

  Bytes Message(const Value& root) {
    _out.reserve(InitialRoom);
    Write(root);
    return std::move(_out);
  }

 private:
  static constexpr size_t InitialRoom = 6144;

  void Write(const Value& value) {
    if (value.Is<std::string>()) {
      WriteString(WellFormed(value.As<std::string_view>()));
    } else if (value.Is<int32_t>()) {
      int32_t number = value.As<int32_t>();
      // CBOR stores a negative n as -1 - n, which is ~n: -500 goes out as 499, so the head is 0x39
      // and the bytes after it are 01 F3.
      WriteHead(number < 0 ? Major::Negative : Major::Positive, number < 0 ? ~number : number);
    } else if (value.Is<bool>()) {
      _out.push_back(value.As<bool>() ? True : False);
    } else if (value.Is<float>() || value.Is<double>()) {
      _out.push_back(Float);
      AppendNumber<float, std::endian::big>(_out, value.ToFloat());
    } else if (Hashtable table = value.Or<Hashtable>(nullptr)) {
      WriteNesting nesting(_depth);
      WriteHead(Major::Table, table.Count());
      for (const Hashtable::Entry& entry : table) {
        Write(entry.key);
        Write(entry.value);
      }
    } else if (ArrayList list = value.Or<ArrayList>(nullptr)) {
      WriteNesting nesting(_depth);
      WriteHead(Major::List, list.Count());
      for (const Value& item : list) Write(item);
    } else {
      _out.push_back(Null);
    }
  }

  void WriteHead(Major major, uint32_t number) {
    uint8_t tag = uint8_t(major) << InfoBits;
    if (number < FirstWide) return _out.push_back(tag | number);
    // The logarithm of the width: 200 gives 0 and one byte, 300 gives 1 and two bytes, 70000 gives
    // 2 and four.
    int widthLog = (number > UINT8_MAX) + (number > UINT16_MAX);
    _out.push_back(tag | (FirstWide + widthLog));
    AppendBigEndian(_out, number, 1 << widthLog);
  }

  void WriteString(std::string_view text) {
    bool ascii = IsAscii(text);
    // Reader::ReadAscii applies the same length test, and neither side adds a string again when it
    // travels as a reference. Changing one side alone would shift the later distances.
    if (ascii && _stringReferences && StringRing::Takes(text.size())) {
      if (size_t distance = _ring.DistanceOf(text)) {
        // Distance 3 becomes the single byte 0xE3. From 20 on, the distance takes a byte of its
        // own, which is enough because DistanceOf stops at 255.
        if (NearReference + distance < False) return _out.push_back(NearReference + distance);
        return AppendTagged(_out, FarReference, uint8_t(distance));
      }
      _ring.Add(text);
    }
    WriteHead(ascii ? Major::Ascii : Major::Utf8, text.size());
    Append(_out, AsBytes(text));
  }

  Bytes _out;
  StringRing _ring;
  bool _stringReferences;
  int _depth = 0;
};

// Works out the value from the bits: 0x3C00 has exponent 15 and mantissa 0, so it is 1024 * 2^-10
// = 1. Exponent 0 has no implied leading bit, so 0x0001 is 2^-24.
float FromHalf(uint16_t half) {
  int exponent = half >> 10 & 0x1F, mantissa = half & 0x3FF;
  float magnitude = exponent == 0    ? std::ldexp(float(mantissa), -24)
                    : exponent != 31 ? std::ldexp(float(mantissa + 1024), exponent - 25)
                    : mantissa == 0  ? INFINITY
                                     : NAN;
  return half & 0x8000 ? -magnitude : magnitude;
}

class Reader {
 public:
  explicit Reader(ByteView data) : _data(data), _in(data) {}

  Value Read() {
    uint8_t tag = _in.Read<uint8_t>();
    uint8_t info = tag % (1 << InfoBits);
    // clang-format off
    switch (Major(tag >> InfoBits)) {
      case Major::Positive: return int32_t(ReadNumber(info));
      case Major::Negative: return int32_t(~ReadNumber(info));
      case Major::Ascii: return ReadAscii(ReadStringBytes(info));
      case Major::Utf8: return Utf8Value(ReadStringBytes(info));
      case Major::List: return ReadList(ReadLength(info));
      case Major::Table: return ReadTable(ReadLength(info));
      case Major::Tagged: ReadNumber(info); return nullptr;
      default: return ReadSimple(tag);
    }
    // clang-format on
  }

 private:
  // None when the items run up to a break.
  using Length = std::optional<uint32_t>;

  uint32_t ReadNumber(uint8_t info) {
    if (info > LastWide) throw DecodeError("A CBOR head is malformed");
    return info < FirstWide ? info : ReadBigEndian(_in, 1 << (info - FirstWide));
  }

  Length ReadLength(uint8_t info) { return info == Indefinite ? Length() : ReadNumber(info); }

  ByteView ReadStringBytes(uint8_t info) {
    // This asks whether a length was stated, so a length of 0 also comes here and gives an empty
    // string.
    if (Length length = ReadLength(info)) return _in.Take(*length);
    ByteView rest = _data.subspan(_in.Position());
    ByteView bytes = _in.Take(std::ranges::find(rest, Break) - rest.begin());
    TakeBreak();
    return bytes;
  }

  Value ReadAscii(ByteView bytes) {
    Value text = AsciiValue(bytes);
    if (StringRing::Takes(bytes.size())) _ring.Add(text);
    return text;
  }

  bool TakeBreak() {
    if (_in.AtEnd() || _data[_in.Position()] != Break) return false;
    _in.Take(1);
    return true;
  }

  // At a stated 0 the count wraps, but the loop ends there. Without a stated length, the end of
  // the data counts as one more item, so that Read fails on it instead of a cut-off list being
  // returned.
  bool HasNext(Length& left) { return left ? (*left)-- > 0 && !_in.AtEnd() : !TakeBreak(); }

  Value ReadList(Length left) {
    ReadNesting nesting(_depth);
    ArrayList list;
    while (HasNext(left)) list.Add(Read());
    return list;
  }

  Value ReadTable(Length left) {
    ReadNesting nesting(_depth);
    Hashtable table;
    while (HasNext(left)) {
      Value key = Read();
      if (!key.Is<std::string>()) throw DecodeError("A CBOR map has a key that is not a string");
      table.Set(std::move(key), Read());
    }
    return table;
  }

  Value ReadSimple(uint8_t tag) {
    // clang-format off
    switch (tag) {
      case False: return false;
      case True: return true;
      case FarReference: return _ring.Back(_in.Read<uint8_t>());
      case Half: return FromHalf(_in.Read<uint16_t, std::endian::big>());
      case Float: return _in.Read<float, std::endian::big>();
      case Double: return _in.Read<double, std::endian::big>();
      // Tags below False are near references; null and the simple values not listed here become
      // null.
      default: return tag < False ? _ring.Back(tag - NearReference) : Value();
    }
    // clang-format on
  }

  ByteView _data;
  ByteReader _in;
  StringRing _ring;
  int _depth = 0;
};

}  // namespace

Bytes Encode(const Value& root, bool stringReferences) {
  return Writer(stringReferences).Message(root);
}

// Only the first item is read; bytes behind it are ignored.
Value Decode(ByteView data) { return data.empty() ? Value() : Reader(data).Read(); }

}  // namespace formats::CBOR
