#include <cstdlib>

#include "games/coloring/book/Photo.h"
#include "support/EngineTest.h"

using namespace ColoringBook;

namespace {

// The hours count to twelve, and a name taken at 03:00 is taken again at 15:00, which the
// gallery answers with a number.
TEST(PhotoTest, NamesAPictureByTheLocalTimeOnATwelveHourClock) {
  setenv("TZ", "UTC", 1);
  tzset();
  // 2026-12-29 15:04:05 UTC.
  EXPECT_EQ(SaveImageButtonController::FileName(1798556645), "Picture_26-12-29_03-04-05");
}

}  // namespace
