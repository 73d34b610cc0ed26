#include <gtest/gtest.h>

#include <numeric>

#include "engine/render/PlainList.h"

namespace {

using engine::PlainList;

std::vector<int> Values(const PlainList<int>& list) { return {list.begin(), list.end()}; }

// A list written into lent memory, such as a device's buffer, keeps what it wrote there when it
// outgrows it, whether or not its own memory is already large enough.
TEST(PlainListTest, KeepsWhatItWroteWhenItOutgrowsLentMemory) {
  for (size_t ownRoom : {0, 64}) {
    PlainList<int> list;
    std::ranges::fill_n(list.Grow(ownRoom), ownRoom, -1);
    int lent[4];
    list.WriteInto(lent);
    for (int i = 0; i < 6; ++i) list.push_back(i);
    EXPECT_NE(list.data(), lent) << ownRoom;
    EXPECT_EQ(Values(list), (std::vector{0, 1, 2, 3, 4, 5})) << ownRoom;

    list.WriteInto(lent);
    list.push_back(7);
    EXPECT_EQ(list.data(), lent) << "lent again, " << ownRoom;
    list.clear();
    list.push_back(8);
    EXPECT_NE(list.data(), lent) << "a list cleared no longer writes into the memory";
    EXPECT_EQ(Values(list), std::vector{8});
  }
}

}  // namespace
