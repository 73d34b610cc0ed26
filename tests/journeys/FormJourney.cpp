/*
 * Drives the form scene through one script of drags, taps and typing, and reads positions, texts
 * and check marks back after each stage.
 */
#include "support/Journey.h"

namespace {

using FormJourney = Journey;

TEST_F(FormJourney, AListScrollsFromItsButtonsAndAPopupKeepsTheFormFromTouches) {
  Launch({"--scene", "canvas/Form", "--size", "1560x720"});
  Do("wait 0.5");
  float row = RectOf("Row1").y;
  // The drag begins on a row's button, so the list has to move up by more than 100 while the popup
  // stays shut.
  Play({"drag Row4 Row1 0.5", "wait 1"});
  EXPECT_LT(RectOf("Row1").y, row - 100);
  EXPECT_FALSE(Sees("Popup/Window"));

  Play({"tap Email", "type Hi Привет مرحبا", "tap Password", "type secret", "tap Open",
        "until visible Popup/Window", "tap Remember", "tap Arabic", "wait 0.5"});
  EXPECT_EQ(Seen("Email/Window/Label")["text"].AsText(), "Hi Привет مرحبا");
  EXPECT_EQ(Seen("Password/Window/Label")["text"].AsText(), "••••••");
  // The mark was on before the popup opened, and a tap that reached the box would have cleared it.
  EXPECT_TRUE(Sees("Remember/Box/Mark")) << "the tap went through the popup";
  EXPECT_TRUE(Sees("Russian/Box/Mark"));
  EXPECT_FALSE(Sees("Arabic/Box/Mark"));

  Play({"tap Close", "until gone Popup/Window", "tap Arabic", "wait 0.3"});
  EXPECT_TRUE(Sees("Arabic/Box/Mark"));
  EXPECT_FALSE(Sees("Russian/Box/Mark")) << "the group keeps one on";
}

}  // namespace
