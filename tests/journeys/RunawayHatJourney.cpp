#include "support/EngineTest.h"
#include "support/Journey.h"

namespace {

using RunawayHatJourney = Journey;

TEST_F(RunawayHatJourney, IsLeafedThroughInBothLanguages) {
  for (const char* edition : {"files/101-en", "books/101-de"}) {
    Launch({"--size", "1024x768", "--book", BuildFolder() / edition});
    Do("until visible Title");
    for (const char* sight : {"butterfly", "Frog", "Bird"}) {
      Play({"wait 1", "drag 800,250 200,250 0.3", fmt::format("until visible {}", sight)});
      EXPECT_TRUE(Sees("Text"));
    }
  }
}

}  // namespace
