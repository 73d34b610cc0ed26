/*
 * Plays the jigsaw popup with real drags on a small generated puzzle. The fixture writes the
 * pieces file, opens the popup through action 11 and keeps its board; the helpers turn board
 * places into screen points and back. Tests then drop pieces at chosen distances from their homes
 * and read the flags, parents and sizes that result. What the book was told comes from the log of
 * fired events, so Settle has to run before that log is read at the end of a game.
 */
#include "bookplayer/BookTest.h"
#include "bookplayer/popups/Jigsaw.h"
#include "bookplayer/popups/PopupCanvas.h"
#include "bookplayer/resources/MaterialPool.h"

namespace BookPlayer {
namespace {

class JigsawTest : public BookTest {
 protected:
  // Square pieces of 200 units whose homes are spread from left to right of the middle; two of
  // them by default, one on each side.
  void OpenJigsaw(std::string_view keys, int count = 2) {
    AddPicture("photo", Color(1, 0.5f, 0));
    AddPicture("jigsaw/t/0", Color(1, 1, 1));
    ArrayList pieces;
    ArrayList square;
    for (Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
      square.Add(Vec3(corner, 0));
    }
    for (int i = 0; i < count; ++i) {
      // Two pieces get homes at -200 and 200; twelve get -200, -164, -128 and so on in whole
      // units. The max keeps a single piece from dividing by zero.
      int home = -200 + 400 * i / std::max(count - 1, 1);
      pieces.Add(Hashtable{{"duplicate_index", -1},
                           {"atlas", 0},
                           {"x", home},
                           {"y", 0},
                           {"w", 200},
                           {"h", 200},
                           {"vertices", square},
                           {"uv0", ArrayList{Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}},
                           {"uv1", ArrayList{Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}}});
    }
    AddFile("jigsaw/t/data.bor",
            formats::BOR::Encode(Hashtable{{"atlas_count", 1}, {"pieces", pieces}}));
    Open(ReplaceAll(R"(
    - id: 1
      actions: [{id: 11, type: Popup, scene: 3, watch: [Complete, Stop, Close]}]
    - {id: 3, type: popup, popup: jigsaw, jigsaw_type: t, jigsaw_atlas_count: 1, image: photo, KEYS})",
                    "KEYS", keys));
    Invoke(11);
    Settle();
    board = player->popupCanvas->GetBoard<Jigsaw>();
  }

  Vec2 ScreenOf(const SceneObject& object, Vec2 local) const {
    // The camera comes from the canvas that draws the board, and serves for points of the board
    // and of pieces alike.
    Ref<Camera> camera = Canvas::Drawing(board->Object())->GetCamera();
    return Vec2(camera->WorldToScreen(object.TransformPoint(Vec3(local, 0))));
  }
  // Drags a piece by its middle so that it lands at that place of the board.
  void DropAt(JigsawPiece& piece, Vec2 place) {
    Drag(ScreenOf(piece.Object(), {}), ScreenOf(board->board->Object(), place), 0.5f);
    // Gives the piece time to glide to where the drop sends it before its place is read.
    RunFor(0.5f);
  }
  Vec2 PlaceOf(const JigsawPiece& piece) const {
    // Goes through world space, so the answer is in board units whether the piece hangs on the
    // board or in the tray.
    return Vec2(board->board->Object().InverseTransformPoint(piece.Object().Position()));
  }

  Ref<Jigsaw> board;
};

TEST_F(JigsawTest, APieceSnapsHomeFromCloserThan92UnitsAndTheLastOneWins) {
  OpenJigsaw("place_around: true");
  ASSERT_EQ(board->pieces.size(), 2u);
  JigsawPiece &left = *board->pieces[0], &right = *board->pieces[1];
  EXPECT_FALSE(left.onPanel);
  // Laid around the picture, every piece lies whole within the window.
  auto window = player->popupCanvas->window->WorldCorners();
  for (const Ref<JigsawPiece>& piece : board->pieces) {
    for (Vec3 corner : piece->Object().GetComponent<RectTransform>()->WorldCorners()) {
      EXPECT_GE(corner.y, window[0].y - 1e-3f);
      EXPECT_LE(corner.y, window[2].y + 1e-3f);
    }
  }

  Vec2 around = PlaceOf(left);
  // Exactly 92 units from home is already too far, so the piece stays loose.
  DropAt(left, {-200 + 92, 0});
  EXPECT_FALSE(left.placed);
  EXPECT_NEAR(glm::distance(PlaceOf(left), around), 0, 0.01f) << "back to its place around";
  EXPECT_EQ(left.Object().GetComponent<RectTransform>()->Size(), Vec2(183.33333f));
  // The limit holds along x and y separately: 89 off on both axes is about 126 in a straight line,
  // and the piece still snaps.
  DropAt(left, {-200 + 89, -89});
  EXPECT_TRUE(left.placed);
  EXPECT_NEAR(glm::distance(PlaceOf(left), Vec2(-200, 0)), 0, 0.01f);
  // One of two pieces is home, so the game has nothing to tell yet.
  EXPECT_EQ(Fired(), "");

  DropAt(right, {210, 5});
  Settle();
  EXPECT_EQ(Fired(), "11.Complete 11.Close");
  // The pieces are gone from the board once the popup has closed.
  EXPECT_EQ(board->board->Object().Children().size(), 0u);
}

// A child may close the game while the piece it has picked up still sounds.
TEST_F(JigsawTest, ClosingTheGameDuringAPiecesSoundLeavesTheBook) {
  // The sound lasts 5 s and the drag with its wait about 1 s, so HidePopup comes while it is still
  // playing.
  AddSound("pick", 5);
  OpenJigsaw("place_around: true, pick_audio: pick");
  // The middle lies 200 units from the home at -200, so the piece does not snap and the game stays
  // open.
  DropAt(*board->pieces[0], {0, 0});
  player->HidePopup();
  Settle();
  ASSERT_TRUE(player);
  EXPECT_FALSE(player->CurrentPopup);
  EXPECT_TRUE(player->CurrentScene && player->CurrentScene->Object().IsActive());
}

TEST_F(JigsawTest, PiecesAreLiftedOutOfTheTrayAndDroppedBackIntoIt) {
  OpenJigsaw("place_around: false");
  ASSERT_EQ(board->pieces.size(), 2u);
  JigsawPiece& piece = *board->pieces[0];
  ASSERT_TRUE(piece.onPanel);
  // Again 200 units from home: out of the tray but not placed.
  DropAt(piece, {0, 0});
  EXPECT_FALSE(piece.onPanel || piece.placed);
  // A lifted piece changes parent from the tray's content to the board.
  EXPECT_EQ(&*piece.Object().Parent(), &board->board->Object());

  DropAt(piece, {2000, 0});
  EXPECT_NEAR(glm::distance(PlaceOf(piece), Vec2(630, 0)), 0, 0.01f) << "pulled into the play area";
  // The tray begins between y = -389 and y = -391. Two units decide whether the piece stays on the
  // board or goes back into the row.
  DropAt(piece, {630, -389});
  EXPECT_FALSE(piece.onPanel) << "at -389";
  DropAt(piece, {0, -391});
  EXPECT_TRUE(piece.onPanel);
  EXPECT_EQ(&*piece.Object().Parent(), &board->panelContent->Object());
  // A piece fresh from the tray can go straight home, without first lying loose on the board.
  DropAt(piece, {-200, 0});
  EXPECT_TRUE(piece.placed);
}

TEST_F(JigsawTest, ATrayOfFewPiecesNarrowsToThemWhenTheGameBegins) {
  OpenJigsaw("");
  RectTransform& tray = *board->panelScrollRect->Object().GetComponent<RectTransform>();
  EXPECT_TRUE(board->sizeUpdated);
  EXPECT_NEAR(tray.Size().x, board->panelContent->Size().x, 0.5f);
  EXPECT_LT(tray.Size().x, 1433.6f - 100);

  // Only at the start: a piece lifted out later leaves the tray as wide as it was.
  float width = tray.Size().x;
  // Well above the tray and more than 92 units from home on both axes, so the piece ends up loose.
  DropAt(*board->pieces[0], {0, 200});
  RunFor(0.5f);
  EXPECT_EQ(tray.Size().x, width);
}

// Scrolled to the end of a row longer than the tray, a piece lifted out leaves no empty room.
TEST_F(JigsawTest, TheTrayStaysFilledWhenAPieceLeavesItsEnd) {
  OpenJigsaw("", 12);
  RectTransform& content = *board->panelContent;
  float view = board->panelScrollRect->ViewRect().Size().x, width = content.Size().x;
  ASSERT_GT(width, view + 200);
  // A negative offset scrolls to the end: with a view of 1400 and a row of 2600 the content moves
  // to -1200, and its right edge meets that of the view.
  content.SetAnchoredPosition({view - width, content.AnchoredPosition().y});
  RunFor(0.5f);
  SceneObject& last = *content.Object().Child(content.Object().ChildCount() - 1);
  DropAt(*last.GetComponent<JigsawPiece>(), {0, 200});
  EXPECT_LT(content.Size().x, width);
  // The right edge of the shortened row must still meet the edge of the view. Had the offset
  // stayed as it was, a gap as wide as the lost piece would show.
  EXPECT_NEAR(content.AnchoredPosition().x + content.Size().x, view, 1);
  // Still below zero, so the row remains longer than the tray and the check above is not met
  // merely by a row that fits.
  EXPECT_LT(content.AnchoredPosition().x, 0);
}

// "white" draws the faint picture as a white sheet of its shape; any other mode as it is.
TEST_F(JigsawTest, TheWhiteBackgroundModeDrawsThePictureWhite) {
  for (auto [keys, white] :
       {std::pair("background_mode: white", true), {"", false}, {"background_mode: dark", false}}) {
    OpenJigsaw(keys);
    const std::shared_ptr<Material>& look = board->image->SharedMaterial();
    // The image may have no material of its own, which counts as not white.
    EXPECT_EQ(look && look->GetShader() == MaterialPool::FindShader("JigsawWhitePopup"), white)
        << keys;
    Close();
  }
}

TEST_F(JigsawTest, TheTrayAndThePlayAreaAreDrawnOverThePicture) {
  OpenJigsaw("");
  auto& popup = dynamic_cast<JigsawPopup&>(*player->CurrentPopup->popup);
  // The canvases take their order from markers in the popup, so the board is sorted along with the
  // popup that opened it.
  EXPECT_EQ(board->pictureCanvas->Order(), popup.renderOrder5->RendererSortingOrder());
  EXPECT_EQ(board->jigsawCanvas->Order(), popup.renderOrder10->RendererSortingOrder());
  EXPECT_EQ(board->trayCanvas->Order(), board->jigsawCanvas->Order());
  EXPECT_GT(board->jigsawCanvas->Order(), board->pictureCanvas->Order());
}

}  // namespace
}  // namespace BookPlayer
