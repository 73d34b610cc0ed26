/*
 * Reads the number at the end of a text, and gathers the classes derived from a type out of the
 * engine's type registry.
 */
#include "kit/gamebase/Utils.h"

#include <charconv>

#include "engine/describe/TypeInfo.h"

namespace GameBase::Utils {

bool TryParseEnd(std::string_view text, int32_t& value) {
  value = 0;
  // Only digits are stepped over, never a sign: "a-5" gives 5, and "item007" gives 7.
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

void FillDerivedTypeList(const std::type_info& type, std::vector<const engine::TypeInfo*>& list,
                         int depth, int maxDepth) {
  if (depth > maxDepth) return;
  const engine::TypeInfo* base = engine::Types::Find(type);
  if (!base) return;
  for (const engine::TypeInfo* derived : engine::Types::All()) {
    // The last ancestor listed counts as the direct base, so a grandchild is added by the
    // recursion under its own parent, not here.
    if (derived->ancestors.empty() || derived->ancestors.back() != base->fullName) continue;
    list.push_back(derived);
    FillDerivedTypeList(*derived->id, list, depth + 1, maxDepth);
  }
}

}  // namespace GameBase::Utils
