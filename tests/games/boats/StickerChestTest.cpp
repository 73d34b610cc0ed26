/*
 * Drives a sticker chest through its animation calls and checks, at chosen moments, where the
 * sticker is, which colliders are on and how often the chest reports the sticker as got.
 */
#include "games/boats/voyage/StickerChest.h"

#include "support/EngineTest.h"

namespace {

using namespace Boats;

// A chest whose sticker jumps to its place and from there onto the painting.
class StickerChestTest : public EngineTest {
 protected:
  StickerChestTest() {
    LoadYaml(R"(
- name: Chest
  components:
    - StickerChest: {chestObject: Box, stickerPoint: Place, paintingPoint: Painting, sticker: Sticker}
  children:
    - {name: Box, components: [BoxCollider]}
    - {name: Sticker, components: [SpriteRenderer: {sprite: white}]}
    - {name: Place, position: [2, 1], components: [BoxCollider]}
    - {name: Painting, position: [6, 3]}
)");
    chest = &Get<StickerChest>("Chest");
    // Counts the reports instead of setting a flag, so that a second one would show.
    chest->gotStickerEvent = {this, [this] { ++got; }};
  }

  static SceneObject& Sticker() { return Get("Chest/Sticker"); }

  StickerChest* chest;
  int got = 0;
};

TEST_F(StickerChestTest, TheVoyageNeverOpensItsChest) {
  // Even with opening allowed, the calls below must leave the chest disabled and its box's
  // collider on.
  chest->canOpen = true;
  chest->EnabeChest({});
  chest->OpenChest();
  EXPECT_FALSE(chest->IsEnabled());
  EXPECT_TRUE(Get<BoxCollider>("Chest/Box").IsEnabled());
}

TEST_F(StickerChestTest, AnUntappedStickerFliesToThePaintingByItself) {
  chest->StickerFlyToStickerPositionAnimation();
  // The times add up from the start of the flight: at 2.1 s the sticker is at its place, by 6.1 s
  // the place takes no more taps, by 7.1 s the sticker is hidden, and the report comes between 7.1
  // and 8.3 s.
  RunFor(2.1f);
  EXPECT_TRUE(Get("Chest/Place").IsActive());
  EXPECT_NEAR(Sticker().Position().x, 2, 0.01f);
  RunFor(4);
  EXPECT_FALSE(Get<BoxCollider>("Chest/Place").IsEnabled());
  RunFor(1);
  EXPECT_FALSE(Sticker().IsActive());
  EXPECT_EQ(got, 0);
  RunFor(1.2f);
  EXPECT_EQ(got, 1);
}

TEST_F(StickerChestTest, ATappedStickerIsNotPickedUpAgain) {
  chest->StickerFlyToStickerPositionAnimation();
  RunFor(3);
  chest->PlayStickerToPaintAnimation();
  // Runs well past the moment when an untapped sticker would leave by itself, so a second flight
  // would raise the count to 2.
  RunFor(10);
  EXPECT_FALSE(Sticker().IsActive());
  EXPECT_EQ(got, 1);
}

}  // namespace
