/*
 * Checks which version strings lie in an interval whose two ends both count as inside.
 */
#include "games/cars/ui/VersionInterval.h"

#include <gtest/gtest.h>

namespace {

using Cars::VersionInterval;

TEST(VersionIntervalTest, AVersionIsComparedFromItsMostSignificantPart) {
  struct Case {
    const char* version;
    int depth;
    bool inside;
  };
  VersionInterval interval{"1.5", "2.0"};
  // Parts compare as numbers: 1.10 is inside because 10 is above 5. A missing part acts as zero,
  // so "1" falls below 1.5 while "2" equals the upper end.
  for (const Case& c : {
           Case{"1.9", 2, true},
           Case{"1.5", 2, true},
           Case{"2.0", 2, true},
           Case{"1.4", 2, false},
           Case{"2.1", 2, false},
           Case{"1.10", 2, true},
           Case{"3.0", 2, false},
           // Only the first part counts at depth 1.
           Case{"2.7", 1, true},
           Case{"1", 2, false},
           Case{"2", 2, true},
           Case{"1.x", 2, false},
           Case{"", 2, false},
       }) {
    SCOPED_TRACE(c.version);
    EXPECT_EQ(interval.Contains(c.version, c.depth), c.inside);
  }
}

}  // namespace
