/*
 * Opens book folders made on the spot, the same book once as plain and once as compressed data,
 * then a folder with no book, and checks where the player ends up.
 */
#include "bookplayer/BookYaml.h"
#include "formats/BOR.h"
#include "support/Journey.h"

namespace {

using BookFolderJourney = Journey;

// Tapping Drum completes 11, which steps counter 12 and has condition 13 compare it with 3. After
// two taps the count is 2 and the page stays; the third takes the Equal branch to 14, which turns
// to Star.
Bytes CountingBook() {
  return formats::BOR::Encode(BookPlayer::BookYaml::Parse(R"(
  - id: 1
    nodes: [{id: 10, name: Drum, box: [9, 9], color: "#f8312f"}]
    actions:
      - {id: 11, type: TapTween, objects: [10], autostart: true, on: {Complete: 12}}
      - {id: 12, type: Counter, on: {Complete: 13}}
      - {id: 13, type: Condition, counter: 12, int_value: 3, on: {Equal: 14}}
      - {id: 14, type: ChangeScene}
  - {id: 2, nodes: [{name: Star, box: [9, 9], color: "#fcd53f"}]})"));
}

TEST_F(BookFolderJourney, OpensABookTurnsItsPageAndLeavesByTheBackKey) {
  for (bool compressed : {false, true}) {
    // A new folder each round keeps the other round's data file out of it.
    TemporaryFolder book;
    ReplaceFile(book / (compressed ? "out.datalzf" : "out.data"),
                compressed ? CompressLzf(CountingBook()) : CountingBook());
    Launch({"--book", book.Location()});
    Play({"until visible Drum", "wait 1", "tap Drum", "tap Drum", "wait 2"});
    EXPECT_TRUE(Sees("Drum"));
    Play({"tap Drum", "until visible Star", "back", "wait 2"});
    EXPECT_NE(SceneName(), "Plova_Player");
  }
}

TEST_F(BookFolderJourney, LeavesAFolderThatHoldsNoBook) {
  TemporaryFolder empty;
  Launch({"--book", empty.Location()});
  Do("wait 2");
  EXPECT_NE(SceneName(), "Plova_Player");
  EXPECT_THAT(LogText(), testing::HasSubstr("FailedToLoad"));
}

}  // namespace
