/*
 * Plays one loaded scene through simulated taps, drags and spawner calls, then checks positions,
 * children and sprites. The scene shows its counts as the x position of an object, which Tally
 * turns back into a number. Taps and drags are aimed through the main camera, so the scene has to
 * be loaded first, as the fixture's constructor does. Objects are found by name, which ties each
 * test to the names and values stored in the scene.
 */
#include "engine/render/view/Camera.h"
#include "kit/rendering/Shapes.h"
#include "kit/skins/Skins.h"
#include "kit/spawners/Spawners.h"
#include "support/EngineTest.h"

namespace {

class TableTest : public EngineTest {
 protected:
  TableTest() { LoadScene("KitTable"); }

  static Vec2 OnScreen(Vec2 world) { return Camera::Main()->WorldToScreen({world, 0}); }
  void TapOn(std::string_view name) { Tap(OnScreen(Get(name).Position())); }
  // The conversion to int cuts toward zero, so a counter at 1.9 would read as 1.
  static int Tally(std::string_view name) { return Get(name).Position().x; }
  static kit::SpawnerComponent& Spawner(std::string_view name) {
    return Get<kit::SpawnerComponent>(name);
  }
};

TEST_F(TableTest, ADraggedBallStopsAtItsBounds) {
  // The drag ends past the limits on both axes, and each axis is held by itself: 7 becomes 5 and
  // -4 becomes -3.
  Drag(OnScreen(Get("Ball").Position()), OnScreen({7, -4}));
  EXPECT_THAT(Get("Ball").Position(), IsNear(Vec3(5, -3, 0)));
}

TEST_F(TableTest, TapsAreCountedFromTheLimitOnAndARestartedBounceCompletesOnce) {
  // The first two taps leave the tally at 0; the third is the first to count.
  for (int counted : {0, 0, 1, 2}) {
    TapOn("Bell");
    EXPECT_EQ(Tally("Counted"), counted);
  }
  // The bell is still enlarged after the last tap. Four taps have restarted its bounce, yet only
  // one completion is tallied.
  EXPECT_GT(Get("Bell").LocalScale().x, 1);
  RunFor(1);
  EXPECT_EQ(Tally("Bounces"), 1);
}

TEST_F(TableTest, ADrumHeedsOneTapInEveryHalfSecond) {
  // Brings the clock to about 10 seconds, however long loading took.
  RunFor(10 - Time::Now());
  // The waits add up, so the taps fall roughly 0, 0.2, 0.6 and 0.7 seconds after the start. The
  // second and fourth come too soon after a counted tap and leave the tally alone.
  for (auto [wait, drummed] : {std::pair{0.f, 1}, {0.2f, 1}, {0.4f, 2}, {0.1f, 2}}) {
    RunFor(wait);
    TapOn("Drum");
    EXPECT_EQ(Tally("Drummed"), drummed) << Time::Now();
  }
}

TEST_F(TableTest, TemplatesSpawnInTurnOnACentredGrid) {
  // Three templates take turns, so the fourth place gets the first again. Places are 2 apart with
  // two to a row, and x is centred on 0.
  const std::pair<std::string, Vec3> expected[] = {{"KitApple", {-1, -2, 0}},
                                                   {"KitPear", {1, -2, 0}},
                                                   {"KitLemon", {-1, 0, 0}},
                                                   {"KitApple", {1, 0, 0}}};
  ASSERT_EQ(Get("Grid").ChildCount(), 4);
  for (int i = 0; const auto& [name, place] : expected) {
    Ref<SceneObject> spawned = Get("Grid").Child(i++);
    EXPECT_EQ(spawned->Name(), name + "(Clone)");
    EXPECT_THAT(spawned->Position(), IsNear(place));
  }

  Ref<SceneObject> pear = Get("Grid").Child(1);
  // The second reset must not count as another return. Of the two spawns below, one reuses the
  // pear, which moves to the fifth place, and the other adds a child: 4 + 1 = 5.
  for (int twice = 0; twice < 2; ++twice)
    pear->GetComponent<kit::SpawnableObject>()->ResetToDefault();
  Spawner("Grid").Spawn(2);
  EXPECT_EQ(Get("Grid").ChildCount(), 5);
  EXPECT_THAT(pear->Position(), IsNear(Vec3(-1, 2, 0)));
}

TEST_F(TableTest, AnAvailablePoolRunsOutAndReusesWhatComesBack) {
  kit::SpawnerComponent& spawner = Spawner("Basket");
  spawner.Spawn(4);
  // This is a copy, so the loops below do not depend on the spawner's own list while objects go
  // back and are destroyed.
  std::vector spawned = spawner.GetSpawnedObjects();
  ASSERT_EQ(spawned.size(), 3u);
  EXPECT_THAT(LogText(), testing::HasSubstr("ran out"));

  // With one template left, the shuffled order still holds indexes that are too large.
  for (const Ref<SceneObject>& each : spawned) {
    // The pool is empty, so the object just returned is the only one Get can give. Taking it out
    // empties the pool again for the next round.
    each->GetComponent<kit::SpawnableObject>()->ResetToDefault();
    EXPECT_EQ(Get<kit::IObjectPooler>("Basket").Get().Result(), each);
  }
  // Destroying one spawned object is expected to end all three.
  spawner.DestroySpawnedObject(spawned[0]);
  Step();
  for (const Ref<SceneObject>& each : spawned) EXPECT_FALSE(each);
}

TEST_F(TableTest, LoadedObjectsTakeFreePlacesUntilThereIsNone) {
  Spawner("Crate").Spawn(3);
  RunUntil([] { return Spawner("Crate").GetSpawnedObjects().size() == 3; });
  const auto& spawned = Spawner("Crate").GetSpawnedObjects();
  EXPECT_EQ(spawned[1]->Position().x, 6);
  EXPECT_TRUE(spawned[1]->IsActive());
  // The third object finds no free place: it is listed, but stays inactive.
  EXPECT_FALSE(spawned[2]->IsActive());

  size_t before = Scenes::Roots().size();
  Spawner("Crate").Spawn(1);
  // The crate goes while its load is still pending. Only the crate may leave the roots, and no
  // late object may join them.
  Get("Crate").DestroyNow();
  Step(5);
  EXPECT_EQ(Scenes::Roots().size(), before - 1);
}

TEST_F(TableTest, OnlyAKnownSkinChangesASlotAndOnlyAKnownSlotActs) {
  auto shown = [] { return Get<SpriteRenderer>("Plate").GetSprite(); };
  auto first = shown();
  Get<skins::SlotIdentifierTransmitter>("UnknownSlot").TransmitId();
  EXPECT_EQ(Tally("SlotActions"), 0);
  // A known slot runs its actions even when the skin is unknown, but the sprite stays.
  Get<skins::SlotIdentifierTransmitter>("UnknownSkin").TransmitIdWithSkin(Get("Plate"));
  EXPECT_EQ(Tally("SlotActions"), 1);
  EXPECT_EQ(shown(), first);

  // A copy has slots of its own.
  Ref<SceneObject> copy = Instantiate(Get("Plate"));
  // With its proxy disabled, the copy still takes a skin that is sent to it directly.
  copy->GetComponent<skins::SkinChangerProxy>()->SetEnabled(false);
  copy->SetPosition({});
  Get<skins::SlotIdentifierTransmitter>("Plate").TransmitIdWithSkin(copy);
  EXPECT_NE(copy->GetComponent<SpriteRenderer>()->GetSprite(), first);
  EXPECT_EQ(shown(), first);

  TapOn("Plate");
  EXPECT_EQ(shown(), Get<SpriteRenderer>("KitLemon(Clone)").GetSprite());
}

}  // namespace
