/*
 * Cuts versions into lists of numbers and compares those lists.
 */
#include "games/cars/ui/VersionInterval.h"

#include <charconv>
#include <optional>
#include <vector>

namespace Cars {

namespace {

// The first `depth` parts, or none when one is no number.
std::optional<std::vector<long long>> Parts(std::string_view version, int depth) {
  std::vector<long long> parts;
  for (int i = 0; i < depth; ++i) {
    size_t dot = version.find('.');
    std::string_view part = version.substr(0, dot);
    long long value = 0;
    if (!part.empty()) {
      auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
      // Trailing letters, as in "5b", and numbers too large for the type are both refused.
      if (error != std::errc() || end != part.data() + part.size()) return std::nullopt;
    } else if (dot != std::string_view::npos) {
      // An empty part before a dot, as in "1..2", is refused, while running out of text gives 0:
      // "2" at depth 3 becomes 2, 0, 0.
      return std::nullopt;
    }
    parts.push_back(value);
    version = dot == std::string_view::npos ? std::string_view() : version.substr(dot + 1);
  }
  return parts;
}

}  // namespace

bool VersionInterval::Contains(std::string_view version, int depth) const {
  auto at = Parts(version, depth), from = Parts(Start, depth), to = Parts(End, depth);
  // With an end of "2.0", "2.0.7" is inside at depth 2 but outside at depth 3.
  return at && from && to && *from <= *at && *at <= *to;
}

}  // namespace Cars
