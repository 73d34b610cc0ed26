// An interval of dot-separated versions, "1.5" to "2.0", both ends included.
#pragma once

#include <string>
#include <string_view>

namespace Cars {

struct VersionInterval {
  std::string Start, End;

  // Whether `version` lies within, comparing its first `depth` parts as numbers, the most
  // significant first: 1.9 lies between 1.5 and 2.0. A missing part counts as 0; a part that is
  // no number lies outside.
  bool Contains(std::string_view version, int depth) const;
};

}  // namespace Cars
