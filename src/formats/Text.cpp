/*
 * Converts text between UTF-8 and UTF-16 and turns raw bytes into string values. The conversions
 * pass through whole code points. UTF-8 input first gets a cheap byte scan, and is decoded and
 * encoded again only when that scan can't vouch for it.
 */
#include "formats/Text.h"

#include "engine/base/Strings.h"

namespace formats {

using namespace engine;

namespace {

constexpr char32_t HighSurrogate = 0xD800, LowSurrogate = 0xDC00, FirstPaired = 0x10000;

bool IsContinuation(uint8_t byte) { return (byte & 0xC0) == 0x80; }

// True for well-formed text of one- and two-byte characters: Latin, Cyrillic, Greek, Arabic.
bool IsPlainlyWellFormed(std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    uint8_t lead = text[i];
    if (lead < 0x80) continue;
    // Leads 0xC0 and 0xC1 could only spell ASCII in two bytes. Longer characters fail here even
    // when well formed, which merely sends the caller down the slow path.
    if (lead < 0xC2 || lead > 0xDF || ++i == text.size() || !IsContinuation(text[i])) return false;
  }
  return true;
}

}  // namespace

bool IsAscii(std::string_view text) {
  uint8_t bits = 0;
  for (uint8_t byte : text) bits |= byte;
  return bits < 0x80;
}

size_t CountUnits(std::string_view text) {
  size_t units = 0;
  // Each character counts at its lead byte, a four-byte one twice for its surrogate pair: C3 A9 F0
  // 9F 98 80 gives 1 + 2 = 3.
  for (uint8_t byte : text) units += !IsContinuation(byte) + (byte >= 0xF0);
  return units;
}

std::string WellFormed(std::string_view text) {
  return IsPlainlyWellFormed(text) ? std::string(text) : EncodeUtf8(DecodeUtf8(text));
}

std::u16string ToUtf16(std::string_view text) {
  std::u16string units;
  for (char32_t c : DecodeUtf8(text)) {
    if (c >= FirstPaired) {
      // U+1F600 less 0x10000 is 0xF600, whose upper bits 0x3D give 0xD83D; the low ten bits,
      // 0x200, give 0xDE00.
      units += char16_t(HighSurrogate | (c - FirstPaired) >> 10);
      c = LowSurrogate | (c & 0x3FF);
    }
    units += char16_t(c);
  }
  return units;
}

std::string FromUtf16(std::u16string_view units) {
  std::u32string text(units.size(), 0);
  size_t length = 0;
  for (size_t i = 0; i < units.size(); ++i) {
    char32_t c = units[i];
    // A surrogate without its partner is copied as it is and left to `EncodeUtf8`.
    if ((c & ~0x3FF) == HighSurrogate && i + 1 < units.size() &&
        (units[i + 1] & ~0x3FF) == LowSurrogate) {
      c = FirstPaired + ((c & 0x3FF) << 10 | (units[++i] & 0x3FF));
    }
    text[length++] = c;
  }
  return EncodeUtf8({text.data(), length});
}

Value AsciiValue(ByteView bytes) {
  if (IsAscii(AsText(bytes))) return AsText(bytes);
  std::string text(AsText(bytes));
  std::ranges::replace_if(text, [](uint8_t byte) { return byte >= 0x80; }, '?');
  return text;
}

Value Utf8Value(ByteView bytes) {
  std::string_view text = AsText(bytes);
  return IsPlainlyWellFormed(text) ? Value(text) : Value(WellFormed(text));
}

}  // namespace formats
