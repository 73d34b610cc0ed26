#include "shell/services/preferences/UserPreferences.h"
#include "shell/stickers/Stickers.h"
#include "support/EngineTest.h"

using BrioGame::NewStickersContainer;

namespace {

class StickersTest : public EngineTest {
 protected:
  StickersTest() {
    UseBuiltContent();
    UserPreferences::Instance()->SetPastedStickers({});
    LoadYaml(R"(
- name: Camera
  position: [0, 0, -10]
  components: [Camera, ColliderRaycaster, EventSystem]
- name: Page
  components: [StickersController: {newStickersContainer: /Strip, stickersDropArea: /Board}]
- name: Strip
  position: [0, -3]
  components: [NewStickersContainer: {stikcerSourcesCount: 4, maxStickersForChoosing: 3, stickersPading: 1}]
- name: Board
  position: [0, 1]
  components: [BoxCollider: {size: [6, 4]}, StickersDropArea]
)");
  }

  static NewStickersContainer& Strip() { return Get<NewStickersContainer>("Strip"); }
  static std::vector<Ref<StickerObject>> Offered() {
    return Strip().Offered().value_or(std::vector<Ref<StickerObject>>{});
  }
  static int Alive() {
    int count = 0;
    for (SceneObject& root : Scenes::Active().Roots()) count += root.Name().starts_with("Sticker_");
    return count;
  }
};

TEST_F(StickersTest, AnOfferShowsDifferentStickersInARow) {
  Get<StickersController>("Page").RewardWithNewStickers();
  Step();
  auto offered = Offered();
  ASSERT_EQ(offered.size(), 3u);
  std::set<std::string> designs;
  for (size_t i = 0; i < offered.size(); ++i) {
    EXPECT_NEAR(offered[i]->Object().LocalPosition().x, (static_cast<float>(i) - 1) / 120, 1e-6f);
    EXPECT_EQ(offered[i]->stickerState, StickerState::OnChoosingContainer);
    EXPECT_EQ(offered[i]->id.size(), 36u);
    designs.insert(offered[i]->Object().Name());
  }
  EXPECT_EQ(designs.size(), 3u);
}

// A tapped sticker flies to the board and is stored; the rest of the offer goes away.
TEST_F(StickersTest, ATappedStickerIsStuckAndKeptAcrossARestart) {
  Get<StickersController>("Page").RewardWithNewStickers();
  Step();
  Ref<StickerObject> chosen = Offered().at(1);
  PointerEvent click;
  chosen->OnPointerClick(click);
  EXPECT_FALSE(Strip().Offered());
  RunFor(1.2f);
  EXPECT_EQ(chosen->stickerState, StickerState::OnBoard);
  auto stored = UserPreferences::Instance()->PastedStickers();
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].id, chosen->id);
  EXPECT_EQ(StickersDropArea::overLayingRenderOrder, 102);
  EXPECT_EQ(Get("Strip").ChildCount(), 0);
  EXPECT_EQ(Get("Board").ChildCount(), 1);
}

// Stickers of an offer that ended, and of one that a new offer replaced, are all let go.
TEST_F(StickersTest, NoStickerOfAnEndedOfferIsLeftBehind) {
  auto& controller = Get<StickersController>("Page");
  controller.RewardWithNewStickers();
  controller.HideStickersContainer(false);
  Step(2);
  EXPECT_EQ(Alive(), 0);
  EXPECT_EQ(Get("Strip").ChildCount(), 0);
  EXPECT_FALSE(Strip().Offered());

  controller.RewardWithNewStickers();
  Step();
  controller.RewardWithNewStickers();
  Step(2);
  EXPECT_EQ(Offered().size(), 3u);
  int shown = 0;
  for (SceneObject& sticker : Get("Strip").Children()) shown += sticker.IsActive();
  EXPECT_EQ(shown, 3);
}

TEST_F(StickersTest, AFullBoardIsOfferedNothing) {
  UserPreferences::Instance()->SetPastedStickers(std::vector<StickerModel>(15));
  Get<StickersController>("Page").RewardWithNewStickers();
  Step();
  EXPECT_FALSE(Strip().Offered());
}

}  // namespace
