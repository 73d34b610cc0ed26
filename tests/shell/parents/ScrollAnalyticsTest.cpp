/*
 * Drags one list twice and reads the stored analytics rows back, expecting a single indoor_scroll
 * entry.
 */
#include "analytics/StoredRows.h"
#include "shell/parents/analytics/ParentsAnalytics.h"
#include "support/EngineTest.h"

namespace {

using ScrollAnalyticsTest = EngineTest;

TEST_F(ScrollAnalyticsTest, OnlyTheFirstDragOfAListIsRecorded) {
  Screen::Resize({1000, 800});
  LoadYaml(R"(
- {name: Hub, components: [AnalyticCompositor, Ruzud, EventParams, AppTrackZolt]}
- name: Games
  components: [Canvas, EventSystem]
  children:
    - name: List
      components: [RectTransform: {size: 600}, Image, MiniGameScrollAnalytics]
)");
  Drag({500, 400}, {300, 400});
  // Starts where the first drag ended and goes further, the other way; even so it must add no row.
  Drag({300, 400}, {600, 420});

  std::vector<std::string> rows;
  for (const formats::Hashtable& row : StoredRows(DataFolder())) rows.push_back(Summary(row));
  EXPECT_THAT(rows, testing::ElementsAre("indoor_scroll|MainMenu"));
}

}  // namespace
