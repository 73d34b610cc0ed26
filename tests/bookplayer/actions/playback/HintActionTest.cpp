/*
 * Checks the hint that a ToolTip action shows: its translated words, its time on screen, and how
 * one hint replaces another. The hint belongs to the player's hud and is shared by the actions, so
 * the last one invoked owns it.
 */
#include "bookplayer/BookTest.h"
#include "bookplayer/hud/Hint.h"

namespace BookPlayer {
namespace {

using HintActionTest = BookTest;

TEST_F(HintActionTest, SlidesInSaysItsWordsAndGoesByItself) {
  // Set before the book opens, so the German text is the one expected.
  player->locale = "de";
  Open(R"(
  locales: [de]
  scenes:
    - id: 1
      actions:
        - {id: 2, type: ToolTip, text: Hello, locales: {de: {text: Hallo}}, time: 2, size: 20,
           watch: [Start, Complete]}
        - {id: 3, type: ToolTip, text: Other, time: 0, position: bottom, watch: [Complete]})");
  Hint& hint = *player->hud->hint.As<Hint>();
  EXPECT_FALSE(hint.Object().IsActiveSelf());
  Invoke(2);
  Invoke(2);
  EXPECT_EQ(Fired(), "2.Start 2.Start");
  EXPECT_TRUE(hint.Object().IsActiveSelf());
  EXPECT_EQ(hint.text->GetText(), "Hallo");
  EXPECT_EQ(hint.text->FontSize(), 45);
  RunFor(1.9f);
  EXPECT_EQ(Fired(), "");
  RunFor(0.2f);
  EXPECT_EQ(Fired(), "2.Complete");
  // Complete comes when the two seconds are up, before the hint has slid away, so it is still
  // active here and gone 0.3 seconds later.
  EXPECT_TRUE(hint.Object().IsActiveSelf());
  RunFor(0.3f);
  EXPECT_FALSE(hint.Object().IsActiveSelf());

  // One shown over another takes its place, and the first never completes. One of no time stays.
  Invoke(2);
  Invoke(3);
  EXPECT_EQ(hint.text->GetText(), "Other");
  RunFor(3);
  EXPECT_EQ(Fired(), "2.Start 3.Complete");
  EXPECT_TRUE(hint.Object().IsActiveSelf());
}

}  // namespace
}  // namespace BookPlayer
