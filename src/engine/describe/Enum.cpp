/*
 * Turns the compiler's spelling of consecutive values into names with their numbers.
 */
#include "engine/describe/Enum.h"

#include "engine/base/Strings.h"

namespace engine::detail {

// The signature ends in "[Values = <(Side)-1, Side::Left, Side::Right, (Side)2>]".
std::vector<EnumEntry> ParseEnumSignature(std::string_view signature, int firstValue) {
  constexpr std::string_view Opening = "Values = <", Closing = ">]";
  signature.remove_prefix(signature.find(Opening) + Opening.size());
  signature.remove_suffix(Closing.size());

  std::vector<EnumEntry> entries;
  int value = firstValue;
  for (const std::string& item : Split(signature, ',')) {
    // `Side::Left` stops at its last ':' and gives "Left"; `(Side)2` stops at ')', so it gets no
    // entry but still counts, which keeps later numbers right.
    size_t end = item.find_last_of(":)");
    if (item[end] == ':') entries.push_back({item.substr(end + 1), value});
    ++value;
  }
  return entries;
}

}  // namespace engine::detail
