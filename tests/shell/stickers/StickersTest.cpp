#include "shell/books/player/BookEditorAPIHandler.h"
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
# Where a sticker finds the page's camera.
- name: Start Scene (Scene2D)
  children:
    - name: Camera
      children:
        - name: _Camera
          tag: MainCamera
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
  static Vec2 ScreenOf(Vec3 world) {
    Vec3 screen = Get<Camera>("_Camera").WorldToScreen(world);
    return {screen.x, screen.y};
  }
  // Offers stickers and leaves the finger only the middle one, since they lie close together.
  Ref<StickerObject> OfferOne() {
    Get<StickersController>("Page").RewardWithNewStickers();
    Step();
    for (int i : {0, 2}) Offered().at(i)->Object().SetActive(false);
    return Offered().at(1);
  }
  // And pulls it to a world point.
  Ref<StickerObject> PullOfferedTo(Vec3 world) {
    Ref<StickerObject> sticker = OfferOne();
    Drag(ScreenOf(sticker->Object().Position()), ScreenOf(world), 0.4f);
    RunFor(1);
    return sticker;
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

// An offer with more places than designs shows every design once instead of failing.
TEST_F(StickersTest, AnOfferLargerThanTheDesignsShowsTheDesignsThereAre) {
  LoadYaml(
      "[{name: Strip, components: [NewStickersContainer: {stikcerSourcesCount: 2, "
      "maxStickersForChoosing: 3}]}]");
  Strip().GenerateRandomStickers(101);
  Step();
  auto offered = Offered();
  ASSERT_EQ(offered.size(), 2u);
  EXPECT_NE(offered[0]->Object().Name(), offered[1]->Object().Name());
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

// The board reaches a little beyond its edge: 3 units right of its middle, then 1.5 more.
TEST_F(StickersTest, ADropBesideTheBoardSticksButOneFurtherOffFliesBack) {
  struct Case {
    float x;
    bool sticks;
  };
  for (Case each : {Case{1, true}, Case{4.5f, true}, Case{5.5f, false}}) {
    SCOPED_TRACE(each.x);
    size_t before = UserPreferences::Instance()->PastedStickers().size();
    Ref<StickerObject> sticker = PullOfferedTo({each.x, 1, 0});
    Vec3 start = Get("Strip").Position();
    EXPECT_EQ(UserPreferences::Instance()->PastedStickers().size(), before + each.sticks);
    if (each.sticks) {
      EXPECT_EQ(sticker->stickerState, StickerState::OnBoard);
      EXPECT_EQ(sticker->Object().Parent().Get(), &Get("Board"));
      EXPECT_FALSE(Strip().Offered());
    } else {
      EXPECT_EQ(sticker->stickerState, StickerState::OnChoosingContainer);
      EXPECT_NEAR(glm::distance(sticker->Object().Position(), start), 0, 0.01f);
      EXPECT_EQ(Offered().size(), 3u);
    }
    Get<StickersController>("Page").HideStickersContainer(false);
  }
}

// A stuck sticker can be moved about, but not off the board, and rocks where it is left.
TEST_F(StickersTest, AStuckStickerStaysWithinTheBoardAndRocks) {
  Ref<StickerObject> sticker = PullOfferedTo({1, 1, 0});
  ASSERT_EQ(sticker->stickerState, StickerState::OnBoard);
  Drag(ScreenOf(sticker->Object().Position()), ScreenOf({12, 9, 0}), 0.4f);
  RunFor(0.5f);
  Vec3 at = sticker->Object().Position();
  // Towards the corner, and settled where the finger let go.
  EXPECT_GT(at.x, 2.5f);
  EXPECT_LE(at.x, 3.001f);
  EXPECT_GT(at.y, 2.5f);
  EXPECT_LE(at.y, 3.001f);
  EXPECT_EQ(sticker->stickerState, StickerState::OnBoard);
  // Moves on the board are not stored: the first place is.
  ASSERT_EQ(UserPreferences::Instance()->PastedStickers().size(), 1u);
  EXPECT_NEAR(UserPreferences::Instance()->PastedStickers()[0].localPositionX, 1, 0.05f);
  std::set<int> angles;
  for (int i = 0; i < 8; ++i) {
    RunFor(0.125f);
    angles.insert(static_cast<int>(std::lround(sticker->Object().LocalAngles().z)));
  }
  EXPECT_GT(angles.size(), 3u);
}

// Two stickers stuck in one visit come back in that order, on the next visit, where they were.
TEST_F(StickersTest, StuckStickersComeBackInTheirOrder) {
  Ref<StickerObject> first = PullOfferedTo({-2, 2, 0});
  Ref<StickerObject> second = PullOfferedTo({2, 0, 0});
  std::string firstDesign = first->Object().Name(), secondDesign = second->Object().Name();
  auto stored = UserPreferences::Instance()->PastedStickers();
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_EQ(stored[0].id, first->id);
  EXPECT_EQ(StickersDropArea::overLayingRenderOrder, 103);

  LoadYaml(R"(
- name: Page
  components: [StickersController: {stickersDropArea: /Board}]
- name: Board
  position: [0, 1]
  components: [BoxCollider: {size: [6, 4]}, StickersDropArea]
)");
  Step(2);
  ASSERT_EQ(Get("Board").ChildCount(), 2);
  EXPECT_EQ(Get("Board").Child(0)->Name(), firstDesign);
  EXPECT_EQ(Get("Board").Child(1)->Name(), secondDesign);
  EXPECT_NEAR(Get("Board").Child(0)->LocalPosition().x, -2, 0.05f);
  EXPECT_NEAR(Get("Board").Child(1)->LocalPosition().y, -1, 0.05f);
  EXPECT_EQ(StickersDropArea::overLayingRenderOrder, 103);
}

// A stored design that the app no longer has is left out; the stickers after it still come back.
TEST_F(StickersTest, AStoredStickerWithoutADesignLeavesTheOthersOnTheBoard) {
  UserPreferences::Instance()->SetPastedStickers(
      {{"a", "99", "Sticker_99(Clone)", 0, 0}, {"b", "2", "Sticker_2(Clone)", 1, 1}});
  Get<StickersDropArea>("Board").GenerateGainedStickers();
  ASSERT_EQ(Get("Board").ChildCount(), 1);
  EXPECT_EQ(Get("Board").Child(0)->Name(), "Sticker_2(Clone)");
  EXPECT_EQ(UserPreferences::Instance()->PastedStickers().size(), 2u);
}

// Back from the background with a finger still on an offered sticker, it goes back to its place.
TEST_F(StickersTest, ASwitchAwayInTheMiddleOfAPullSendsTheStickerBack) {
  Ref<StickerObject> sticker = OfferOne();
  Vec3 start = sticker->Object().Position();
  Press(ScreenOf(start));
  Step();
  for (int i = 1; i <= 10; ++i) {
    MoveFinger(ScreenOf(start + Vec3(0.4f * i, 0.3f * i, 0)));
    Step();
  }
  ASSERT_EQ(sticker->stickerState, StickerState::OnDrag);
  Loop().SetPaused(true);
  Loop().SetPaused(false);
  RunFor(0.5f);
  EXPECT_NEAR(glm::distance(sticker->Object().Position(), start), 0, 0.01f);
}

// A book's "rewardWithNewStickers" reaches the board.
TEST_F(StickersTest, TheBooksMessageOffersStickers) {
  Step();
  Vezododod::ZoltGame::Legacy::BookEditorAPIHandler handler;
  handler.RecieveMessage("method=rewardWithNewStickers  page=1");
  Step();
  EXPECT_EQ(Offered().size(), 3u);
}

}  // namespace
