/*
 * Plays page turns in a running book and poses one sheet by hand. The first test goes through the
 * player, so the flip picks its sheet, animates it and puts sheet and camera away. The second sets
 * the time itself and reads the mesh and shadow straight after.
 */
#include "bookplayer/BookTest.h"
#include "bookplayer/navigation/ScreenFlip.h"

namespace BookPlayer {
namespace {

using ScreenFlipTest = BookTest;

TEST_F(ScreenFlipTest, PeelsTheOldPageOffInThreeQuartersOfASecond) {
  Open("[{id: 1}, {id: 2, transition: screen_flip}, {id: 3, transition: screen_flip}]");
  ScreenFlip& flip = *FindObject("ScreenFlip")->GetComponent<ScreenFlip>();
  for (auto [page, forwards] : {std::pair(1, true), {2, true}, {1, false}}) {
    PageFlip& sheet = forwards ? *flip.forward : *flip.backward;
    player->SwitchToPage(page);
    // With a time rising from 0 to 1 in 0.75 s, 0.1 is reached after 0.075 s, so 0.6 s later the
    // sheet is still turning.
    RunUntil([&] { return sheet.Object().IsActive() && sheet.Time() > 0.1f; });
    EXPECT_TRUE(flip.renderCamera->Object().IsActive());
    float before = sheet.Time();
    RunFor(0.6f);
    EXPECT_TRUE(sheet.Object().IsActive()) << page;
    EXPECT_NE(sheet.Time(), before) << "the fold moves";
    Settle();
    EXPECT_FALSE(sheet.Object().IsActive() || flip.renderCamera->Object().IsActive());
    EXPECT_EQ(CurrentSceneId(), page + 1);
  }
}

TEST_F(ScreenFlipTest, TheFoldRollsOnlyWhatLiesBeyondIt) {
  Open("[{id: 1}]");
  PageFlip& sheet = *FindObject("ScreenFlip")->GetComponent<ScreenFlip>()->forward;
  Ref<SceneObject> shadow = SceneObject::Create("Shadow");
  sheet.shadowTransform = shadow;
  sheet.GetRect().SetSize({1000, 800});

  sheet.SetTime(-1);
  EXPECT_EQ(sheet.Time(), 0);
  sheet.SetTime(2);
  EXPECT_EQ(sheet.Time(), 1);
  EXPECT_EQ(shadow->LocalPosition(), Vec3(1000 - 2700, 1900 - 1000, 1));
  // Moved away by hand, the shadow would jump back if an unchanged time were laid out again.
  shadow->SetLocalPosition({});
  sheet.SetTime(1.5f);
  EXPECT_EQ(shadow->LocalPosition(), Vec3(0)) << "the same time, clamped, moves nothing";

  auto lifted = [&](float time) {
    sheet.SetTime(time);
    int count = 0;
    // A vertex off the flat plane of the sheet counts as lifted.
    for (const Vertex& vertex : sheet.GetMesh().Vertices()) count += vertex.position.z != 0;
    return count;
  };
  int early = lifted(0.1f), late = lifted(0.81f);
  EXPECT_GT(early, 0);
  EXPECT_GT(late, early) << "more of the sheet rolls as the fold sweeps across";
  EXPECT_EQ(sheet.GetMesh().Vertices().size(), 19u * 19 * 8);
}

}  // namespace
}  // namespace BookPlayer
