// The names of the values of any `enum class`, read from the compiler.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// Values from -1 up to this are named. Specialise it for an enumeration with larger ones.
template <class Enum>
inline constexpr int LargestEnumValue = 126;

struct EnumEntry {
  std::string name;
  int value;
};

// What data calls the values of an enumeration, and the file that declares them, so that a name
// it does not have is refused with the names it has and where to add one. Specialise it beside the
// enumeration: `template <> inline constexpr EnumHome EnumHomeOf<Fruit>{"fruit", "src/Fruit.h"};`
struct EnumHome {
  std::string_view what, file;
};
template <class Enum>
inline constexpr EnumHome EnumHomeOf{};

namespace detail {

std::vector<EnumEntry> ParseEnumSignature(std::string_view signature, int firstValue);

template <auto... Values>
const char* SignatureWith() {
  return __PRETTY_FUNCTION__;
}

template <class Enum, int... Index>
const char* SignatureOf(std::integer_sequence<int, Index...>) {
  return SignatureWith<static_cast<Enum>(Index - 1)...>();
}

}  // namespace detail

// In ascending order of value.
template <class Enum>
const std::vector<EnumEntry>& EnumEntries() {
  static const std::vector<EnumEntry> entries = detail::ParseEnumSignature(
      detail::SignatureOf<Enum>(std::make_integer_sequence<int, LargestEnumValue<Enum> + 2>()), -1);
  return entries;
}

// The number, for a value without a name.
template <class Enum>
std::string EnumName(Enum value) {
  for (const EnumEntry& entry : EnumEntries<Enum>()) {
    if (static_cast<Enum>(entry.value) == value) return entry.name;
  }
  return std::to_string(static_cast<int>(value));
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
  for (const EnumEntry& entry : EnumEntries<Enum>()) {
    if (entry.name == name) return static_cast<Enum>(entry.value);
  }
  return std::nullopt;
}

}  // namespace engine
