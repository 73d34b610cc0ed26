/*
 * Plays the memory game popup by tapping cards where the camera shows them. OpenGame adds the
 * pictures and sounds, opens the popup through action 11 and keeps the board. Cards first show
 * themselves and then turn down, so a test that taps must wait until the board is interactable.
 * The dealt order is not assumed: Two looks up cards by face, and Faces gives the state of the
 * whole board as a string.
 */
#include "bookplayer/BookTest.h"
#include "bookplayer/popups/MatchGame.h"
#include "bookplayer/popups/PopupCanvas.h"

namespace BookPlayer {
namespace {

class MatchGameTest : public BookTest {
 protected:
  void OpenGame(std::string_view keys) {
    for (const char* face : {"sun", "moon", "star"}) AddPicture(face, Color(1, 1, 0));
    AddPicture("back", Color(0, 0, 1));
    AddSound("ding", 1);
    AddSound("fanfare", 2);
    Open(ReplaceAll(R"(
    - id: 1
      actions: [{id: 11, type: Popup, scene: 3, watch: [Complete, Stop, Close]}]
    - {id: 3, type: popup, popup: match_game, card_backside: back, KEYS})",
                    "KEYS", keys));
    Invoke(11);
    Settle();
    board = player->popupCanvas->GetBoard<MatchGame>();
  }

  std::string Faces() const {
    std::string faces;
    for (const Ref<MatchCard>& card : board->cards) faces += card->IsFrontSide() ? 'U' : 'd';
    return faces;
  }
  void TapCard(const MatchCard& card) {
    Ref<Camera> camera = Canvas::Drawing(card.Object())->GetCamera();
    Tap(Vec2(camera->WorldToScreen(card.Object().Position())));
    // Waits out the turn of the card, so its side can be read right after the call.
    RunFor(0.5f);
  }
  // The first two face down cards of one face, or of two when `alike` is false.
  std::pair<MatchCard*, MatchCard*> Two(bool alike, int face = -1) const {
    for (const Ref<MatchCard>& a : board->cards) {
      for (const Ref<MatchCard>& b : board->cards) {
        if (a == b || a->IsFrontSide() || b->IsFrontSide()) continue;
        if ((a->cardIndex == b->cardIndex) == alike && (face < 0 || a->cardIndex == face)) {
          return {&*a, &*b};
        }
      }
    }
    return {};
  }

  Ref<MatchGame> board;
};

TEST_F(MatchGameTest, CardsShowThemselvesThenPairsStayUpUntilAllAre) {
  OpenGame("columns: 2, rows: 2, cards: [{image: sun}, {image: moon}]");
  ASSERT_EQ(board->cards.size(), 4u);
  RunFor(1.0f);
  EXPECT_EQ(Faces(), "UUUU");
  RunFor(0.6f);
  // 1.6 s after opening the cards are down, but taps count only later, by 2.2 s.
  EXPECT_EQ(Faces(), "dddd");
  EXPECT_FALSE(board->interactable);
  RunFor(0.6f);
  ASSERT_TRUE(board->interactable);

  auto [a, b] = Two(false);
  TapCard(*a);
  // A second tap on the open card must neither turn it down nor count as the second card of a
  // pair.
  TapCard(*a);
  EXPECT_EQ(a->IsFrontSide(), true) << "the open card taps again";
  TapCard(*b);
  EXPECT_TRUE(b->IsFrontSide() && !board->interactable);
  // Two different faces stay visible for a moment while taps are blocked, then both turn down and
  // play goes on.
  RunFor(0.9f);
  EXPECT_EQ(Faces(), "dddd");
  EXPECT_TRUE(board->interactable);

  for (int pair = 0; pair < 2; ++pair) {
    auto [c, d] = Two(true);
    TapCard(*c);
    TapCard(*d);
    EXPECT_TRUE(c->IsFrontSide() && d->IsFrontSide());
  }
  Settle();
  EXPECT_EQ(Fired(), "11.Complete 11.Close");
}

TEST_F(MatchGameTest, UnderOneTheWinningPairWinsAfterTheLongerSound) {
  OpenGame(R"(columns: 3, rows: 2, win_condition: one, match_audio: ding, victory_audio: fanfare,
      cards: [{image: sun}, {image: moon, winning: true}, {image: star}])");
  RunFor(2.6f);
  // Face 0 is the sun, the first entry of cards; face 1 below is the winning moon.
  auto [a, b] = Two(true, 0);
  TapCard(*a);
  TapCard(*b);
  RunFor(1);
  EXPECT_TRUE(board->interactable) << "a pair that is not winning";
  auto [c, d] = Two(true, 1);
  TapCard(*c);
  TapCard(*d);
  // With the 0.5 s inside TapCard, 1.7 s have passed since the last tap: the 1 s match sound is
  // over, the 2 s victory sound is not. The next wait brings it to 2.6 s.
  RunFor(1.2f);
  EXPECT_EQ(Fired(), "");
  RunFor(0.9f);
  Settle();
  EXPECT_EQ(Fired(), "11.Complete 11.Close");
}

TEST_F(MatchGameTest, DealsPairsOfFacesInTurn) {
  struct Case {
    std::string keys;
    std::vector<int> counts;
  };
  for (const Case& game : std::vector<Case>{
           {"columns: 3, rows: 1, cards: [{image: sun}, {image: moon}]", {3, 0}},
           {"columns: 4, rows: 2, cards: [{image: sun}, {image: moon}]", {4, 4}},
           {"columns: 0, cards: [{image: sun}]", {}},
       }) {
    OpenGame(game.keys);
    std::vector<int> counts(game.counts.size(), 0);
    // The at call throws on a face index beyond the expected list, so a stray card cannot go
    // unnoticed.
    for (const Ref<MatchCard>& card : board->cards) ++counts.at(card->cardIndex);
    EXPECT_EQ(counts, game.counts) << game.keys;
    Close();
  }
}

TEST_F(MatchGameTest, CardsWithoutASizeFillTheirCellLessThePadding) {
  OpenGame("columns: 2, rows: 2, padding: 2, cards: [{image: sun}]");
  EXPECT_EQ(board->cards[3]->Object().GetComponent<RectTransform>()->Size(),
            Vec2(716.8f - 100, 537.6f - 100));
  Close();
  OpenGame("columns: 2, rows: 2, padding: 0, card_width: 1, card_height: 1, cards: [{image: sun}]");
  // Equal width and height act as a shape, not as units: the card becomes the largest square in
  // the cell, 537.6 on a side.
  EXPECT_EQ(board->cards[3]->Object().GetComponent<RectTransform>()->Size(), Vec2(537.6f));
}

TEST_F(MatchGameTest, TheCardsAreDrawnOverTheBackgroundAtThePopupsPlace) {
  OpenGame("columns: 2, rows: 1, cards: [{image: sun}]");
  auto& popup = dynamic_cast<MatchGamePopup&>(*player->CurrentPopup->popup);
  EXPECT_EQ(board->board->Order(), popup.renderOrder30->RendererSortingOrder());
  EXPECT_EQ(board->backgroundCanvas->Order(), player->CurrentPopup->RendererSortingOrder());
  EXPECT_GT(board->board->Order(), board->backgroundCanvas->Order());
}

}  // namespace
}  // namespace BookPlayer
