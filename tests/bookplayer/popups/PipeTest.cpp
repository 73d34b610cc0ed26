/*
 * Plays the picture puzzle whose tiles are turned upright by taps. OpenPuzzle adds the picture and
 * the turning sound, opens the popup through action 11 and keeps the board. After opening, the
 * tiles are shuffled and taps count only once the board is interactable, so tests that play wait
 * about 2.3 s first. The other tests read the layout, the drawing order and the rule for upright
 * without playing.
 */
#include "bookplayer/BookTest.h"
#include "bookplayer/popups/Pipe.h"
#include "bookplayer/popups/PopupCanvas.h"
#include "engine/canvas/Canvas.h"

namespace BookPlayer {
namespace {

// A page with a button that opens the puzzle of scene 3.
class PipeTest : public BookTest {
 protected:
  void OpenPuzzle(std::string_view keys) {
    AddPicture("photo", Color(0, 0.5f, 1));
    AddSound("turn", 0.1f);
    Open(ReplaceAll(R"(
    - id: 1
      actions: [{id: 11, type: Popup, scene: 3, watch: [Complete, Stop, Close]}]
    - {id: 3, type: popup, popup: pipe, image: photo, rotation_audio: turn, KEYS})",
                    "KEYS", keys));
    Invoke(11);
    Settle();
    board = player->popupCanvas->GetBoard<Pipe>();
  }

  void TapTile(const PipePiece& piece) {
    Ref<Camera> camera = Canvas::Drawing(piece.Object())->GetCamera();
    Tap(Vec2(camera->WorldToScreen(piece.Object().Position())));
    // Lets the quarter turn finish, so the angle and the valid flag can be read at once.
    RunFor(0.3f);
  }

  Ref<Pipe> board;
};

TEST_F(PipeTest, TurnedTilesLockUprightUntilThePictureIsWhole) {
  OpenPuzzle("columns: 3, rows: 2, width: 600, height: 400, empty_cells: [1, 3, 4, 6]");
  ASSERT_TRUE(board->Object().IsActive());
  ASSERT_EQ(board->pieces.size(), 6u);
  EXPECT_EQ(board->board->Size(), Vec2(600, 400));
  // Tiles are 200 units wide and high. Tile 4 is column 1, row 1, its middle at 100 + 200 - 300 =
  // 0 across and 100 + 200 - 200 = 100 up, so rows count upwards.
  EXPECT_EQ(board->pieces[4]->Object().GetComponent<RectTransform>()->AnchoredPosition(),
            Vec2(0, 100));

  EXPECT_FALSE(board->interactable);
  RunFor(1.2f);
  EXPECT_FALSE(board->interactable);
  RunFor(1.1f);
  ASSERT_TRUE(board->interactable);

  // The book counts cells from 1 and pieces count from 0: empty cells 1, 3, 4 and 6 are pieces 0,
  // 2, 3 and 5. They are upright from the start and do not turn.
  for (int tile : {0, 2, 3, 5}) {
    TapTile(*board->pieces[tile]);
    EXPECT_EQ(board->pieces[tile]->Object().LocalAngles().z, 0) << "fixed cell " << tile + 1;
  }

  // A tile that the shuffle left upright is still loose: four more quarter turns lock it.
  for (int tile : {1, 4}) {
    PipePiece& piece = *board->pieces[tile];
    for (int turns = 0; turns < 4 && !piece.valid; ++turns) TapTile(piece);
    ASSERT_TRUE(piece.valid) << "tile " << tile + 1;
    float angle = piece.Object().LocalAngles().z;
    // Once locked, a tile ignores taps, so a finished part of the picture cannot be spoiled.
    TapTile(piece);
    EXPECT_EQ(piece.Object().LocalAngles().z, angle) << "a locked tile turned";
  }
  Settle();
  EXPECT_EQ(Fired(), "11.Complete 11.Close");
  EXPECT_FALSE(board->Object().IsActive());
  EXPECT_EQ(board->Object().Children().size(), 0u);
}

TEST_F(PipeTest, UprightMeansWithinTwoWholeDegreesAfterRounding) {
  OpenPuzzle("columns: 1, rows: 1, width: 100, height: 100");
  PipePiece& piece = *board->pieces[0];
  // The angle is rounded first, and then 0, 1 and 358 upwards pass. So 1.6 becomes 2 and fails,
  // while 358.4 becomes 358 and passes, although both lie about as far from upright.
  for (auto [angle, upright] : {std::pair(0.f, true),
                                {1.4f, true},
                                {1.6f, false},
                                {2.f, false},
                                {358.6f, true},
                                {358.4f, true},
                                {357.4f, false},
                                {359.9f, true},
                                {90.f, false}}) {
    piece.Object().SetLocalAngles({0, 0, angle});
    EXPECT_EQ(piece.IsValid(), upright) << angle;
  }
}

TEST_F(PipeTest, APuzzleTooLargeIsLaidOutOnTheWholeWindowInWholeCells) {
  // One unit wider than the 1024 of the window is enough to drop the given size, including the
  // height of 100 that would have fitted.
  OpenPuzzle("columns: 3, rows: 2, width: 1025, height: 100");
  EXPECT_EQ(board->board->Size(), Vec2(1024, 768));
  RectTransform& last = *board->pieces[5]->Object().GetComponent<RectTransform>();
  // 1024 / 3 is cut to 341, so three columns cover 1023 units and one is left over at the right.
  // The last tile's middle is then at 340.5, 192.
  EXPECT_EQ(last.Size(), Vec2(341, 384));
  EXPECT_EQ(last.AnchoredPosition(), Vec2(170.5f + 341 * 2 - 512, 192 + 384 - 384));
}

TEST_F(PipeTest, AGridWithoutColumnsOrRowsIsAPlainPopup) {
  // The first leaves out the columns, the second has negative rows.
  for (std::string_view size : {"rows: 2", "columns: 2, rows: -1"}) {
    OpenPuzzle(size);
    EXPECT_TRUE(player->CurrentPopup) << size;
    EXPECT_FALSE(board->Object().IsActive()) << size;
    EXPECT_TRUE(board->pieces.empty());
    Close();
  }
}

TEST_F(PipeTest, TheBoardIsDrawnAtItsPopupsPlaceBehindThePopupsOwnScene) {
  OpenPuzzle("columns: 2, rows: 1, width: 600, height: 400");
  auto& popup = dynamic_cast<PipePopup&>(*player->CurrentPopup->popup);
  ASSERT_TRUE(popup.renderOrder5);
  int number = popup.renderOrder5->RendererSortingOrder();
  EXPECT_GT(number, 0);
  EXPECT_EQ(board->pipeCanvas->Order(), number);
  // The board lies under what the popup's own scene draws, yet above order 0.
  EXPECT_LT(number, player->CurrentPopup->RendererSortingOrder());
}

TEST_F(PipeTest, TheWinIsToldOnlyOnceTheVictorySoundHasPlayed) {
  AddSound("cheer", 3);
  OpenPuzzle("columns: 1, rows: 1, width: 100, height: 100, victory_audio: cheer");
  RunFor(2.3f);
  PipePiece& piece = *board->pieces[0];
  for (int turns = 0; turns < 4 && !piece.valid; ++turns) TapTile(piece);
  ASSERT_TRUE(piece.valid);
  // 2.3 s after the locking tap the 3 s sound is still playing; one second more takes it past the
  // end.
  RunFor(2);
  EXPECT_EQ(Fired(), "");
  RunFor(1);
  Settle();
  EXPECT_EQ(Fired(), "11.Complete 11.Close");
}

}  // namespace
}  // namespace BookPlayer
