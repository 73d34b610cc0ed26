#include <atomic>
#include <filesystem>

#include "analytics/StoredRows.h"
#include "engine/base/io/Files.h"
#include "journeys/FrontedService.h"
#include "support/EngineTest.h"
#include "support/ThroughTheMenu.h"

namespace {

class ShelvesJourney : public ThroughTheMenu {
 protected:
  void OpenTales() {
    StartAtMenu({"--size", "1024x768"});
    Open("Tales", "TalesShelf");
    Play({"until gone LoadingScreen", "wait 1"});
  }

  std::string Tile(int index, const std::string& part = {}) {
    std::string tile = fmt::format("Books/BookTile(Clone)#{}", index);
    return part.empty() ? tile : tile + "/" + part;
  }

  int CountTiles() {
    int tiles = 0;
    Json look = Do("look");
    for (const Json& object : look["objects"].Items()) {
      if (object["path"].AsText().ends_with("/Books/BookTile(Clone)")) ++tiles;
    }
    return tiles;
  }
};

TEST_F(ShelvesJourney, FetchesATaleOpensItAndComesBackToTheShelf) {
  OpenTales();
  // The shipped tale is ready; the other ones are to be fetched.
  ASSERT_TRUE(Sees("BookTile(Clone)"));
  Json look = Do("look");
  int tiles = 0, toFetch = 0;
  for (const Json& object : look["objects"].Items()) {
    std::string path = object["path"].AsText();
    if (path.ends_with("/Books/BookTile(Clone)")) ++tiles;
    if (path.ends_with("/Badge/Download")) ++toFetch;
  }
  // Eight in the child's language in two rows of four, then the two in German on a shelf of their
  // own; only the first tale comes with the app.
  EXPECT_EQ(tiles, 10);
  EXPECT_EQ(toFetch, 9);
  Json sign;
  for (const Json& object : look["objects"].Items()) {
    if (object["path"].AsText().ends_with("ShelfTopWithLabel(Clone)/Sign/Label")) sign = object;
  }
  EXPECT_EQ(sign["text"].AsText(), "German");
  EXPECT_GT(RectOf("Owl(Clone)").y, RectOf("ShelfTopWithLabel(Clone)/Sign").y);

  // A tap on one fetches the whole bookcase, one book after another.
  Play({"tap Download", "until gone Download", "until gone Badge/Progress", "wait 0.5"});
  for (const char* book :
       {"102-en", "120-en", "107-en", "108-en", "109-en", "110-en", "113-en", "111-de", "112-de"}) {
    EXPECT_TRUE(std::filesystem::exists(DataFolder() / "files" / book)) << book;
    EXPECT_FALSE(std::filesystem::exists(DataFolder() / "files" / (std::string(book) + ".zip")));
  }

  // Two quick taps open the book once.
  Rect second = RectOf("Content/Books");
  std::string tap = fmt::format("tap {:.0f},{:.0f}", second.x + 160 + 30 + 80, second.y + 95);
  Play({tap, tap, "until scene Plova_Player", "until visible Title", "wait 1"});
  Play({"back", "until scene TalesShelf", "until gone LoadingScreen", "wait 1"});
  EXPECT_TRUE(Sees("BookTile(Clone)"));
  // And the scene stack is back where it was: the back key now leaves the shelf for the menu.
  Play({"back", "until scene Menu", "wait 1"});
  // The book counts towards asking for a rating, and the two visits of its shelf do not.
  Quit();
  EXPECT_EQ(StoredTable(DataFolder(), "user-prefs-rates").Get("mini_game_enter_count", 0), 1);
}

// Russian has no tales of its own: the case opens with the English ones, and the German and English
// groups that follow take more rows than it shows, so it scrolls to the last of them.
TEST_F(ShelvesJourney, InALanguageWithoutTalesTheCaseScrollsToItsLastRowWithEachSignOverItsBooks) {
  std::filesystem::create_directories(DataFolder());
  std::string language = R"({"localization.language":"ru"})";
  ReplaceFile(DataFolder() / "key-values.json", AsBytes(language));
  OpenTales();
  auto signs = [&] {
    std::vector<std::pair<std::string, float>> found;
    Json look = Do("look");
    for (const Json& object : look["objects"].Items()) {
      if (object["path"].AsText().ends_with("ShelfTopWithLabel(Clone)/Sign/Label"))
        found.emplace_back(object["text"].AsText(), FromJson<Rect>(object["rect"]).y);
    }
    return found;
  };
  Rect view = RectOf("Rows/View");
  // The first sign stands over the first row of German books, a row below the first plank.
  auto first = signs();
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first[0].first, "German");
  Rect top = RectOf("BookTile(Clone)");
  EXPECT_NEAR(first[0].second, top.y + 2 * 200 - 32, 8);
  EXPECT_FALSE(Sees("Owl(Clone)"));

  Play({fmt::format("drag {0:.0f},{1:.0f} {0:.0f},{2:.0f} 0.6", view.Center().x,
                    view.y + view.height - 40, view.y + 40),
        "wait 1"});
  ASSERT_TRUE(Sees("Owl(Clone)"));
  Rect owl = RectOf("Owl(Clone)");
  EXPECT_LE(owl.y + owl.height, view.y + view.height + 1);
  auto last = signs();
  ASSERT_FALSE(last.empty());
  EXPECT_EQ(last.back().first, "German");
  EXPECT_LT(last.back().second, owl.y + owl.height);
}

TEST_F(ShelvesJourney, ATapOnADinosaurFetchesBothBooksAndTheSecondTapReadsIt) {
  StartAtMenu({"--size", "1560x720"});
  Open("Dinosaurs", "DinosaursShelf");
  Play({"until gone LoadingScreen", "wait 1"});
  Play({"tap Slot103", "until visible Slot103/SlotBook(Clone)/Badge/Progress",
        "until gone Slot104/SlotBook(Clone)/Badge/Download",
        "until gone Slot104/SlotBook(Clone)/Badge/Progress"});
  for (const char* book : {"files/103-en", "files/104-en"})
    EXPECT_TRUE(std::filesystem::exists(DataFolder() / book));
  Play({"tap Slot104", "until scene Plova_Player", "until visible Title", "wait 1", "back",
        "until scene DinosaursShelf", "until gone LoadingScreen"});
  EXPECT_FALSE(Sees("Slot104/SlotBook(Clone)/Badge/Download"));
}

// The hatchling tapped in its book waits on the shelf where its egg was, and stays there.
TEST_F(ShelvesJourney, ADinosaurMetInItsBookComesOutOfItsEggOnTheShelf) {
  StartAtMenu({"--size", "1024x768"});
  Open("Dinosaurs", "DinosaursShelf");
  Play({"until gone LoadingScreen", "wait 1"});
  for (const char* kind : {"Ovi", "Brahio"}) {
    EXPECT_TRUE(Sees(fmt::format("Found/{}/Egg", kind))) << kind;
    EXPECT_FALSE(Sees(fmt::format("Found/{}/Dino", kind))) << kind;
  }
  Play({"tap Slot103", "until gone Slot104/SlotBook(Clone)/Badge/Download",
        "until gone Slot104/SlotBook(Clone)/Badge/Progress", "wait 0.5"});
  Play({"tap Slot103", "until scene Plova_Player", "until visible ReadMyself", "wait 1.5",
        "tap ReadMyself", "until visible Next", "wait 1.5", "tap Next", "until visible t-rex",
        "wait 1", "tap t-rex", "wait 0.5", "back", "until scene DinosaursShelf",
        "until gone LoadingScreen", "wait 0.5"});
  EXPECT_TRUE(Sees("Found/Ovi/Dino"));
  EXPECT_TRUE(Sees("Found/Ovi/Twinkle"));
  EXPECT_FALSE(Sees("Found/Ovi/Egg"));
  EXPECT_FALSE(Sees("Found/Ovi/Shadow"));
  // The one not met yet is still in its egg.
  EXPECT_TRUE(Sees("Found/Brahio/Egg"));
  EXPECT_FALSE(Sees("Found/Brahio/Dino"));
  Quit();

  StartAtMenu({"--size", "1560x720"});
  Open("Dinosaurs", "DinosaursShelf");
  Play({"until gone LoadingScreen", "wait 1"});
  EXPECT_TRUE(Sees("Found/Ovi/Dino"));
  EXPECT_FALSE(Sees("Found/Ovi/Egg"));
}

// A kill before the download had stored its version leaves a part that cannot be trusted: the
// next start fetches the book whole and opens it. Resuming a part of a known version is the
// downloader's own test.
TEST_F(ShelvesJourney, AKilledDownloadIsFetchedAgainAndTheBookOpens) {
  OpenTales();
  Play({"tap Download"});
  Kill();
  Path files = DataFolder() / "files";
  std::filesystem::remove_all(files / "102-en");
  std::filesystem::remove_all(files / "102-en-tmp");
  Bytes zip = ReadFile(BuildFolder() / "content/books/102-en.zip");
  ReplaceFile(files / "102-en.zip", ByteView(zip).first(zip.size() / 3));

  OpenTales();
  Play({"tap Download", "until gone Download", "until gone Badge/Progress", "wait 0.5"});
  EXPECT_TRUE(std::filesystem::exists(files / "102-en"));
  EXPECT_FALSE(std::filesystem::exists(files / "102-en.zip"));
  Rect books = RectOf("Content/Books");
  Play({fmt::format("tap {:.0f},{:.0f}", books.x + 160 + 30 + 80, books.y + 95),
        "until scene Plova_Player", "until visible Title"});
}

TEST_F(ShelvesJourney, OfflineTheShelfKeepsItsBooksAndTheFetchedOneOpens) {
  OpenTales();
  Play({"tap Download", "until gone Download", "until gone Badge/Progress", "wait 0.5"});
  Quit();

  // A server that answers nobody, as on a plane.
  StartAtMenu({"--size", "1024x768", "--server", "http://127.0.0.1:9"});
  Open("Tales", "TalesShelf");
  Play({"until gone LoadingScreen", "wait 1"});
  // All were fetched with the first, and all stay readable.
  EXPECT_EQ(CountTiles(), 10);
  EXPECT_FALSE(Sees("Download"));
  Rect books = RectOf("Content/Books");
  Play({fmt::format("tap {:.0f},{:.0f}", books.x + 160 + 30 + 80, books.y + 95),
        "until scene Plova_Player", "until visible Title"});
}

TEST_F(ShelvesJourney, WithNoServerATapTellsOfTheConnectionAndLeavesTheBookToFetch) {
  OpenTales();
  Quit();
  StartAtMenu({"--size", "1024x768", "--server", "http://127.0.0.1:9"});
  Open("Tales", "TalesShelf");
  Play({"until gone LoadingScreen", "wait 1", "tap Download", "until visible Message", "wait 1"});
  EXPECT_TRUE(Sees("Download"));
  EXPECT_FALSE(std::filesystem::exists(DataFolder() / "files/102-en"));
  EXPECT_FALSE(Sees("Badge/Progress"));

  // The back key closes the popup, and only the popup.
  Play({"back", "until gone Message", "wait 1"});
  EXPECT_EQ(Do("look")["scene"].AsText(), "TalesShelf");
  // So does it the shelf's own language popup; then it leaves the shelf.
  Play({"tap Language", "until visible Languages/Panel/German", "wait 0.6", "back",
        "until gone Languages/Panel/German", "wait 1"});
  EXPECT_EQ(Do("look")["scene"].AsText(), "TalesShelf");
  Play({"back", "until scene Menu"});
}

// A server that answers but cannot tell who the child is: the shelves show the books that the app
// knows. Once it can, the fresh catalogue comes, here one without the last German tale.
TEST_F(ShelvesJourney, WhileTheServerCannotTellWhoTheChildIsTheShelvesShowTheBooksTheAppKnows) {
  FrontedService service;
  TestServer& front = service.front;
  std::atomic<bool> healed = false;
  front.Handle("*", [&](const TestServer::Request& request) -> TestServer::Reply {
    if (request.path == "/v1/user/whoami" && !healed) return {.status = 500};
    TestServer::Reply reply = service.Forward(request);
    if (request.path == "/v1/store/state") {
      Json envelope = Json::Parse(reply.body);
      Json store = envelope["Data"], projects = Json::List{};
      for (const Json& project : store["Projects"].Items()) {
        if (project["ID"].AsInt() != 112) projects.Add(project);
      }
      store.Set("Projects", projects);
      reply.body = envelope.Set("Data", store).Dump();
    }
    return reply;
  });

  StartAtMenu({"--size", "1024x768", "--server", front.Address()});
  Open("Tales", "TalesShelf");
  Play({"until gone LoadingScreen", "wait 1"});
  EXPECT_EQ(CountTiles(), 10);
  // The shipped tale opens.
  Play({"tap BookTile(Clone)", "until scene Plova_Player", "until visible Title", "wait 1", "back",
        "until scene TalesShelf", "until gone LoadingScreen", "back", "until scene Menu"});
  AwaitMenu();
  for (auto [platform, scene, books] :
       {std::tuple("Farm", "FarmShelf",
                   std::vector{"Slot105/FarmBook(Clone)", "Slot106/FarmBook(Clone)"}),
        {"Dinosaurs", "DinosaursShelf", {"Slot103/SlotBook(Clone)", "Slot104/SlotBook(Clone)"}}}) {
    Open(platform, scene);
    Play({"until gone LoadingScreen", "wait 1"});
    for (const char* book : books) EXPECT_TRUE(Sees(book)) << book;
    Play({"back", "until scene Menu"});
    AwaitMenu();
  }
  EXPECT_THAT(front.Requests("/v1/store/state"), testing::IsEmpty());

  healed = true;
  for (int wait = 0; wait < 20 && front.Requests("/v1/store/state").empty(); ++wait) {
    Do("wait 1");
  }
  Do("wait 1");
  Open("Tales", "TalesShelf");
  Play({"until gone LoadingScreen", "wait 1"});
  EXPECT_EQ(CountTiles(), 9);
}

}  // namespace
