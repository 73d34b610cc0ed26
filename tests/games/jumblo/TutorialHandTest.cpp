#include "games/jumblo/JumbloTest.h"
#include "games/jumblo/drag/TutorialDrag.h"

namespace Jumblo {
namespace {

// A piece that waits to be taken to `_home`.
class WaitingPiece : public DraggablePiece {
 public:
  Vec3 Destination() const override { return Vec3(_home, 0); }

 private:
  std::string ZoneName() const override { return "Home"; }
  void OnPickedUp() override {}
  void OnPasted(Vec2) override {}
  void OnMissed(bool) override {}

  Vec2 _home;

  ENGINE_COMPONENT(WaitingPiece, DraggablePiece, Fields(_home));
};

// The hand shows, on a loop, how the piece at (-2, 1) goes to (2, -1). It appears beside the piece,
// one unit right and one down.
class TutorialHandTest : public JumbloTest {
 protected:
  void Start(std::string_view handFields = "") {
    UseBuiltContent();
    LoadGame(fmt::format(R"(
- name: Pieces
  children:
    - {{name: Piece, position: [-2, 1], components: [CircleCollider: {{radius: 0.5}}, WaitingPiece: {{home: [2, -1]}}]}}
- template: hand/DragHand
  name: Hand
  components: [TutorialDrag: {{beginOffset: [1, -1]{}}}]
)",
                         handFields));
    Get<TutorialDrag>("Hand").PlayFingerAnimation(&Get("Pieces"));
  }

  static float Alpha() { return Get<SpriteRenderer>("Hand/Picture").GetColor().a; }
  static Vec2 Where() { return Vec2(Get("Hand").Position()); }
  // What the hand does at each moment, from the start until `seconds` of real time.
  std::string Watch(float until) {
    std::string seen;
    for (float at = 0.05f; at < until; at += 0.1f) {
      RunFor(0.1f);
      seen += Alpha() < 0.01f ? '.' : Alpha() > 0.99f ? 'O' : 'o';
    }
    return seen;
  }
};

// Each step is looked at in its middle: fading in 2 to 2.3 s, reaching the piece until 2.8,
// pressing until 3.3, dragging until 4.8 and fading out until 5.1; then again.
TEST_F(TutorialHandTest, ReachesPressesDragsToThePiecesPlaceAndFadesOnALoop) {
  Start();
  auto fading = [] { return Alpha() > 0.1f && Alpha() < 0.9f; };
  RunFor(1.9f);
  EXPECT_LT(Alpha(), 0.01f) << "transparent for the first two seconds";
  RunFor(0.25f);
  EXPECT_TRUE(fading()) << Alpha();
  EXPECT_THAT(Where(), IsNear(Vec2(-1, 0), 0.01f)) << "beside the piece";
  RunFor(0.9f);
  EXPECT_GT(Alpha(), 0.99f);
  EXPECT_THAT(Where(), IsNear(Vec2(-2, 1), 0.01f)) << "pressing the piece";
  RunFor(1.8f);
  EXPECT_THAT(Where(), IsNear(Vec2(2, -1), 0.01f)) << "at the piece's place";
  EXPECT_TRUE(fading()) << Alpha();
  RunFor(0.3f);
  EXPECT_TRUE(fading()) << "round again " << Alpha();
  EXPECT_THAT(Where(), IsNear(Vec2(-1, 0), 0.01f));
}

TEST_F(TutorialHandTest, HaltsWhenThePieceIsPickedUpOrItIsStoppedEvenBeforeItShows) {
  for (bool pickedUp : {true, false}) {
    for (float after : {1.f, 3.f}) {
      Start();
      RunFor(after);
      if (pickedUp) {
        Get<WaitingPiece>("Pieces/Piece").DragStarted();
      } else {
        Get<TutorialDrag>("Hand").StopFingerTutorial();
      }
      RunFor(0.35f);
      Vec2 stopped = Where();
      EXPECT_EQ(Watch(5), std::string(50, '.')) << pickedUp << " " << after;
      EXPECT_EQ(Where(), stopped);
    }
  }
}

TEST_F(TutorialHandTest, WithAnEndItDragsFromTheTargetToThere) {
  Start(", end: [1, 2]");
  RunFor(2.35f + 0.5f);
  EXPECT_THAT(Where(), IsNear(Vec2(Get("Pieces").Position()), 0.05f));
  RunFor(0.5f + 1.55f);
  EXPECT_THAT(Where(), IsNear(Vec2(1, 2), 0.05f));
}

}  // namespace
}  // namespace Jumblo
