/*
 * Checks what buttons do when tapped: choose a reader, turn pages, switch sound tags, ask for a
 * rating, and light up blocks on a 3D book's pages. Books are built from a helper that writes a
 * button's YAML, then driven by taps and by Settle(), after which the current scene and the
 * button's look are read. Some tests replace what surrounds the book, such as the host's answer
 * about the rating or the 3D book itself.
 */
#include "bookplayer/BookTest.h"
#include "bookplayer/components/controls/ButtonComponent.h"
#include "bookplayer/components/controls/PhysicsRaycaster2D.h"
#include "bookplayer/navigation/IFlipBook.h"
#include "bookplayer/resources/AssetsManager.h"
#include "bookplayer/resources/AudioManager.h"

namespace BookPlayer {
namespace {

using ButtonComponentTest = BookTest;

// A square button of four units, with a pressed look.
std::string Button(int id, std::string_view type, Vec2 at, std::string_view extra = "") {
  constexpr char Square[] =
      "{materials: [{key: ''}], vertices: [[-2, -2, 0], [2, -2, 0], [2, 2, 0], [-2, 2, 0]], "
      "indices: [[0, 1, 2, 0, 2, 3]], uv0: [[0, 0], [1, 0], [1, 1], [0, 1]]}";
  // The extra keys go in right behind the pressed look, inside the button's braces, so they must
  // begin with a comma. Both looks share one square, which is enough where only the choice of look
  // matters.
  return fmt::format(
      "{{id: {}, position: [{}, {}], components: {{button: {{ui_type: {}, normal: {}, active: "
      "{}{}}}}}}}",
      id, at.x, at.y, type, Square, Square, extra);
}

TEST_F(ButtonComponentTest, TheReaderChoosesThePagesAndTheArrowsTurnThem) {
  Open(fmt::format(R"(
  - {{id: 1, type: mainmenu, nodes: [{}, {}]}}
  - {{id: 2, nodes: [{}]}}
  - {{id: 3, filter: READ_TO_ME}}
  - {{id: 4, filter: READ_MYSELF}}
  - {{id: 5, type: hud, nodes: [{}, {}]}})",
                   Button(10, "READ_TO_ME", {-5, 0}), Button(11, "READ_MYSELF", {5, 0}),
                   Button(20, "READ_MYSELF", {0, 0}), Button(50, "NEXT", {20, -10}),
                   Button(51, "PREV", {-20, -10})));
  AudioManager& audio = *player->audioManager;
  // Gives the page reached and whether the NEXT and PREV arrows show, so one comparison covers all
  // three.
  auto tap = [&](int id) {
    TapNode(id);
    Settle();
    return std::tuple(CurrentSceneId(), Find(50).visible, Find(51).visible);
  };
  EXPECT_EQ(tap(10), std::tuple(2, true, false));
  EXPECT_TRUE(audio.Get("narration"));
  EXPECT_FALSE(audio.Get("tips"));
  // Page 3 is the last for this reader, as page 4 is filtered out. NEXT is then hidden, and
  // tapping its place again changes nothing.
  EXPECT_EQ(tap(50), std::tuple(3, false, true));
  EXPECT_EQ(tap(50), std::tuple(3, false, true));
  // PREV is hidden on page 2, although the main menu comes before it.
  EXPECT_EQ(tap(51), std::tuple(2, true, false));

  // Chosen on the first page, the other reader starts on the second.
  EXPECT_EQ(tap(20), std::tuple(4, false, true));
  // Choosing a reader also sets the sound tags: reading alone turns narration off and tips on, the
  // reverse of being read to.
  EXPECT_TRUE(player->readMyself);
  EXPECT_FALSE(audio.Get("narration"));
  EXPECT_TRUE(audio.Get("tips"));
}

TEST_F(ButtonComponentTest, ASettingsButtonSwitchesItsTagsAndShowsWhetherTheyAreOff) {
  Open(fmt::format(R"(
  - {{id: 1, nodes: [{}]}}
  - {{id: 5, type: hud, nodes: [{}]}})",
                   Button(10, "NEXT", {0, 0}),
                   Button(50, "SETTINGS", {0, 5}, ", tags: [music, tips]")));
  AudioManager& audio = *player->audioManager;
  ButtonComponent& sound = *Find(50).buttonComponent;
  audio.Set("tips", false);
  // Active means that the sound is off, and one tag of the two being off is enough for that.
  EXPECT_TRUE(sound.Active());
  TapNode(50);
  // A tap gives both tags the same value, on if the button showed them off and off otherwise; it
  // does not flip each one by itself.
  EXPECT_TRUE(audio.Get("music") && audio.Get("tips"));
  EXPECT_FALSE(sound.Active());
  TapNode(50);
  EXPECT_FALSE(audio.Get("music") || audio.Get("tips"));
  EXPECT_TRUE(sound.Active());
}

TEST_F(ButtonComponentTest, APressShowsThePressedLookOnlyWhileTheFingerIsOnIt) {
  Open(fmt::format("[{{id: 1, nodes: [{}]}}, {{id: 2}}]", Button(10, "NEXT", {0, 0})));
  ButtonComponent& next = *Find(10).buttonComponent;
  Vec2 middle = ScreenPointOf(10);
  Press(middle);
  EXPECT_TRUE(next.Active());
  EXPECT_EQ(next.meshRenderer->GetMesh(), next.activeMesh);
  // The finger leaves the button without being lifted, which must already take the pressed look
  // away.
  MoveFinger(middle + Vec2(300, 0));
  EXPECT_FALSE(next.Active());
  Release(middle + Vec2(300, 0));
  Settle();
  // There is a second page to go to, so staying on the first shows that a release outside is no
  // click.
  EXPECT_EQ(CurrentSceneId(), 1);
  EXPECT_EQ(next.meshRenderer->GetMesh(), next.normalMesh);
}

TEST_F(ButtonComponentTest, AButtonOfTheDisplayTicksWhenClickedUnlessEffectsAreOff) {
  Open(fmt::format("[{{id: 1, nodes: [{}]}}, {{id: 5, type: hud, nodes: [{}]}}]",
                   Button(10, "NONE", {-10, 5}), Button(50, "NONE", {10, -5})));
  std::vector<std::string> heard;
  Audio::Started().Add(this, [&](const AudioClip& clip) { heard.push_back(clip.Key()); });
  // Those on a page answer by the book's own actions.
  TapNode(10);
  TapNode(50);
  EXPECT_THAT(heard, testing::ElementsAre("bookplayer/sounds/button-click"));
  player->audioManager->Set("SoundFX", false);
  TapNode(50);
  // The count stays at the one click heard before, as SoundFX is now off.
  EXPECT_EQ(heard.size(), 1);
}

TEST_F(ButtonComponentTest, OnceTheBookIsRatedThePageThatAskedGivesWayToTheThanks) {
  bool rated = false;
  Owner asking;
  host->isRated = {&asking, [&](bool& answer) { answer = rated; }};
  // The last page is either the thanks, shown once the book is rated, or an ordinary page. In the
  // first case the reader jumps to it over page 3, in the second simply goes on to page 3.
  for (bool hasThanks : {true, false}) {
    SCOPED_TRACE(hasThanks);
    // The asking page is shown only while the book is unrated, so the answer must be reset before
    // the book opens.
    rated = false;
    Open(fmt::format(R"(
    - {{id: 1}}
    - {{id: 2, filter: RATE_BEFORE, transition: fade, nodes: [{}]}}
    - {{id: 3}}
    - {{id: 4, filter: {}, transition: fade}})",
                     Button(20, "RATE", {0, 0}), hasThanks ? "RATE_AFTER" : "ALL"));
    // Pages are counted from 0 here, so 1 is the scene with id 2.
    player->SwitchToPage(1);
    Settle();
    ASSERT_EQ(CurrentSceneId(), 2);
    // The parent goes to the store and rates the book there; the gate is then put away.
    rated = true;
    TapNode(20);
    RunFor(1);
    // While the gate is up the book takes no touches. They must come back when it is put away,
    // whether or not the book was rated.
    EXPECT_FALSE(PhysicsRaycaster2D::touchesEnabled);
    PressBack();
    Settle();
    EXPECT_TRUE(PhysicsRaycaster2D::touchesEnabled);
    EXPECT_EQ(CurrentSceneId(), hasThanks ? 4 : 3);
    // Leaving the asking page must not alter the transition the book gave to page 4.
    EXPECT_EQ(Find<Scene>(4).transition, Scene::Transition::Fade);
    Close();
  }

  // Not rated after all, the page stays.
  rated = false;
  Open(fmt::format("[{{id: 2, filter: RATE_BEFORE, nodes: [{}]}}, {{id: 4, filter: RATE_AFTER}}]",
                   Button(20, "RATE", {0, 0})));
  // The button is pressed and the gate put away just as before; only the host's answer differs.
  TapNode(20);
  RunFor(1);
  PressBack();
  Settle();
  EXPECT_EQ(CurrentSceneId(), 2);
  EXPECT_TRUE(PhysicsRaycaster2D::touchesEnabled);
}

TEST_F(ButtonComponentTest, EachLookKeepsItsOwnPictureWhenThePicturesAreDeliveredAgain) {
  AddPicture("resting", Color{1, 0, 0, 1});
  AddPicture("pressed", Color{0, 0, 1, 1});
  constexpr char Square[] =
      "vertices: [[-2, -2, 0], [2, -2, 0], [2, 2, 0], [-2, 2, 0]], indices: [[0, 1, 2, 0, 2, 3]], "
      "uv0: [[0, 0], [1, 0], [1, 1], [0, 1]]";
  Open(fmt::format(
      "[{{id: 1, nodes: [{{id: 10, components: {{button: {{ui_type: NONE, clipping: true, "
      "normal: {{materials: [{{key: resting}}], {0}}}, active: {{materials: [{{key: pressed}}], "
      "{0}}}}}}}}}]}}]",
      Square));
  ButtonComponent& button = *Find(10).buttonComponent;
  static_cast<MeshComponent&>(button).SetMask({-9, -9, 9, 9});
  // Masking gives each look a material of its own, apart from the shared one. These copies are
  // what could be left with a wrong picture when the shared materials are filled again.
  ASSERT_EQ(button.materialsClone.size(), 1);
  ASSERT_EQ(button.activeMaterialsClone.size(), 1);
  const Texture* resting = button.normalMaterials[0]->MainTexture().get();
  const Texture* pressed = button.activeMaterials[0]->MainTexture().get();
  // The two pictures must differ, or the checks below would pass even with the looks mixed up.
  ASSERT_TRUE(resting && pressed && resting != pressed);

  bool delivered = false;
  // Loads both pictures a second time while the button is using them, and waits until they have
  // arrived.
  player->assetsManager->Load(AssetsManager::Keys{"resting", "pressed"},
                              {this, [&] { delivered = true; }});
  RunUntil([&] { return delivered; });
  // Each look's own copy still shows its own picture, masked as before.
  EXPECT_EQ(button.materialsClone[0]->MainTexture().get(), resting);
  EXPECT_EQ(button.activeMaterialsClone[0]->MainTexture().get(), pressed);
  EXPECT_TRUE(button.activeMaterialsClone[0]->HasKeyword("MASK"));
  EXPECT_TRUE(button.materialsClone[0]->HasKeyword("MASK"));
}

// The pages of a 3D book, and nothing that moves.
class StillBook : public Component, public IFlipBook {
  void SetPlayer(Player&) override {}
  SceneObject& BookObject() override { return Object(); }
  bool IsProcessing() const override { return false; }
  void UpdatePages() override {}
  // Two separate materials, so that a value set on one page does not show on the other. The test
  // of the lit blocks relies on this.
  Spread DefaultPages() const override { return {Material::Create(), Material::Create()}; }
  bool IsClosed() const override { return false; }
  void ShowPages(Spread) override {}
  // Calls back at once, as nothing moves; otherwise whoever waits for the book to open would wait
  // for ever.
  void OpenBook(int, Spread, Callback<> done) override { done(); }
  void FlipPage(int, FlipSide, Spread, Spread, Callback<> done) override { done(); }
  void SetCameraView(CameraView) override {}
  void SetCameraTarget(Vec3, Quat) override {}
  void CountCameraMove(bool) override {}
  void SetCameraBackground(Color) override {}
  void SetAccelerometerEnabled(bool) override {}
  void HoldCamera(bool) override {}
  void SetRaycasterScene(Ref<Scene>) override {}

  ENGINE_COMPONENT(StillBook, Component);
};

TEST_F(ButtonComponentTest, OnAReadPageTheBlockUnderTheFingerLightsUpOnBothPages) {
  // The 3D book is made from this prefab, so it has to be in place before Open.
  player->flipBookPrefab = SceneObject::Create("Book");
  player->flipBookPrefab->AddComponent<StillBook>();
  Open(fmt::format(R"(
  type: 3d
  scenes:
    - {{id: 1, type: read_page, nodes: [{{id: 10, components: {{karaoke: {{}}}}}}, {}, {}]}})",
                   Button(20, "NONE", {-5, 0}), Button(21, "NONE", {5, 0})));
  Scene& page = Find<Scene>(1);
  EventTrigger& second = *Find(21).Object().GetComponent<EventTrigger>();
  // The karaoke block and the button before it count, and blocks are numbered from 1.
  second.Down({});
  // The karaoke block is 1 and button 20 is 2, so button 21 lights block 3.
  EXPECT_EQ(page.LeftPage()->GetFloat("_Active"), 3);
  EXPECT_EQ(page.RightPage()->GetFloat("_Active"), 3);
  // Lifting the finger puts out only a light that is still its own.
  page.RightPage()->SetFloat("_Active", 2);
  second.Up({});
  // The left page still showed 3 and goes out, to -1; the right page had moved on to 2 and keeps
  // it.
  EXPECT_EQ(page.LeftPage()->GetFloat("_Active"), -1);
  EXPECT_EQ(page.RightPage()->GetFloat("_Active"), 2);
}

}  // namespace
}  // namespace BookPlayer
