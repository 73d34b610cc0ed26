/*
 * Keeps the fields in a vector whose length is the capacity; `mSize` counts the fields in use and
 * `mPosition` marks the next one to read. Parsing and writing both append through `AddLast`, and
 * each read takes its field through `Take`, so values must be read in the order they were written.
 * A field that fails to parse is used up all the same, and the next read goes on behind it.
 */
#include "games/shapes/engine/StringBuffer.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>

#include <fmt/format.h>

namespace Shapes::Serialization {

namespace {

std::string_view Trim(std::string_view text) {
  // The cast matters: `std::isspace` is undefined for a negative `char`, which a byte above 127
  // can be.
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
    text.remove_prefix(1);
  }
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
    text.remove_suffix(1);
  }
  return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

// Decimal, with white space around and an optional sign in front.
template <class T>
bool ParseInteger(std::string_view text, T& value) {
  text = Trim(text);
  // `std::from_chars` accepts a minus but no plus, so the plus is taken off first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty() || text.front() == '+') return false;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up: "12ab" stops after the 2 and fails, as does a number too large
  // for `T`.
  return error == std::errc() && end == text.data() + text.size();
}

template <class T>
bool ParseReal(std::string_view text, T& value) {
  text = Trim(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  // The general format takes both "0.5" and "5e-1", and `std::from_chars` ignores the locale, so
  // the decimal mark is a point everywhere.
  auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  return error == std::errc() && end == text.data() + text.size();
}

// The shortest text that reads back to the same value.
template <class T>
std::string RealText(T value) {
  char text[64];
  auto [end, error] = std::to_chars(text, text + sizeof text, value);
  return std::string(text, error == std::errc() ? end : text);
}

}  // namespace

// Only grows the storage; a smaller or negative capacity changes nothing.
void StringBuffer::SetCapacity(int capacity) {
  if (capacity < 0 || capacity <= Capacity()) return;
  mData.resize(capacity);
}

void StringBuffer::Resize(int size) {
  if (size < 0 || size == mSize) return;
  SetCapacity(size);
  // Slots past the size may still hold texts from before a `Clear` or `Parse`, so growing blanks
  // the slots it brings into use, and shrinking blanks those it gives up.
  if (size > mSize) {
    std::fill(mData.begin() + mSize, mData.begin() + size, std::string());
  } else {
    std::fill(mData.begin() + size, mData.begin() + mSize, std::string());
  }
  mSize = size;
}

StringBuffer& StringBuffer::Copy(const StringBuffer* other) {
  // Resizing first makes sure that the storage can hold all the copied fields; a null source
  // leaves the buffer empty.
  Resize(other ? other->mSize : 0);
  if (other) std::copy(other->begin(), other->end(), mData.begin());
  return *this;
}

// Replaces the fields and starts reading from the first again. With ";" as separator, "a/;b;c"
// gives "a;b" and "c". Empty fields are dropped, so "a;;b" gives two fields, not three.
StringBuffer& StringBuffer::Parse(const std::string& text) {
  mSize = mPosition = 0;
  std::string field;
  for (char c : text) {
    if (c == mSeparator && !field.empty() && field.back() == Escape) {
      // The escape is already at the end of the field, so the separator overwrites it.
      field.back() = mSeparator;
    } else if (c == mSeparator) {
      if (!field.empty()) AddLast(std::exchange(field, {}));
    } else {
      field += c;
    }
  }
  // The last field has no separator behind it and is added here.
  if (!field.empty()) AddLast(std::move(field));
  return *this;
}

std::string StringBuffer::ToString() const {
  std::string text;
  for (int i = 0; i < mSize; ++i) {
    if (i > 0) text += mSeparator;
    text += mData[i];
  }
  return text;
}

bool StringBuffer::AddLast(std::string text) {
  // The extra 2 lets a buffer of capacity 0 grow; a full one of 4 goes to 10.
  if (mSize >= Capacity()) mData.resize(mSize * 2 + 2);
  mData[mSize++] = std::move(text);
  return true;
}

const std::string* StringBuffer::Take() {
  if (mPosition >= mSize) return nullptr;
  // Points into the storage, so it holds only until the storage grows or the field is overwritten.
  return &mData[mPosition++];
}

template <class T>
bool StringBuffer::ReadInteger(T& value) {
  value = 0;
  const std::string* field = Take();
  if (field && ParseInteger(*field, value)) return true;
  // A partly read number may have been stored already: "12ab" leaves 12 behind, which must not
  // reach the caller.
  value = 0;
  return false;
}

// The header's inline overloads call this template, but its body is only here, so each integer
// type needs its instantiation for the program to link.
template bool StringBuffer::ReadInteger(uint8_t&);
template bool StringBuffer::ReadInteger(int8_t&);
template bool StringBuffer::ReadInteger(int16_t&);
template bool StringBuffer::ReadInteger(uint16_t&);
template bool StringBuffer::ReadInteger(int32_t&);
template bool StringBuffer::ReadInteger(uint32_t&);
template bool StringBuffer::ReadInteger(int64_t&);
template bool StringBuffer::ReadInteger(uint64_t&);

bool StringBuffer::Read(bool& value) {
  value = false;
  const std::string* field = Take();
  if (!field) return false;
  std::string_view text = Trim(*field);
  // The result tells whether the field was understood, not what it says: "false" returns true with
  // `value` false. Other numbers than 0 count as true, which also covers the "1" and "0" that
  // `Write` produces.
  if (EqualsIgnoringCase(text, "true")) return value = true;
  if (EqualsIgnoringCase(text, "false")) return true;
  int32_t number = 0;
  if (!ParseInteger(text, number)) return false;
  value = number != 0;
  return true;
}

bool StringBuffer::Read(char16_t& value) {
  value = 0;
  const std::string* field = Take();
  if (!field) return false;
  // Takes the first byte, untrimmed, so a space is a valid character. An empty field still
  // succeeds, with 0.
  if (!field->empty()) value = static_cast<unsigned char>(field->front());
  return true;
}

bool StringBuffer::Read(double& value) {
  value = 0;
  const std::string* field = Take();
  if (field && ParseReal(*field, value)) return true;
  value = 0;
  return false;
}

bool StringBuffer::Read(float& value) {
  value = 0;
  const std::string* field = Take();
  if (field && ParseReal(*field, value)) return true;
  value = 0;
  return false;
}

bool StringBuffer::Read(std::string& value) {
  value.clear();
  const std::string* field = Take();
  if (!field) return false;
  value = *field;
  return true;
}

bool StringBuffer::Read(DateTime& value) {
  value = DateTime{};
  const std::string* field = Take();
  if (!field) return false;
  using namespace std::chrono;
  unsigned month = 0, day = 0, hour = 0, minute = 0, second = 0;
  int year = 0, length = 0;
  std::string text(Trim(*field));
  // `%n` stores how many characters were used and is not counted in the result, hence 6 for seven
  // arguments. Comparing it with the text's length turns down anything after the seconds.
  if (std::sscanf(text.c_str(), "%u/%u/%d %u:%u:%u%n", &month, &day, &year, &hour, &minute, &second,
                  &length) != 6 ||
      length != static_cast<int>(text.size())) {
    return false;
  }
  year_month_day date{std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)};
  // `ok` refuses days the calendar lacks, such as 02/30. The time needs its own check, or hour 24
  // would quietly run into the next day.
  if (!date.ok() || hour > 23 || minute > 59 || second > 59) return false;
  value = sys_days(date) + hours(hour) + minutes(minute) + seconds(second);
  return true;
}

bool StringBuffer::Write(char16_t value) {
  // Keeps the low byte only, the one byte that `Read` takes back.
  return AddLast(std::string(1, static_cast<char>(value)));
}

bool StringBuffer::Write(double value) { return AddLast(RealText(value)); }

// Formats as a `float`: 0.1f becomes "0.1", where widening to `double` first would spell out its
// rounding error.
bool StringBuffer::Write(float value) { return AddLast(RealText(value)); }

bool StringBuffer::Write(DateTime value) {
  using namespace std::chrono;
  // `floor` keeps the time of day from going negative before 1970: one second before the epoch
  // gives 12/31/1969 23:59:59.
  sys_days day = floor<days>(value);
  year_month_day date(day);
  hh_mm_ss time(value - day);
  return AddLast(fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", unsigned(date.month()),
                             unsigned(date.day()), int(date.year()), time.hours().count(),
                             time.minutes().count(), time.seconds().count()));
}

}  // namespace Shapes::Serialization
