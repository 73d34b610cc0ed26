/*
 * Loads books written as YAML into a real player and checks the error or the state that comes out:
 * the scene opened, the list of pages, the saved settings and the nodes. TryLoad returns an error
 * or nothing, while Open is used for books that are expected to load. A loaded book blocks the
 * next load, so a test that loads several calls Close between them.
 */
#include "bookplayer/BookTest.h"
#include "bookplayer/components/drawing/MeshComponent.h"
#include "shell/services/Placements.h"
#include "ui/tween/TweenUI.h"

namespace BookPlayer {
namespace {

using PlayerTest = BookTest;
using enum RedactorPlayerError;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(PlayerTest, RefusesBadBooksAndThenOpensAGoodOne) {
  EXPECT_EQ(TryLoad(), FailedToLoad);
  Bytes whole = formats::BOR::Encode(BookYaml::Parse("[{id: 1}]"));
  // Half of a valid encoding stands for a file that was cut short. It must end in an error just as
  // a missing file does.
  ReplaceFile(Folder() / "out.data", ByteView(whole).first(whole.size() / 2));
  EXPECT_EQ(TryLoad(), FailedToLoad);

  // Version 3 is refused while version 2 opens below. In the last book no scene counts as a page:
  // a hud and a popup do not, nor does one typed Scene2D, although a scene without a type shows
  // that very word in its object's name.
  const std::pair<const char*, RedactorPlayerError> cases[] = {
      {"{converter_version: 3, scenes: [{id: 1}]}", UnsupportedVersion},
      {"{uuid: no-scenes}", InvalidProject},
      {"[{id: 1, type: hud}, {id: 2, type: Scene2D}, {id: 3, type: popup}]", InvalidProject},
  };
  for (auto [book, error] : cases) {
    Write(book);
    EXPECT_EQ(TryLoad(), error) << book;
    EXPECT_FALSE(player->project || player->busy) << book;
  }

  // The bare 7 among the scenes and the bare word among the nodes are passed over without failing
  // the load. The book's own id 5 does not become findable as a behaviour.
  Open("{converter_version: 2, id: 5, scenes: [7, {id: 1, name: Forest, nodes: [text]}]}");
  EXPECT_EQ(player->CurrentScene->Object().Name(), "Forest (Scene2D)");
  EXPECT_FALSE(player->project->Find<BaseBehaviour>(5));
  // A second load is refused while a book is open, and the open book stays loaded.
  EXPECT_EQ(TryLoad(), FailedToLoad);
  EXPECT_TRUE(player->Loaded());
}

TEST_F(PlayerTest, UnloadsAfterTheSwitchUnderWayAndLeavesNothingRunning) {
  Open(R"(
  - {id: 1, actions: [{id: 10, type: ResetScene}]}
  - {id: 2, actions: [{type: ChangeScene, scene: 1, autostart: true}]}
  - {id: 3, type: hud, actions: [{id: 30, type: Timer, time: 9, autostart: true}]})");
  bool switched = false;
  // The reset and the close both arrive before this switch is over. Its callback must still be
  // called, since a caller may be waiting for it.
  player->SwitchToPage(1, {this, [&] { switched = true; }});
  Invoke(10);
  Close();
  EXPECT_TRUE(switched);
  EXPECT_FALSE(player->Loaded() || player->state || player->CurrentScene);

  // Two seconds let leftovers show themselves. The hud's timer of 9 seconds could not have run out
  // by then, so nothing here is quiet merely because its time was up.
  RunFor(2);
  EXPECT_TRUE(TweenUI::GetTweens().empty());
  EXPECT_EQ(player->Object().ChildCount(), 0);
  EXPECT_EQ(TryLoad(), std::nullopt);
  EXPECT_EQ(CurrentSceneId(), 1);
}

TEST_F(PlayerTest, GoesOnFromAReadingState) {
  Write("{uuid: u, scenes: [{id: 9, type: mainmenu}, {id: 1}, {id: 2, name: Pond}, {id: 3}]}");
  auto state = [](Hashtable entries) { return entries.AddValue("uuid", "u"); };
  struct Case {
    Hashtable state;
    int sceneId;
    size_t pages;
  };
  // The menu, scene 9, is not counted among the three pages, and indexes start at zero, so 2.0
  // means scene 3. Index 3 is past the end and falls back to the menu. With pages 1 and 3 kept,
  // index 1 is scene 3. A list of unknown pages, 77, is dropped and the full list used. A state
  // with another uuid counts for nothing.
  const Case cases[] = {
      {nullptr, 9, 3},
      {state({{"current-page-index", 2.0}}), 3, 3},
      {state({{"current-page-index", 3}}), 9, 3},
      {state({{"current-page-index", 1}, {"pages", std::vector{1, 3}}}), 3, 2},
      {state({{"current-page-index", 0}, {"pages", ArrayList{77}}}), 9, 3},
      {state({{"current-page-name", "Pond"}, {"pages", std::vector{2, 3}}}), 2, 2},
      {{{"uuid", "another"}, {"current-page-index", 1}}, 9, 3},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.state.ToStringFor());
    ASSERT_EQ(TryLoad(each.state), std::nullopt);
    EXPECT_EQ(CurrentSceneId(), each.sceneId);
    EXPECT_EQ(player->project->pages.size(), each.pages);
    Close();
  }
}

TEST_F(PlayerTest, ChoosesPagesByLocaleReadingModeAndRating) {
  player->locale = "de";
  Open(R"(
  locales: [en, de]
  scenes:
    - {id: 1, filter: read_myself}
    - {id: 2, filter: READ_TO_ME}
    - {id: 3, filter: READ_MYSELF}
    - {id: 4, filter: RATE_BEFORE}
    - {id: 5, filter: RATE_AFTER}
    - {id: 6, locales: [en]}
    - {id: 7, locales: [de]}
    - {id: 8, type: hud}
    - {id: 9, type: hud, locales: [en]})");
  auto pages = [&] { return ItemsOf<int>(player->state["pages"]); };
  // Scene 1 stays in both modes because its lower case filter is not recognised. Scenes 3 and 5
  // wait for the other mode and for a rating, and 6 belongs to another locale.
  EXPECT_THAT(pages(), ElementsAre(1, 2, 4, 7));
  EXPECT_EQ(player->project->hudScene->id, 8);

  player->readMyself = true;
  host->isRated = {this, [](bool& rated) { rated = true; }};
  // The filters are applied again to the open book without a reload: 2 gives way to 3, and 4 to 5.
  player->project->UpdatePages();
  EXPECT_THAT(pages(), ElementsAre(1, 3, 5, 7));

  Close();
  player->locale = "fr";
  // The book offers en and de, so the unknown fr is replaced by "default".
  TryLoad();
  EXPECT_EQ(player->locale, "default");
}

TEST_F(PlayerTest, AnAugmentedBookOpensNoPage) {
  Open("{augmented: true, scenes: [{id: 1}]}");
  EXPECT_TRUE(player->Loaded());
  EXPECT_FALSE(player->CurrentScene);
}

TEST_F(PlayerTest, KeepsAUuidWithASeparatorOutOfFileNames) {
  // The second uuid would climb out of the folder if it became part of a file name, so the shared
  // store is used for it.
  for (auto [uuid, store] : {std::pair("abc", "app-abc"), std::pair("x/../../y", "book-player")}) {
    // A load opens the store of the book before it.
    Open(fmt::format("{{uuid: {}, scenes: [{{id: 1}}]}}", uuid));
    Close();
    TryLoad();
    EXPECT_EQ(player->settings, Prefs::Load(store));
    Close();
  }
}

TEST_F(PlayerTest, AnnouncesTheFirstSceneThatIsNoMenuAndItsOwnEnd) {
  std::vector<std::string> told;
  Signals::Get<ActivityPlacementSignal>().AddListener(this,
                                                      [&](auto text) { told.push_back(text); });
  Signals::Get<ActivityExitPlacementSignal>().AddListener(this, [&] { told.push_back("exit"); });
  Open("[{id: 1, type: mainmenu}, {id: 2, name: Farm}, {id: 3}]");
  // Two turns lead from the menu to Farm and on to scene 3. Just the first of them is announced;
  // the exit follows when the player's object is destroyed.
  for (int turn = 0; turn < 2; ++turn) {
    player->NextPage();
    Settle();
  }
  player->Object().DestroyNow();
  EXPECT_THAT(told, ElementsAre("level: Farm ", "exit"));
}

TEST_F(PlayerTest, BuildsNodesAroundAnUnknownComponentAndShowsThemByTheirAncestors) {
  // With late building, node 20 of the second scene cannot be found before that scene opens.
  // Without it, both scenes are built at once and compete for id 10, and the first must keep it:
  // the name stays "Node" and does not become "Second".
  for (bool late : {true, false}) {
    player->postInitializeScenes = late;
    Open(R"(
    - id: 1
      nodes:
        - id: 10
          box: [1, 1]
          components: {hologram: {}}
          nodes: [{id: 11, box: [1, 1], position: [2, 3]}, {id: 12, box: [1, 1], visible: false}]
    - {id: 2, nodes: [{id: 20}, {id: 10, name: Second}]})");
    EXPECT_THAT(LogText(), HasSubstr("Unknown component: hologram"));
    EXPECT_EQ(Find(10).Object().Name(), "Node");
    EXPECT_EQ(!player->project->Find<Node>(20), late);

    auto shown = [&](int id) { return Find(id).meshComponent->VisibleInHierarchy(); };
    Find(10).SetVisible(false);
    EXPECT_FALSE(shown(11));
    Find(10).SetVisible(true);
    Find(12).SetVisible(true);
    EXPECT_TRUE(shown(11));
    EXPECT_FALSE(shown(12)) << "It has no opacity yet";

    Find(10).SetOpacity(0.5f);
    Find(11).SetOpacity(0.5f);
    // Opacity multiplies down the tree: 255 * 0.5 * 0.5 = 63.75, cut to 63.
    EXPECT_EQ(Find(11).meshComponent->color.a, 63);
    Find(11).Object().SetLocalPosition({});
    // The reset has to bring back the opacity of parent and child as well as the position given in
    // the book.
    player->ResetScene();
    Settle();
    EXPECT_EQ(Find(11).meshComponent->color.a, 255);
    EXPECT_EQ(Find(11).Object().LocalPosition(), Vec3(2, 3, 0));
    Close();
  }
}

}  // namespace
}  // namespace BookPlayer
