#include "content/zip/SettingsBookRows.h"
#include "support/EngineTest.h"

using BrioGame::Game::Store::SettingsLegacyGameItem;

namespace {

// Each book's size is rounded to a tenth, half to even, before the row adds it up.
TEST(SettingsBookRowsTest, AddsTheBooksSizesRoundedToATenth) {
  struct Case {
    std::vector<float> sizes;
    std::string shown;
  };
  for (const Case& c : std::vector<Case>{{{1.25f, 0.75f}, "2"},
                                         {{0.04f}, "0"},
                                         {{2.25f, 0.3f}, "2.5"},
                                         {{1.2f, 1.2f, 1.2f}, "3.6"},
                                         {{}, "0"}}) {
    float sum = 0;
    for (float size : c.sizes) sum += SettingsLegacyGameItem::RoundSize(size);
    EXPECT_EQ(SettingsLegacyGameItem::FormatSize(sum), c.shown) << testing::PrintToString(c.sizes);
  }
  EXPECT_FLOAT_EQ(SettingsLegacyGameItem::RoundSize(1.25f), 1.2f);
  EXPECT_FLOAT_EQ(SettingsLegacyGameItem::RoundSize(0.75f), 0.8f);
}

}  // namespace
