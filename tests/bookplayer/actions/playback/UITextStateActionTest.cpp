/*
 * Raises the text box's callbacks by hand and checks that the action passes them on as events only
 * between its start and its stop.
 */
#include "bookplayer/BookTest.h"
#include "bookplayer/components/reading/UITextComponent.h"

namespace BookPlayer {
namespace {

using UITextStateActionTest = BookTest;

TEST_F(UITextStateActionTest, RelaysTheTextBoxsChangesWhileStarted) {
  Open(R"(
  - id: 1
    nodes: [{id: 10, components: {ui_text: {size: [200, 100], content: {en: Hello}}}}]
    actions: [{id: 20, type: UITextState, object: 10,
               watch: [Start, Collapsed, Expanded, Complete]}])");
  UITextComponent& text = *Find(10).Object().GetComponent<UITextComponent>();
  text.onExpand();
  EXPECT_EQ(Fired(), "");
  Invoke(20);
  // Starting twice logs two Starts but must not listen twice, or each change below would be
  // reported double.
  Invoke(20);
  text.onExpand();
  text.onCompleteAnimation();
  text.onCollapse();
  text.onCompleteAnimation();
  EXPECT_EQ(Fired(), "20.Start 20.Start 20.Expanded 20.Complete 20.Collapsed 20.Complete");
  Invoke(20, "Stop");
  text.onCollapse();
  EXPECT_EQ(Fired(), "");
}

}  // namespace
}  // namespace BookPlayer
