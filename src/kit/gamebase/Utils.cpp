#include "kit/gamebase/Utils.h"

#include <charconv>

namespace GameBase::Utils {

bool TryParseEnd(std::string_view text, int32_t& value) {
  value = 0;
  size_t start = text.size();
  while (start > 0 && text[start - 1] >= '0' && text[start - 1] <= '9') --start;
  if (start == text.size()) return false;
  std::string_view digits = text.substr(start);
  int32_t parsed = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), parsed);
  if (error != std::errc() || end != digits.data() + digits.size()) return false;
  value = parsed;
  return true;
}

}  // namespace GameBase::Utils
