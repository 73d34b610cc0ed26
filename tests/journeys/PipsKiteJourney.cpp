#include "support/EngineTest.h"
#include "support/Journey.h"

using testing::HasSubstr;

namespace {

using PipsKiteJourney = Journey;

// The 3D book lies open on its table; a finger turns its pages by their outer halves.
TEST_F(PipsKiteJourney, TurnsItsPagesByHandAndStandsTheThirdOneUp) {
  for (const char* shape : {"1560x720", "1024x768"}) {
    Launch({"--size", shape, "--book", BuildFolder() / "books/120-en"});
    Play({"until visible Next", "wait 1.5"});
    EXPECT_FALSE(Sees("Previous"));
    Rect screen = RectOf("/Player");
    float y = screen.height / 2;
    // Taken near its edge and pulled across, the right page turns over.
    float edge = screen.width * (std::string(shape) == "1560x720" ? 0.74f : 0.9f);
    Play({fmt::format("drag {},{} {},{} 0.5", edge, y, screen.width * 0.3f, y), "wait 1.5"});
    EXPECT_TRUE(Sees("Previous")) << shape;

    // A short, slow pull lets the page fall back.
    Play({fmt::format("drag {},{} {},{} 1", edge, y, edge - screen.width * 0.06f, y), "wait 1.5"});
    EXPECT_FALSE(Sees("Pip"));

    // The next page stands up from the book, with Pip and her kite in front of the camera.
    TakeOutputs("sounds");
    Play({"tap Next", "until visible Pip", "wait 1.5"});
    EXPECT_TRUE(Sees("Kite"));
    EXPECT_THAT(Join(TakeOutputs("sounds"), " "), HasSubstr("page-turn"));
    Play({"tap Next", "until gone Pip", "wait 1"});
    Quit();
  }
}

TEST_F(PipsKiteJourney, OpensInGerman) {
  Launch({"--size", "1024x768", "--book", BuildFolder() / "books/120-de"});
  Play({"until visible Next", "wait 1.5", "tap Next", "wait 1", "tap Next", "until visible Pip"});
  EXPECT_THAT(LogText(), testing::Not(HasSubstr("FailedToLoad")));
}

}  // namespace
