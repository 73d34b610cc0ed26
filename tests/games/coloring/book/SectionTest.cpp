/*
 * Loads a section of three tiles and checks that they start at zero size and grow in one after
 * another, each taking taps only once it is full size. The test advances the clock in two runs,
 * first to just past the end of the first tile's growth and then past the end of the last's.
 */
#include "games/coloring/book/PaintPage.h"
#include "support/EngineTest.h"

using namespace ColoringBook;

namespace {

using SectionTest = EngineTest;

TEST_F(SectionTest, TilesGrowInOneAfterAnotherAndTakeTapsOnlyOnceGrown) {
  LoadYaml(R"(
- name: Pages
  components: [ColoringBook.SectionOfPages: {pagesContainer: .}]
  children:
    - {name: A, components: [ColoringBook.IconButtonController]}
    - {name: B, components: [ColoringBook.IconButtonController]}
    - {name: C, components: [ColoringBook.IconButtonController]}
)");
  Step();
  auto tile = [](const char* name) -> IconButtonController& {
    return Get<IconButtonController>(fmt::format("Pages/{}", name));
  };
  for (const char* name : {"A", "B", "C"}) {
    EXPECT_FALSE(tile(name).CanTap) << name;
    EXPECT_EQ(Get(fmt::format("Pages/{}", name)).LocalScale(), Vec3(0, 0, 0)) << name;
  }
  // The first has grown while the last is still growing.
  RunFor(0.81f);
  EXPECT_TRUE(tile("A").CanTap);
  EXPECT_LT(Get("Pages/C").LocalScale().x, 0.5f);
  EXPECT_FALSE(tile("C").CanTap);
  RunFor(0.4f);
  // The scale must be exactly one here, so growth has to end on its target and not merely near it.
  for (const char* name : {"A", "B", "C"}) {
    EXPECT_TRUE(tile(name).CanTap) << name;
    EXPECT_EQ(Get(fmt::format("Pages/{}", name)).LocalScale(), Vec3(1, 1, 1)) << name;
  }
}

}  // namespace
