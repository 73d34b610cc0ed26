// Records stored as lines of text: one record's values form one line, a "block", separated by a
// tab. There is no header, version, quoting or escaping, so the reader must know the order and
// kinds of the values, and a text that holds the separator or a line break does not read back
// whole.
//
//   void WriteData(BlockWriter& block) override { block.Write(name), block.Write(score); }
//   void ReadData(BlockReader& block) override { name = block.ReadString(), score =
//   block.ReadInt(); }
//
// Reading never stops at a value that is missing or does not parse: it gives 0, false, the empty
// text or the earliest date, and the next read takes the next value, so an older line with fewer
// values reads as the known values followed by defaults.
#pragma once

#include <cctype>
#include <charconv>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/describe/Enum.h"

namespace GameBase {

// To the minute: seconds are not stored, and no time zone is written or converted.
struct DateTime {
  int year = 1, month = 1, day = 1, hour = 0, minute = 0;
  bool operator==(const DateTime&) const = default;
};

// The text of a file or a buffer, read line by line. A line ends with LF, CR or CR LF; a leading
// byte-order mark is skipped.
class TextReader {
 public:
  explicit TextReader(std::string text);
  bool AtEnd() const { return _position >= _text.size(); }
  std::string ReadLine();
  // What is left to read; no line is shorter than a byte, so no more lines than this remain.
  size_t BytesLeft() const { return _text.size() - _position; }

 private:
  std::string _text;
  size_t _position = 0;
};

// Gathers text, with LF line ends and no byte-order mark.
class TextWriter {
 public:
  void WriteLine(std::string_view line) { (_text += line) += '\n'; }
  const std::string& Text() const { return _text; }

 private:
  std::string _text;
};

inline constexpr char BlockSeparator = '\t';
inline constexpr char ArraySeparator = ',';

class DataBlock;

class BlockWriter {
 public:
  explicit BlockWriter(TextWriter* writer, char separator = BlockSeparator)
      : _separator(separator), _writer(writer) {}

  bool Write(std::string_view text);
  bool Write(const char* text) { return Write(std::string_view(text ? text : "")); }
  bool Write(const std::string& text) { return Write(std::string_view(text)); }
  bool Write(bool value) { return Write(std::string_view(value ? "True" : "False")); }
  bool Write(float value);
  bool Write(double value);
  bool Write(const DateTime& value);
  bool Write(Vec2 value) { return Write(value.x), Write(value.y); }
  bool Write(Vec3 value) { return Write(value.x), Write(value.y), Write(value.z); }
  template <class Value>
    requires std::is_integral_v<Value> && (!std::is_same_v<Value, bool>)
  bool Write(Value value) {
    return Write(std::string_view(std::to_string(value)));
  }
  // By its name; by its number when it has none.
  template <class Value>
    requires std::is_enum_v<Value>
  bool Write(Value value) {
    return Write(std::string_view(EnumName(value)));
  }
  // One value: the items' own forms, joined by commas.
  template <class Range>
  bool WriteArray(const Range& items) {
    std::string joined;
    bool first = true;
    for (const auto& item : items) {
      if (!first) joined += ArraySeparator;
      joined += TextOf(item);
      first = false;
    }
    return Write(std::string_view(joined));
  }
  bool WriteBitArray(const std::vector<bool>& bits);
  // The count, then every item's values, all in this block.
  template <class Range>
  bool WriteCollection(Range& items);
  // One value made of a format and its arguments.
  template <class... Args>
  bool WriteFormat(fmt::format_string<Args...> format, Args&&... args) {
    return Write(std::string_view(fmt::format(format, std::forward<Args>(args)...)));
  }

  // Ends the line. False without a text writer.
  bool WriteBlock();

 private:
  template <class Value>
  static std::string TextOf(const Value& value) {
    if constexpr (std::is_same_v<Value, bool>) {
      return value ? "True" : "False";
    } else if constexpr (std::is_enum_v<Value>) {
      return EnumName(value);
    } else if constexpr (std::is_floating_point_v<Value>) {
      return FloatText(value);
    } else if constexpr (std::is_arithmetic_v<Value>) {
      return std::to_string(value);
    } else {
      return std::string(value);
    }
  }
  static std::string FloatText(double value);
  static std::string FloatText(float value);

  char _separator;
  TextWriter* _writer;
  std::string _buffer;
  int32_t _count = 0;
};

class BlockReader {
 public:
  explicit BlockReader(TextReader* reader, char separator = BlockSeparator)
      : _separator(separator), _reader(reader) {}

  // False at the end of the text or without a reader. An empty line is a block with no values.
  bool ReadBlock();
  // True before the first block, and when every value of this one has been taken.
  bool Eob() const { return _index >= _buffer.size(); }
  int BufferLength() const { return static_cast<int>(_buffer.size()); }
  // Left to read in the text below this block.
  size_t BytesLeft() const { return _reader ? _reader->BytesLeft() : 0; }

  // Each takes one value, even one that does not parse, and tells whether it was there and parsed.
  bool TryReadString(std::string& value);
  bool TryRead(std::string& value) { return TryReadString(value); }
  bool TryRead(bool& value);
  bool TryRead(float& value);
  bool TryRead(double& value);
  bool TryRead(DateTime& value);
  template <class Value>
    requires std::is_integral_v<Value> && (!std::is_same_v<Value, bool>)
  bool TryRead(Value& value) {
    std::string text;
    value = 0;
    return TryReadString(text) && ParseNumber(text, value);
  }
  // Stops at the first coordinate that fails; the values after it are left for the next read.
  bool TryRead(Vec2& value);
  bool TryRead(Vec3& value);
  // An array keeps its length: elements that parse are set in place, others keep their value.
  template <class Value>
  bool TryRead(std::span<Value> items);
  // A growable list is emptied, then takes every element that parses.
  template <class Value>
    requires(!std::is_same_v<Value, bool>)
  bool TryRead(std::vector<Value>& items);
  // Each element is read as a byte; a non-zero one sets its bit, others keep theirs.
  bool TryReadBitArray(std::vector<bool>& bits);
  // The count, then that many items from this same block. False when the block ends first, with
  // the items read so far kept.
  template <class Item>
  bool TryReadCollection(std::vector<Item>& items);
  // True whenever a value was there, even one that names no member, which gives the zero value.
  template <class Enum>
  bool TryReadEnum(Enum& value) {
    std::string text;
    value = Enum{};
    if (!TryReadString(text)) return false;
    if (auto parsed = ParseEnumText<Enum>(text)) value = *parsed;
    return true;
  }

  std::string ReadString() { return Read<std::string>(); }
  bool ReadBool() { return Read<bool>(); }
  uint8_t ReadByte() { return Read<uint8_t>(); }
  int16_t ReadShort() { return Read<int16_t>(); }
  uint16_t ReadUShort() { return Read<uint16_t>(); }
  int32_t ReadInt() { return Read<int32_t>(); }
  uint32_t ReadUInt() { return Read<uint32_t>(); }
  int64_t ReadLong() { return Read<int64_t>(); }
  uint64_t ReadULong() { return Read<uint64_t>(); }
  float ReadFloat() { return Read<float>(); }
  double ReadDouble() { return Read<double>(); }
  DateTime ReadDateTime() { return Read<DateTime>(); }
  Vec2 ReadVector2() { return {ReadFloat(), ReadFloat()}; }
  Vec3 ReadVector3() { return {ReadFloat(), ReadFloat(), ReadFloat()}; }
  // Throws for a text that names no member and is no number.
  template <class Enum>
  Enum ReadEnum() {
    std::string text;
    if (!TryReadString(text)) return Enum{};
    if (auto parsed = ParseEnumText<Enum>(text)) return *parsed;
    throw std::runtime_error(fmt::format("'{}' is no value of the enumeration", text));
  }
  // An enumeration is read as its number; a kind without a plain read takes no value.
  template <class Value>
  Value Read() {
    if constexpr (std::is_enum_v<Value>) {
      return static_cast<Value>(Read<std::underlying_type_t<Value>>());
    } else if constexpr (std::is_same_v<Value, char> || std::is_same_v<Value, signed char>) {
      return Value{};
    } else if constexpr (std::is_arithmetic_v<Value> || std::is_same_v<Value, std::string> ||
                         std::is_same_v<Value, DateTime>) {
      Value value{};
      TryRead(value);
      return value;
    } else {
      return Value{};
    }
  }

 private:
  // A whole number, or for floating types one with "." as the decimal point and an optional
  // exponent; an optional sign, no grouping, blanks around it ignored.
  template <class Value>
  static bool ParseNumber(std::string_view text, Value& value);
  template <class Value>
  static bool ParseElement(std::string_view text, Value& value) {
    if constexpr (std::is_same_v<Value, std::string>) {
      value = std::string(text);
      return true;
    } else {
      return ParseNumber(text, value);
    }
  }
  template <class Enum>
  static std::optional<Enum> ParseEnumText(std::string_view text) {
    for (const EnumEntry& entry : EnumEntries<Enum>()) {
      if (EqualsIgnoringCase(entry.name, text)) return static_cast<Enum>(entry.value);
    }
    int64_t number = 0;
    if (ParseNumber(text, number)) return static_cast<Enum>(number);
    return std::nullopt;
  }

  char _separator;
  TextReader* _reader;
  std::vector<std::string> _buffer;
  size_t _index = 0;
};

// The base of every stored record. `Save` writes one line, `Load` reads one; a subclass writes its
// values in `WriteData` and reads them back in the same order in `ReadData`.
class DataBlock {
 public:
  virtual ~DataBlock() = default;

  virtual void Save(TextWriter& writer) { Save(writer, BlockSeparator); }
  // At the end of the text nothing is read and the record keeps its values.
  virtual void Load(TextReader& reader) { Load(reader, BlockSeparator); }
  void Save(TextWriter& writer, char separator);
  void Load(TextReader& reader, char separator);
  virtual void WriteData(BlockWriter&) {}
  virtual void ReadData(BlockReader&) {}

  // All that `Save` writes, line ends included.
  std::string GetData();
  void SetData(std::string text);
};

template <class Range>
bool BlockWriter::WriteCollection(Range& items) {
  Write(static_cast<int32_t>(std::size(items)));
  for (auto& item : items) item.WriteData(*this);
  return true;
}

template <class Value>
bool BlockReader::ParseNumber(std::string_view text, Value& value) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
    text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
    text.remove_suffix(1);
  // One sign at most.
  if (text.starts_with('+')) {
    text.remove_prefix(1);
    if (text.starts_with('+') || text.starts_with('-')) return false;
  }
  if (text.empty()) return false;
  Value parsed{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  if (error != std::errc() || end != text.data() + text.size()) return false;
  value = parsed;
  return true;
}

template <class Value>
bool BlockReader::TryRead(std::span<Value> items) {
  std::string text;
  if (!TryReadString(text)) return false;
  auto elements = Split(text, ArraySeparator);
  for (size_t i = 0; i < std::min(items.size(), elements.size()); ++i) {
    ParseElement(elements[i], items[i]);
  }
  return true;
}

template <class Value>
  requires(!std::is_same_v<Value, bool>)
bool BlockReader::TryRead(std::vector<Value>& items) {
  std::string text;
  if (!TryReadString(text)) return false;
  items.clear();
  for (const std::string& element : Split(text, ArraySeparator)) {
    Value value{};
    if (ParseElement(element, value)) items.push_back(std::move(value));
  }
  return true;
}

template <class Item>
bool BlockReader::TryReadCollection(std::vector<Item>& items) {
  items.clear();
  int32_t count = 0;
  if (!TryRead(count)) return false;
  while (!Eob() && static_cast<int32_t>(items.size()) < count) {
    items.emplace_back().ReadData(*this);
  }
  return static_cast<int32_t>(items.size()) >= count;
}

}  // namespace GameBase
