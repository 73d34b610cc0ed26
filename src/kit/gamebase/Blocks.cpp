#include "kit/gamebase/Blocks.h"

#include <cstdio>

namespace GameBase {

TextReader::TextReader(std::string text) : _text(std::move(text)) {
  if (_text.starts_with("\xEF\xBB\xBF")) _position = 3;
}

std::string TextReader::ReadLine() {
  size_t end = _text.find_first_of("\r\n", _position);
  if (end == std::string::npos) end = _text.size();
  std::string line = _text.substr(_position, end - _position);
  _position = end;
  if (_position < _text.size() && _text[_position] == '\r') ++_position;
  // LF alone, or the second half of CR LF.
  if (_position < _text.size() && _text[_position] == '\n') ++_position;
  return line;
}

bool BlockWriter::Write(std::string_view text) {
  if (_count > 0) _buffer += _separator;
  _buffer += text;
  ++_count;
  return true;
}

std::string BlockWriter::FloatText(double value) {
  char text[32];
  auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return {text, end};
}

std::string BlockWriter::FloatText(float value) {
  char text[32];
  auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return {text, end};
}

bool BlockWriter::Write(float value) { return Write(std::string_view(FloatText(value))); }
bool BlockWriter::Write(double value) { return Write(std::string_view(FloatText(value))); }

bool BlockWriter::Write(const DateTime& value) {
  return Write(std::string_view(fmt::format("{:04}.{:02}.{:02}_{:02}:{:02}", value.year,
                                            value.month, value.day, value.hour, value.minute)));
}

bool BlockWriter::WriteBitArray(const std::vector<bool>& bits) {
  std::string joined;
  for (size_t i = 0; i < bits.size(); ++i) {
    if (i > 0) joined += ArraySeparator;
    joined += bits[i] ? '1' : '0';
  }
  return Write(std::string_view(joined));
}

bool BlockWriter::WriteBlock() {
  if (!_writer) return false;
  _writer->WriteLine(_buffer);
  _buffer.clear();
  _count = 0;
  return true;
}

bool BlockReader::ReadBlock() {
  if (!_reader || _reader->AtEnd()) return false;
  _index = 0;
  _buffer.clear();
  std::string line = _reader->ReadLine();
  if (!line.empty()) _buffer = Split(line, _separator);
  return true;
}

bool BlockReader::TryReadString(std::string& value) {
  if (Eob()) {
    value.clear();
    return false;
  }
  value = _buffer[_index++];
  return true;
}

bool BlockReader::TryRead(bool& value) {
  std::string text;
  value = false;
  if (!TryReadString(text)) return false;
  std::string_view word = Trim(text);
  if (EqualsIgnoringCase(word, "true")) return value = true;
  return EqualsIgnoringCase(word, "false");
}

bool BlockReader::TryRead(float& value) {
  std::string text;
  value = 0;
  return TryReadString(text) && ParseNumber(text, value);
}

bool BlockReader::TryRead(double& value) {
  std::string text;
  value = 0;
  return TryReadString(text) && ParseNumber(text, value);
}

namespace {

int DaysIn(int year, int month) {
  static constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
  return month == 2 && leap ? 29 : Days[month - 1];
}

}  // namespace

bool BlockReader::TryRead(DateTime& value) {
  std::string text;
  value = {};
  if (!TryReadString(text)) return false;
  // Exactly "yyyy.MM.dd_HH:mm".
  static constexpr std::string_view Pattern = "dddd.dd.dd_dd:dd";
  if (text.size() != Pattern.size()) return false;
  for (size_t i = 0; i < Pattern.size(); ++i) {
    bool digit = std::isdigit(static_cast<unsigned char>(text[i]));
    if (Pattern[i] == 'd' ? !digit : text[i] != Pattern[i]) return false;
  }
  auto number = [&](size_t at, size_t length) { return std::stoi(text.substr(at, length)); };
  DateTime read{number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2)};
  if (read.year < 1 || read.month < 1 || read.month > 12 || read.day < 1 ||
      read.day > DaysIn(read.year, read.month) || read.hour > 23 || read.minute > 59) {
    return false;
  }
  value = read;
  return true;
}

bool BlockReader::TryRead(Vec2& value) {
  value = {};
  return TryRead(value.x) && TryRead(value.y);
}

bool BlockReader::TryRead(Vec3& value) {
  value = {};
  return TryRead(value.x) && TryRead(value.y) && TryRead(value.z);
}

bool BlockReader::TryReadBitArray(std::vector<bool>& bits) {
  std::string text;
  if (!TryReadString(text)) return false;
  auto elements = Split(text, ArraySeparator);
  for (size_t i = 0; i < std::min(bits.size(), elements.size()); ++i) {
    uint8_t bit = 0;
    if (ParseNumber(elements[i], bit)) bits[i] = bit != 0;
  }
  return true;
}

void DataBlock::Save(TextWriter& writer, char separator) {
  BlockWriter block(&writer, separator);
  WriteData(block);
  block.WriteBlock();
}

void DataBlock::Load(TextReader& reader, char separator) {
  BlockReader block(&reader, separator);
  if (block.ReadBlock()) ReadData(block);
}

std::string DataBlock::GetData() {
  TextWriter writer;
  Save(writer);
  return writer.Text();
}

void DataBlock::SetData(std::string text) {
  TextReader reader(std::move(text));
  Load(reader);
}

}  // namespace GameBase
