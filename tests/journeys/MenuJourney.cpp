/*
 * Tests the ring of platforms: how it turns, coasts and snaps, how a tapped game is downloaded and
 * opened, and what the ring shows when the server is dead, stalls or cuts a transfer. Badges,
 * island widths and the centred platform tell its state. For stalled transfers a plain test server
 * takes the place of the service: Serve sets its replies, QueueTwo starts two downloads on it, and
 * Release lets the held ones go on. Starting the app again within a test keeps its data folder, on
 * which the tests with several runs rely.
 */
#include <set>

#include "server/TestServer.h"
#include "support/EngineTest.h"
#include "support/ThroughTheMenu.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class MenuJourney : public ThroughTheMenu {
 protected:
  // A host of plain files with no backend, which sends the packs as told after their first byte.
  void Serve(TestServer& server, TestServer::Reply trouble = {}) {
    server.On("/generate_204", {.status = 204});
    // Each reply starts as a copy of `trouble`, so it holds or cuts as told, and its body is then
    // the file asked for. Without its leading slash "/content/a.pack" is joined to the build
    // folder; with it the path would be absolute and replace that folder.
    server.Handle("/content/*", [trouble](const TestServer::Request& request) {
      TestServer::Reply reply = trouble;
      reply.body = ReadTextFile(BuildFolder() / request.path.substr(1));
      return reply;
    });
  }

  // Needs a server that holds its transfers, or the first download could end before the second is
  // queued. The second island shows 5% while it waits.
  void QueueTwo() {
    Play({"tap Platform.Animals", "until visible " + Badge("Animals", "Progress"), "wait 0.6"});
    TurnTo("Sizes");
    Play({"tap Platform.Sizes", "until visible " + Badge("Sizes", "Progress")});
    EXPECT_EQ(Seen(Badge("Sizes", "Progress/Percent"))["text"].AsText(), "5%");
  }

  // The width on the screen, by which the tests tell how near the island is.
  float IslandWidth(const std::string& platform) {
    return RectOf("Platform." + platform + "/Island").width;
  }
};

TEST_F(MenuJourney, TurnsToTheShippedGameThenFollowsCoastsAndSnaps) {
  Launch({"--size", "1024x768"});
  Do("until scene Menu");
  std::set<std::string> passed;
  // Looks 25 times, 0.083 seconds apart, so for about two seconds. The set keeps an island once
  // however often it is seen.
  for (int frame = 0; frame < 125; frame += 5) {
    Json look = Do("look");
    for (const Json& object : look["objects"].Items()) {
      if (object["path"].AsText().ends_with("/Island")) passed.insert(object["path"].AsText());
    }
    Do("wait 0.083");
  }
  EXPECT_EQ(passed.size(), 13);
  EXPECT_EQ(CentredPlatform(), "Puzzles");
  EXPECT_THAT(TakeOutputs("sounds"), testing::IsSupersetOf({"tune", "menu-hello"}));
  Play({"tap Accept", "until gone Accept", "wait 0.5"});

  // The finger moves 140 in all and stays down; the badge has to rest about 110 to the right of
  // the middle of a screen 1024 wide. Letting go then has to bring Puzzles back to the centre.
  Play({"touch 0 down 400,300", "touch 0 move 420,300", "touch 0 move 540,300", "wait 2"});
  EXPECT_NEAR(RectOf(Badge("Puzzles", "Play")).Center().x, 512 + 110, 15);
  Play({"touch 0 up 540,300", "wait 1"});
  EXPECT_EQ(CentredPlatform(), "Puzzles");

  // The fling coasts three platforms on, whichever games the packs place there. The tap falls on
  // the second, whose pack is there by then, while the ring coasts past it.
  const std::vector<std::string> ring = RingPlatforms();
  // Counts backwards round the ring from Puzzles. The size is added first so that the unsigned
  // difference cannot fall below zero: with 18 platforms and Puzzles at 1, three steps back give
  // (1 + 18 - 3) % 18 = 16.
  auto back = [&](size_t steps) {
    size_t from = std::ranges::find(ring, "Puzzles") - ring.begin();
    return ring[(from + ring.size() - steps) % ring.size()];
  };
  Download(back(2));
  // The fling counts its steps from Puzzles, so the ring has to stand there again after the
  // download.
  TurnTo("Puzzles");
  Play({"drag 900,300 500,300 0.15", "wait 0.1", "tap Platform." + back(2), "wait 3"});
  // The tap on a passing island must neither open its game nor stop the ring before its third
  // platform.
  EXPECT_EQ(SceneName(), "Menu");
  EXPECT_EQ(CentredPlatform(), back(3));
}

TEST_F(MenuJourney, DownloadsAGameOpensItAndComesHomeToItsIsland) {
  StartAtMenu({"--size", "1560x720"});
  EXPECT_TRUE(Sees(Badge("Sizes", "Download")));
  Download("Sizes");
  float farWidth = IslandWidth("Sizes");
  // Short enough to catch the ring before the scene changes, with the island already grown by more
  // than a fifth.
  Play({"tap Platform.Sizes", "wait 0.9"});
  EXPECT_GT(IslandWidth("Sizes"), farWidth * 1.2f);

  Play({"until scene SizesMenu", "until gone LoadingScreen", "tap Home", "until scene Menu"});
  Do("wait 0.1");
  // Home starts close to the island and draws back: one that is 300 wide at rest is 500 wide here,
  // and 300 again once the menu has settled.
  EXPECT_NEAR(IslandWidth("Sizes"), farWidth * 5 / 3, 5);
  AwaitMenu();
  EXPECT_EQ(CentredPlatform(), "Sizes");
  EXPECT_NEAR(IslandWidth("Sizes"), farWidth, 3);

  StartAtMenu({"--server", TestServer::DeadAddress()});
  EXPECT_THAT(ReadTextFile(DataFolder() / "files/prefs-user-prefs-sync.txt"),
              testing::AllOf(HasSubstr("outdoor_tapon_game"), HasSubstr("finish_download")));
  // There is no server in this run, so the game has to open from the pack that the first run left
  // on the device.
  Open("Sizes", "SizesMenu");
}

// The ring is still turning to the platform that was tapped when its small pack is in: the next
// tap opens the game all the same.
TEST_F(MenuJourney, ATapAsSoonAsTheDownloadEndsOpensTheGame) {
  StartAtMenu();
  TurnTo("Animals");
  Play({"tap Platform.Animals", "until visible " + Badge("Animals", "Play"), "tap Platform.Animals",
        "until scene AnimalsMenu"});
}

// A game marked downloaded whose pack is not all on the device, gone or with a newer version in
// the catalog, is fetched as it opens: offline, its tap shows why it cannot open.
TEST_F(MenuJourney, OfflineADownloadedGameWhosePackHasGoneExplainsWhyNot) {
  StartAtMenu();
  Download("Sizes");
  Quit();
  for (const auto& entry : std::filesystem::directory_iterator(DataFolder() / "packs")) {
    if (entry.path().filename().string().starts_with("sizes-")) remove(entry.path());
  }

  StartAtMenu({"--server", TestServer::DeadAddress()});
  TurnTo("Sizes");
  Play({"tap Platform.Sizes", "until visible ConnectionAlert", "wait 0.5", "tap Ok",
        "until gone Ok"});
  EXPECT_EQ(SceneName(), "Menu");
  EXPECT_THAT(TakeOutputs("errors"), testing::IsEmpty());
}

TEST_F(MenuJourney, WithoutAServerALocalGamePlaysAndAMissingOneExplainsWhyNot) {
  StartAtMenu({"--server", TestServer::DeadAddress()});
  Open("Puzzles", "PuzzlesMenu");
  // Taken and dropped, so that the check after GoHome is about the sounds of the way back.
  TakeOutputs("sounds");
  GoHome();
  // Welcomed back, not greeted as at the start.
  EXPECT_THAT(TakeOutputs("sounds"),
              testing::AllOf(Contains(testing::AnyOf("menu-again", "menu-more")),
                             testing::Not(Contains("menu-hello"))));
  Play({"tap Platform.Sizes", "until visible Ok", "wait 0.5", "tap Ok", "until gone Ok"});
  EXPECT_TRUE(Sees(Badge("Sizes", "Download")));

  Play({"wait 0.5", "tap Settings", "wait 1"});
  EXPECT_THAT(TakeOutputs("sounds"), Contains("parents_en"));
}

TEST_F(MenuJourney, ADownloadThatWasKilledIsOfferedAgain) {
  TestServer server;
  // The replies stop after their first byte, which keeps both downloads unfinished until the kill.
  Serve(server, {.holdAfter = 1});
  StartAtMenu({"--server", server.Address(), "--size", "1560x720"});
  QueueTwo();
  Kill();

  // Lets the held replies go, then serves the same paths without trouble, so that the next run can
  // fetch whole packs.
  server.Release();
  Serve(server);
  StartAtMenu({"--server", server.Address()});
  TurnTo("Animals");
  EXPECT_TRUE(Sees(Badge("Animals", "Download")));
  Open("Animals", "AnimalsMenu");
}

TEST_F(MenuJourney, ACutTransferResetsBothIslands) {
  TestServer server;
  // The cut waits for Release, so both games are queued before the first transfer breaks.
  Serve(server, {.cutAfter = 1, .hold = true});
  StartAtMenu({"--server", server.Address(), "--size", "1560x720"});
  QueueTwo();
  server.Release();
  Do("until visible Ok");
  EXPECT_TRUE(Sees(Badge("Animals", "Download")));
  // Sizes was still waiting its turn, and has to be on offer again as well.
  EXPECT_TRUE(Sees(Badge("Sizes", "Download")));
}

TEST_F(MenuJourney, LaterRunsOpenOnEachNewGameInTurnUntilItIsEntered) {
  std::vector<std::string> opened;
  for (int run = 0; run < 6; ++run) {
    StartAtMenu();
    opened.push_back(CentredPlatform());
    if (run == 1) EXPECT_TRUE(Sees("Platform.Lullaby/Island/Stage/Glitter"));
    if (run == 4) Open("Dinosaurs", "DinosaursShelf");
  }
  // Lullaby opens the second run and, never entered, comes round again in the sixth. Dinosaurs is
  // entered in the fifth run, after which its glitter has to be gone.
  EXPECT_THAT(opened, ElementsAre("Puzzles", "Lullaby", "Dressing", "Dinosaurs", "ColoringByCode",
                                  "Lullaby"));
  TurnTo("Dinosaurs");
  EXPECT_FALSE(Sees("Platform.Dinosaurs/Island/Stage/Glitter"));
}

TEST_F(MenuJourney, ATileOpensItsSceneOnceItsPackIsThere) {
  Launch({"--scene", "ToyMenu"});
  // The first tap on the tile just fetches its pack; the second, once the badge says Play, opens
  // the scene.
  Play({"until gone LoadingScreen", "until visible Tile.Robot/Badge/Download", "tap Tile.Robot",
        "until visible Tile.Robot/Badge/Play", "tap Tile.Robot", "until scene ToyRoom"});
}

}  // namespace
