// Helpers for UTF-8 text.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

// Keeps empty pieces: "a,,b" has three.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
inline bool Contains(std::string_view text, std::string_view piece) {
  return text.find(piece) != text.npos;
}

// These three know the case of ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// Malformed input becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

// For a log line: the text itself when it is short, else its first `length` bytes, cut where a
// character begins, and its whole length: "[{"event":… (51200 bytes)".
std::string Excerpt(std::string_view text, size_t length = 200);

// Escapes all but letters, digits and "-._~".
std::string PercentEncode(std::string_view text);

// None unless the whole text is a number that fits.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// "Outer::Inner" for the class `Outer::Inner` or a pointer to it.
std::string QualifiedName(const std::type_info& type);
// "Inner" for the same.
std::string ShortName(const std::type_info& type);

// "; did you mean 'x'?" for the candidate nearest to a misspelt name, or nothing without any.
std::string DidYouMean(std::string_view name, const std::vector<std::string>& candidates);

}  // namespace engine
