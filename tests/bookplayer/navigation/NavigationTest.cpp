/*
 * Tests how the player moves between pages, popups and languages, and what it tells the host, the
 * display and the saved state on the way. Each test opens a small book written as YAML, asks for a
 * switch through the player or an action, and lets simulated time run until things have settled.
 * Events named under "watch" are then compared as one string, which is emptied each time it is
 * read. For paper transitions a recorder replaces the real book and sheet and finishes every
 * animation at once.
 */
#include "bookplayer/BookTest.h"
#include "bookplayer/components/Roles.h"
#include "bookplayer/components/drawing/MeshComponent.h"
#include "bookplayer/hud/HUDPanel.h"
#include "bookplayer/navigation/IFlipBook.h"
#include "bookplayer/navigation/IScreenFlip.h"
#include "bookplayer/popups/BasePopup.h"
#include "ui/tween/TweenUI.h"

namespace BookPlayer {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using NavigationTest = BookTest;
using NavigationLookTest = BookRenderTest;

// A bare page button without picture or tap handling. It exists to give the display something to
// show or hide according to its direction.
template <IPageButton::Step Way>
class Arrow : public BaseComponent, public IPageButton {
  Step PageStep() const override { return Way; }
};
// The names given here are the component keys that the books in these tests use.
const ComponentKind<Arrow<IPageButton::Step::Previous>> previous("test_previous");
const ComponentKind<Arrow<IPageButton::Step::Next>> next("test_next");

TEST_F(NavigationLookTest, ATapFadesThroughWhiteToTheNextPage) {
  Open(R"(
  - id: 1
    nodes: [{id: 10, box: [9, 9], color: "#ff0000"}]
    actions:
      - {id: 11, type: TapTween, objects: [10], autostart: true, watch: [Complete], on: {Complete: 12}}
      - {id: 12, type: ChangeScene}
  - {id: 2, nodes: [{box: [9, 9], color: "#0000ff"}]})");
  auto middle = [&] { return Frame().At(640, 360); };
  RunFor(0.6f);
  EXPECT_THAT(middle(), IsColor(Color(1, 0, 0)));

  TapNode(10);
  // The second tap arrives when the switch is already under way, and must not fire Complete again.
  TapNode(10);
  EXPECT_EQ(Fired(), "11.Complete");
  RunFor(0.4f);
  // Green is 0 in the red page and 255 in white, so it measures the fade by itself: about 128 is
  // half way.
  EXPECT_NEAR(middle().g, 128, 40);
  EXPECT_EQ(CurrentSceneId(), 1);
  RunUntil([&] { return CurrentSceneId() == 2; }, 0.5f);
  // The page is exchanged at the moment the screen is fully white, so the change itself is not
  // seen.
  EXPECT_THAT(middle(), IsColor(Color::White));
  RunFor(0.6f);
  EXPECT_THAT(middle(), IsColor(Color(0, 0, 1)));
  EXPECT_THAT(LogText(), HasSubstr("InterTrigger"));
}

TEST_F(NavigationTest, KeepsTheStateTheHostAndTheDisplayInStep) {
  std::vector<std::string> told;
  host->onOpenScene = {this, [&](const std::string& id, int page, int count) {
                         told.push_back(fmt::format("{} {}/{}", id, page, count));
                       }};
  Open(R"(
  - {id: 1, type: mainmenu}
  - {id: 10}
  - {id: 11, name: Pond}
  - {id: 12}
  - id: 2
    type: hud
    nodes: [{id: 20, components: {test_previous: {}}}, {id: 21, components: {test_next: {}}}]
    actions: [{id: 22, type: SceneAction, scene: 11, watch: [Start]}])");
  Camera& hudCamera = *Find<Scene>(2).sceneCamera->renderCamera;
  EXPECT_FALSE(hudCamera.IsEnabled());

  struct Turn {
    std::function<void()> ask;
    int sceneId;
    bool previous, next;
  };
  // The pages are scenes 10, 11 and 12 with indexes 0 to 2. Going back from the first page or on
  // from the last does nothing. Of two switches asked for in one go, the first wins:
  // SwitchToPage(2) followed by SwitchToPage(1) ends on scene 12.
  const Turn turns[] = {
      {[&] { player->NextPage(); }, 10, false, true},
      {[&] { player->PreviousPage(); }, 10, false, true},
      {[&] { player->SwitchToPage(2), player->SwitchToPage(1); }, 12, true, false},
      {[&] { player->NextPage(), player->SwitchToPage(2); }, 12, true, false},
      {[&] { player->SwitchToPage(0); }, 10, false, true},
      {[&] { player->SwitchToPage("Pond"); }, 11, true, true},
  };
  for (const Turn& turn : turns) {
    turn.ask();
    Settle();
    EXPECT_EQ(std::tuple(CurrentSceneId(), Find(20).visible, Find(21).visible),
              std::tuple(turn.sceneId, turn.previous, turn.next));
  }
  EXPECT_TRUE(hudCamera.IsEnabled());
  EXPECT_EQ(Fired(), "22.Start");
  // The main menu is reported with index -1, outside the count of 3. Requests that lead nowhere
  // are not reported, so six turns add only four entries.
  EXPECT_THAT(told, ElementsAre("7 -1/3", "7 0/3", "7 2/3", "7 0/3", "7 1/3"));
  // The order is that of the first visit. Scene 10 is opened twice but listed once.
  EXPECT_THAT(ItemsOf<int>(player->state["read-pages"]), ElementsAre(10, 12, 11));
  EXPECT_EQ(player->state["current-page-index"], Value(1));

  player->UnloadScene();
  Settle();
  EXPECT_FALSE(player->CurrentScene || hudCamera.IsEnabled() ||
               Find<Scene>(11).Object().IsActive());
}

TEST_F(NavigationTest, WaitsForThePanelsToClose) {
  // Hiding starts a two-second tween under TweenTag and does nothing else, so the delay the player
  // shows comes from waiting for that tween.
  struct SlowPanel : HUDPanel {
    void Hide() override { TweenUI::Value(2)->Tags(TweenTag)->Start(); }
  };
  Open("[{id: 1}, {id: 2}, {id: 3, type: hud, nodes: [{id: 30}]}]");
  auto panel = std::make_unique<SlowPanel>();
  panel->node = Find(30);
  Find(30).Object().AddComponent(std::move(panel));

  player->NextPage();
  RunFor(2.4f);
  // The panel's two seconds are over, but the fade follows them and the page changes only at its
  // white moment, so scene 1 is still current.
  EXPECT_EQ(CurrentSceneId(), 1);
  RunFor(0.4f);
  EXPECT_EQ(CurrentSceneId(), 2);
}

constexpr std::string_view TwoLanguages = R"(
locales: [en, de]
scenes:
  - id: 1
    actions:
      - {id: 10, type: ChangeLanguage, locale: de, on: {Complete: 11}}
      - {id: 11, type: ChangeScene, scene: 2}
      - {id: 12, type: Scenario, objects: [1, 2, 3, 5]}
  - {id: 2}
  - {id: 3, locales: [de]}
  - {id: 4}
  - {id: 5, locales: [en]})";

TEST_F(NavigationTest, ReopensThePageInANewLanguageWithThatLanguagesPages) {
  player->locale = "en";
  Open(TwoLanguages);
  // This reference does not keep the project alive. It turns empty when the old book is let go,
  // which is checked below.
  Ref<Project> before = player->project;
  // The scenario leaves out scene 4. Scene 5 is only for English and scene 3 only for German, so
  // after the switch the pages are 1, 2 and 3.
  Invoke(12);
  // The Complete of this action leads on to scene 2, so the chain has to go on in the newly opened
  // book.
  Invoke(10);
  Settle();
  EXPECT_FALSE(before);
  EXPECT_EQ(player->locale, "de");
  EXPECT_EQ(CurrentSceneId(), 2);
  EXPECT_THAT(ItemsOf<int>(player->state["pages"]), ElementsAre(1, 2, 3));
  EXPECT_THAT(ItemsOf<int>(player->state["read-pages"]), ElementsAre(1, 2));
  RunFor(0.6f);
  EXPECT_FALSE(FindObject("ScreenFade"));
}

TEST_F(NavigationTest, LeavesABookThatCannotBeReopened) {
  Open(TwoLanguages);
  int left = 0;
  host->onSwitchBackToStore.Add(this, [&] { ++left; });
  // Without the book's data the reopening fails. The player then has to tell the host once and
  // still clear away the white screen.
  remove(Folder() / "out.data");
  Invoke(10);
  Settle();
  RunFor(0.6f);
  EXPECT_EQ(left, 1);
  EXPECT_FALSE(FindObject("ScreenFade"));
}

// Each test runs for a plain popup, a full-screen one and one without a camera, by putting the
// parameter in place of VARIANT. The constructor has already opened the popup when a test body
// begins.
class PopupTest : public BookTest, public testing::WithParamInterface<std::string> {
 protected:
  PopupTest() {
    Open(ReplaceAll(R"(
    - id: 1
      nodes: [{id: 10, box: [4, 4], position: [-10, 0]}]
      actions:
        - {id: 11, type: Popup, scene: 3, watch: [Complete, Stop, Close]}
        - {id: 12, type: Timer, time: 3, watch: [Complete]}
        - {id: 13, type: TapTween, objects: [10], autostart: true, watch: [MouseDown]}
        - {id: 14, type: ReceiverMessage, method: ping, autostart: true, watch: [Complete]}
    - {id: 2}
    - id: 3
      type: popup
      popup: custom
      VARIANT
      actions:
        - {id: 31, type: PopupComplete}
        - {id: 32, type: CustomComplete, watch: [Complete]}
    - id: 4
      type: hud_popup
    - id: 5
      type: hud
      actions: [{id: 50, type: ReceiverMessage, method: ping, autostart: true, watch: [Complete]}])",
                    "VARIANT", GetParam()));
    Invoke(11);
    Settle();
  }

  bool IsShown(int sceneId) const { return Find<Scene>(sceneId).Object().IsActive(); }
  float Decibels(const char* parameter) const { return *player->audioMixer->Parameter(parameter); }
};
INSTANTIATE_TEST_SUITE_P(, PopupTest, testing::Values("", "fullscreen: true", "camera: false"));

TEST_P(PopupTest, HoldsThePageStillUntilItIsClosed) {
  ASSERT_EQ(player->CurrentPopup, &Find<Scene>(3));
  // The display for popups comes up with the popup, except over a full-screen one.
  EXPECT_EQ(IsShown(4), !Find<Scene>(3).fullscreen);
  Invoke(12);
  TapNode(10);
  // Longer than the timer's three seconds, so a page that was not paused would report 12.Complete
  // here. The tap and the message do not reach the page either; just the display's own receiver
  // answers.
  RunFor(4);
  EXPECT_TRUE(player->CallMethod("ping"));
  EXPECT_EQ(Fired(), "50.Complete");
  EXPECT_EQ(Decibels("sceneVolume"), -40);

  Invoke(31, "Close");
  Settle();
  // Closing without a win gives Stop and Close, while a win gives Complete and Close.
  EXPECT_EQ(Fired(), "11.Stop 11.Close");
  EXPECT_FALSE(IsShown(3) || IsShown(4));
  // Enough for all three seconds of the timer, even if none of them ran while the popup was open.
  RunFor(3.1f);
  TapNode(10);
  player->CallMethod("ping");
  EXPECT_EQ(Fired(), "12.Complete 13.MouseDown 14.Complete");
  EXPECT_EQ(std::pair(Decibels("sceneVolume"), Decibels("popupVolume")), std::pair(0.f, -40.f));
}

TEST_P(PopupTest, AWinClosesItUnlessTheBookWantsToBeTold) {
  // While this action is listening, a win is reported to it and the popup stays open. Stopping it
  // below brings back the usual closing.
  Invoke(32);
  Find<Scene>(3).popup->PopupComplete();
  player->ResetScene();
  Settle();
  EXPECT_EQ(Fired(), "32.Complete");
  EXPECT_TRUE(player->CurrentPopup);
  EXPECT_EQ(CurrentSceneId(), 1);

  Invoke(32, "Stop");
  Find<Scene>(3).popup->PopupComplete();
  Settle();
  EXPECT_EQ(Fired(), "11.Complete 11.Close");
}

TEST_P(PopupTest, LeavingThePageOrTheBookClosesIt) {
  player->NextPage();
  Settle();
  EXPECT_EQ(CurrentSceneId(), 2);
  // The pause must be lifted as well, or the page would still be frozen when the reader comes back
  // to it.
  EXPECT_FALSE(player->CurrentPopup || IsShown(3) || Find<Scene>(1).IsPaused());

  player->PreviousPage();
  Settle();
  Invoke(11);
  Settle();
  Close();
  // The Popup action watches Complete, Stop and Close, but neither leaving the page nor closing
  // the book fires one of them.
  EXPECT_EQ(Fired(), "");
}

// Stands where the 3D book and the peeling sheet stand, and notes what they are asked.
class PaperRecorder : public Component, public IFlipBook, public IScreenFlip {
 public:
  // Static, so that a test can read the notes without holding the component. Each test takes them
  // out with std::exchange, which leaves the list empty for the next.
  static inline std::vector<std::string> asked;
  CameraView view = CameraView::Top;

 private:
  // The note is made before the callback runs, since the callback may go on to ask for something
  // else and the order would be lost.
  static void Note(std::string what, Callback<> onComplete) {
    asked.push_back(std::move(what));
    onComplete();
  }

  void SetPlayer(Player&) override {}
  SceneObject& BookObject() override { return Object(); }
  bool IsProcessing() const override { return false; }
  void UpdatePages() override {}
  Spread DefaultPages() const override { return {Material::Create(), Material::Create()}; }
  // Starts out true and is cleared by ShowPages alone; OpenBook leaves it as it is.
  bool IsClosed() const override { return _closed; }
  void ShowPages(Spread) override { _closed = false; }
  void OpenBook(int page, Spread, Callback<> done) override {
    Note(fmt::format("open {}", page), done);
  }
  // The last word of the note tells whether the left page being turned away still had its picture.
  void FlipPage(int page, FlipSide side, Spread from, Spread, Callback<> done) override {
    Note(fmt::format("{} {} {}", EnumName(side), page, bool(from.left->MainTexture())), done);
  }
  void SetCameraView(CameraView value) override { view = value; }
  void SetCameraTarget(Vec3, Quat) override {}
  void CountCameraMove(bool) override {}
  void SetCameraBackground(Color) override {}
  void SetAccelerometerEnabled(bool) override {}
  void HoldCamera(bool) override {}
  void SetRaycasterScene(Ref<Scene>) override {}

  void PrepareForward(Callback<> done) override { done(); }
  void PrepareBackward(Ref<Camera>, Callback<> done) override { done(); }
  void FlipForward(Callback<> done, bool sound) override { Note(sound ? "peel" : "hush", done); }
  void FlipBackward(Callback<> done, bool) override { Note("unpeel", done); }
  void PostFlip() override {}

  bool _closed = true;

  ENGINE_COMPONENT(PaperRecorder, Component);
};

TEST_F(NavigationTest, PeelsTheScreenEitherWayForPagesThatAskForIt) {
  // The scene's own sheet is put out of the way, so that the recorder is the one that gets asked.
  FindObject("ScreenFlip")->SetActive(false);
  SceneObject::Create("Paper")->AddComponent<PaperRecorder>();
  Open("[{id: 1, transition: screen_flip}, {id: 2, transition: screen_flip}, {id: 3}]");
  for (int page : {1, 2, 0}) {
    player->SwitchToPage(page);
    Settle();
  }
  // The last switch, from page 2 to page 0, is the one that goes backward, hence the closing
  // "unpeel".
  EXPECT_THAT(std::exchange(PaperRecorder::asked, {}), ElementsAre("hush", "peel", "unpeel"));
}

TEST_F(NavigationTest, TurnsThePagesOfA3DBookAndStandsItsObjectsUp) {
  player->flipBookPrefab = SceneObject::Create("Book");
  player->flipBookPrefab->AddComponent<PaperRecorder>();
  AddPicture("left", Color::White);
  Open(R"(
  type: 3d
  scenes:
    - {id: 1, type: read_page, left_page: {default: left}}
    - {id: 2, type: scene3d, nodes: [{id: 20, box: [1, 1]}, {id: 21, box: [1, 1]}]}
    - {id: 3, type: mainmenu, locales: [none]})");

  player->NextPage();
  RunUntil([&] { return CurrentSceneId() == 2; });
  // Caught as soon as the page changes, when the objects still lie flat at -90 degrees. After the
  // settling and 0.2 seconds they stand at 0.
  EXPECT_EQ(Find(21).LocalRotation().x, -90);
  EXPECT_EQ(player->flipBook.As<PaperRecorder>()->view, IFlipBook::CameraView::Front);
  Settle();
  RunFor(0.2f);
  EXPECT_EQ(Find(21).LocalRotation().x, 0);
  EXPECT_EQ(Find(21).meshComponent->color.a, 255);
  // Once its page has been left, the left picture is no longer held.
  EXPECT_FALSE(Find<Scene>(1).LeftPage()->MainTexture());

  // Scene 3 belongs to no language in use and so is not among the pages, but it can be opened
  // directly. As a main menu it puts the book away without a turn, so it adds no note.
  for (int sceneId : {1, 3}) {
    player->SwitchToScene(Find<Scene>(sceneId));
    Settle();
  }
  EXPECT_FALSE(player->flipBook->BookObject().IsActive());
  EXPECT_THAT(std::exchange(PaperRecorder::asked, {}),
              ElementsAre("open 0", "right2left 1 true", "left2right 0 false"));
}

}  // namespace
}  // namespace BookPlayer
