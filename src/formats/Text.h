// Values keep text as UTF-8, while the formats count and sometimes store UTF-16 units. Whatever is
// malformed in either becomes U+FFFD.
#pragma once

#include <string>
#include <string_view>

#include "formats/Value.h"

namespace formats {

bool IsAscii(std::string_view text);
// Of well-formed UTF-8.
size_t CountUnits(std::string_view text);
std::string WellFormed(std::string_view text);

std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view units);

// A byte above 0x7F reads as a question mark.
Value AsciiValue(engine::ByteView bytes);
Value Utf8Value(engine::ByteView bytes);

}  // namespace formats
