/*
 * Checks that events queued faster than frames are spread over several frames, so that a press, a
 * release or a typed letter is not lost, and that fingers are tracked by their number.
 */
#include "engine/input/Input.h"

#include "support/EngineTest.h"

namespace {

using InputTest = EngineTest;
using enum FingerEvent::Action;

TEST_F(InputTest, ATapQuickerThanAFrameIsSeenBeginningAndEnding) {
  Input::Queue(FingerEvent{Down, 0, {5, 5}});
  Input::Queue(FingerEvent{Up, 0, {6, 5}});
  Step();
  EXPECT_TRUE(Input::WasPointerPressed());
  EXPECT_EQ(Input::PointerPosition(), Vec2(5, 5));
  Step();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_TRUE(Input::WasPointerReleased());
  // Both events came in one frame, but the release and its movement from (5,5) to (6,5) are held
  // back for the second.
  EXPECT_EQ(Input::Touches()[0].delta, Vec2(1, 0));
  Step();
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, ASecondFingerCountsOnlyWithMultiTouch) {
  Press({1, 1});
  Input::SetMultiTouchEnabled(false);
  Press({2, 2}, 1);
  EXPECT_FALSE(Input::FindTouch(1));
  Input::SetMultiTouchEnabled(true);
  Press({3, 3}, 2);
  Release({1, 1});
  Step();
  // Finger 1 came while it did not count; with finger 0 lifted, finger 2 leads the pointer.
  EXPECT_EQ(Input::PointerPosition(), Vec2(3, 3));

  Input::CancelTouches();
  Step();
  EXPECT_EQ(Input::FindTouch(2)->phase, TouchPhase::Canceled);
}

TEST_F(InputTest, QuickKeysAndTextKeepTheirOrder) {
  for (WindowEvent event : std::initializer_list<WindowEvent>{
           TextEvent{"a"}, KeyEvent{Key::Backspace}, KeyEvent{Key::Backspace, false},
           KeyEvent{Key::Backspace}, TextEvent{"b"}}) {
    Input::Queue(event);
  }
  std::string seen;
  while (Input::HasQueuedEvents()) {
    Step();
    seen += Input::WasKeyTyped(Key::Backspace) ? "<" : Input::TypedText();
  }
  // The second backspace needs a frame of its own, and "b" must wait for it.
  EXPECT_EQ(seen, "a<<b");
}

}  // namespace
