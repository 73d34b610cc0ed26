/*
 * Puts a test server between the app and the real service, has chosen address prefixes answered
 * with oversized, empty or garbage bodies, and checks what the app shows, keeps on the disk and
 * logs. Answers are registered before the app starts; a request that matches none of them goes on
 * to the service. The list of answers is shared with the server's handler, under one mutex. One
 * test leaves the front out and damages a downloaded book between two runs instead.
 */
#include <atomic>
#include <mutex>

#include "server/TestServer.h"
#include "service/Server.h"
#include "support/EngineTest.h"
#include "support/ThroughTheMenu.h"

using testing::HasSubstr;

namespace {

constexpr size_t Mebibyte = 1 << 20;

// The app talks to a server in front of the real service, which hands on every request but those
// that a test answers itself, as a broken or hostile server would.
class HostileServerJourney : public ThroughTheMenu {
 protected:
  HostileServerJourney() {
    backend.Start();
    front.Handle("*", [this](const TestServer::Request& request) {
      std::lock_guard lock(mutex);
      // The first prefix that matches wins, in the order of registration, so a broad one such as
      // "/" hides those after it. The reply runs with the lock held and must not call Answer,
      // which takes the same mutex.
      for (const auto& [prefix, reply] : replies) {
        if (request.path.starts_with(prefix)) return reply(request);
      }
      // So that the content's addresses lead here too.
      TestServer::Reply reply = TestServer::Forward(backend.Address(), request);
      reply.body = ReplaceAll(reply.body, backend.Address(), front.Address());
      return reply;
    });
  }

  void Answer(std::string prefix, TestServer::Handler reply) {
    std::lock_guard lock(mutex);
    replies.emplace_back(std::move(prefix), std::move(reply));
  }

  void StartAtMenuThroughTheFront() {
    StartAtMenu({"--size", "1024x768", "--server", front.Address()});
  }

  // The bytes under the data folder.
  uint64_t DataBytes() const {
    // Folders add nothing to the sum. The iterator throws when the data folder does not exist, so
    // the app has to have started before this is called.
    uint64_t bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(DataFolder())) {
      if (entry.is_regular_file()) bytes += entry.file_size();
    }
    return bytes;
  }

  // Declared before the backend, which is built with a path inside it; members are destroyed in
  // reverse, so the service goes before its folder does.
  TemporaryFolder scratch;
  service::Server backend{{.dataDir = scratch / "service",
                           .filesDir = BuildFolder() / "content",
                           .siteDir = BuildFolder() / "site"}};
  TestServer front;
  std::mutex mutex;
  std::vector<std::pair<std::string, TestServer::Handler>> replies;
};

// Reads four bytes in the machine's own order, which fits the little-endian fields of a zip on a
// little-endian machine. The copy avoids an unaligned read, and at least four bytes must follow
// `at`.
uint32_t NumberAt(const std::string& bytes, size_t at) {
  uint32_t value;
  std::memcpy(&value, bytes.data() + at, 4);
  return value;
}

// A book's archive whose first page says that it unpacks to 2 GiB, as a bomb's does.
std::string Bomb() {
  std::string zip = ReadTextFile(BuildFolder() / "content/books/102-en.zip");
  constexpr uint32_t claimed = 0x7fffffff;
  constexpr size_t endRecord = 22, directoryAt = 16, sizeInDirectory = 24, headerAt = 42,
                   sizeInHeader = 22;
  // The end record is 22 bytes long when the archive carries no comment, so it is found from the
  // end: in a file of 1000 bytes the directory's offset is read at 1000 - 22 + 16 = 994. The
  // directory's first entry then gives the place of that file's own header.
  size_t entry = NumberAt(zip, zip.size() - endRecord + directoryAt);
  size_t header = NumberAt(zip, entry + headerAt);
  // A zip states the unpacked size in the directory and again in the file's header; both get the
  // same claim, so it holds whichever of them a reader looks at. The packed data stay as they
  // were.
  std::memcpy(zip.data() + entry + sizeInDirectory, &claimed, 4);
  std::memcpy(zip.data() + header + sizeInHeader, &claimed, 4);
  return zip;
}

TEST_F(HostileServerJourney, ABookThatWouldFillTheDiskIsRefusedWithThePopupAndLeavesNothing) {
  std::string bomb = Bomb();
  // The prefix covers the book files whose names begin with 1, 102-en.zip among them.
  Answer("/content/books/1",
         [bomb](const TestServer::Request&) { return TestServer::Reply{.body = bomb}; });
  StartAtMenuThroughTheFront();
  Open("Tales", "TalesShelf");
  uint64_t before = DataBytes();
  // The second round shows that a refusal leaves the download on offer and that trying again ends
  // in the same popup.
  for (int tap = 0; tap < 2; ++tap) {
    Play({"until gone LoadingScreen", "wait 1", "tap Download", "until visible Message", "wait 1"});
    EXPECT_TRUE(Sees("Download"));
    EXPECT_FALSE(Sees("Badge/Progress"));
    EXPECT_FALSE(std::filesystem::exists(DataFolder() / "files/102-en"));
    EXPECT_FALSE(std::filesystem::exists(DataFolder() / "files/102-en.zip"));
    EXPECT_FALSE(std::filesystem::exists(DataFolder() / "files/102-en-tmp"));
    // One mebibyte leaves room for other files that grow meanwhile, and is still far below what
    // the archive claims.
    EXPECT_LT(DataBytes(), before + Mebibyte);
    Play({"back", "until gone Message", "wait 0.5"});
  }
  // The shipped tale still opens.
  Rect books = RectOf("Content/Books");
  Play({fmt::format("tap {:.0f},{:.0f}", books.x + 80, books.y + 95), "until scene Plova_Player",
        "until visible Title"});
}

// Not the server's doing: a book on the device that has lost a page, or whose page has turned to
// garbage, since it came.
TEST_F(HostileServerJourney, ABookDamagedOnTheDeviceIsRefusedAtOnceAndOfferedAgain) {
  struct Case {
    const char* what;
    void (*damage)(const Path& picture);
    const char* refusal;
  } cases[] = {
      {"a lost picture", [](const Path& picture) { remove(picture); }, "it has no file"},
      {"a picture turned to garbage",
       [](const Path& picture) { ReplaceFile(picture, AsBytes(std::string(5000, 'g'))); },
       "is damaged: The picture is not"},
      {"a picture cut short, its header whole",
       [](const Path& picture) {
         Bytes bytes = ReadFile(picture);
         // Half of the bytes keeps the start of the picture, so it is the missing rest that has to
         // be noticed.
         ReplaceFile(picture, ByteView(bytes).first(bytes.size() / 2));
       },
       "is damaged: The picture is cut short"},
  };
  // Runs on across the cases, because the log does too: after the third case it must hold three
  // refusals.
  size_t refusals = 0;
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    StartAtMenu({"--size", "1024x768"});
    Open("Tales", "TalesShelf");
    Play({"until gone LoadingScreen", "wait 1", "tap Download", "until gone Download",
          "until gone Badge/Progress", "wait 0.5"});
    Quit();
    Path book = DataFolder() / "files/102-en";
    // The folder is walked in no particular order, so the damaged picture may belong to a page in
    // the middle of the book. The walk ends as soon as one file has been changed.
    for (const auto& entry : std::filesystem::directory_iterator(book)) {
      if (entry.path().extension() == ".jpg") {
        each.damage(entry.path());
        break;
      }
    }
    StartAtMenu({"--size", "1024x768"});
    Open("Tales", "TalesShelf");
    Play({"until gone LoadingScreen", "wait 1"});
    Rect books = RectOf("Content/Books");
    // The second book stands one step of 160 + 30 beyond the spot at 80 that hits the first, so
    // 270 from the left edge. No tap comes before the wait for TalesShelf: the player has to go
    // back by itself.
    Play({fmt::format("tap {:.0f},{:.0f}", books.x + 160 + 30 + 80, books.y + 95),
          "until scene Plova_Player", "until scene TalesShelf", "until gone LoadingScreen",
          "wait 1"});
    EXPECT_TRUE(Sees("Download"));
    // With the folder gone the next case can download the book afresh.
    EXPECT_FALSE(exists(book));
    EXPECT_THAT(TakeOutputs("errors"), testing::IsEmpty());
    Quit();
    // Once, with why.
    std::string log = LogText();
    EXPECT_THAT(log, HasSubstr(each.refusal));
    size_t count = 0;
    for (size_t at = log.find("cannot be read"); at != log.npos;
         at = log.find("cannot be read", at + 1)) {
      ++count;
    }
    EXPECT_EQ(count, ++refusals);
  }
}

TEST_F(HostileServerJourney, WithAnEmptyCatalogueTheShippedGamesPlayAndOneWarningIsLogged) {
  Answer("/content/catalog_",
         [](const TestServer::Request&) { return TestServer::Reply{.body = "{}"}; });
  StartAtMenuThroughTheFront();
  Open("Puzzles", "PuzzlesMenu");
  GoHome();
  Quit();
  std::string log = LogText();
  size_t first = log.find("The content stays as it was");
  ASSERT_NE(first, std::string::npos);
  // Looks for a second warning after the first. The assertion above is needed, since npos + 1
  // wraps to 0 and would search the whole log again.
  EXPECT_EQ(log.find("The content stays as it was", first + 1), std::string::npos);
}

TEST_F(HostileServerJourney,
       GarbagePacksThatTheCatalogueVouchesForAreRefusedAndTheShippedOnePlays) {
  Json catalog = Json::Parse(ReadTextFile(BuildFolder() / "content/catalog_1.0.json"));
  const std::string garbage(4096, 'g');
  Json::List packs;
  for (Json pack : catalog["packs"].Items()) {
    std::string name = pack["name"].AsText();
    if (name == "puzzles" || name == "sizes") {
      // The size and the digest are those of the garbage itself, so the download matches its
      // catalogue entry and the refusal has to come from reading the pack.
      pack.Set("file", name + "-garbage.pack")
          .Set("size", garbage.size())
          .Set("sha256", Sha256(AsBytes(garbage)));
    }
    packs.push_back(pack);
  }
  std::string changed = Json(Json::Map{{"packs", packs}}).Dump();
  Answer("/content/catalog_",
         [changed](const TestServer::Request&) { return TestServer::Reply{.body = changed}; });
  for (const char* file : {"/content/puzzles-garbage.pack", "/content/sizes-garbage.pack"}) {
    Answer(file,
           [garbage](const TestServer::Request&) { return TestServer::Reply{.body = garbage}; });
  }
  StartAtMenuThroughTheFront();
  // Sizes does not come with the app: it is as if it had not come.
  TurnTo("Sizes");
  Play({"tap Platform.Sizes", "until visible Message", "wait 1"});
  EXPECT_TRUE(Sees(Badge("Sizes", "Download")));
  Play({"back", "until gone Message", "wait 0.5"});
  // Puzzles does: the shipped one plays.
  Open("Puzzles", "PuzzlesMenu");
  // To its end: the robot built, put on stage and cheered.
  Play({"wait 1", "tap Tile.Robot", "until scene Puzzles", "until gone LoadingScreen"});
  for (std::string piece : {"Legs", "Body", "LeftArm", "RightArm", "Head"}) {
    Vec2 shadow = RectOf(piece + "Shadow").Center();
    Play({fmt::format("drag {} {:.0f},{:.0f} 0.4", piece, shadow.x, shadow.y), "wait 0.5"});
  }
  Play({"until visible Apply", "wait 0.5", "tap Apply", "until visible Next", "wait 0.5",
        "tap Next", "until visible Restart"});
  Quit();
  EXPECT_THAT(LogText(), HasSubstr("the one that came with the app stands in"));
  for (const char* pack : {"puzzles", "sizes"}) {
    EXPECT_FALSE(exists(DataFolder() / "packs" / fmt::format("{}-garbage.pack", pack))) << pack;
  }
}

TEST_F(HostileServerJourney, HugeRepliesAreRefusedAndTheSessionWorksAfterwards) {
  // Atomic, because the server's handler reads it while the test changes it.
  std::atomic<bool> hostile = true;
  const std::string huge(50 * Mebibyte, '{');
  // The prefix "/" takes every request, not just those for content. After the switch the reply
  // forwards by itself, without the rewriting of addresses that unanswered requests get. It refers
  // to the test's locals, so the app has to quit before they go.
  Answer("/", [&](const TestServer::Request& request) {
    if (hostile) return TestServer::Reply{.body = huge};
    return TestServer::Forward(backend.Address(), request);
  });
  StartAtMenuThroughTheFront();
  Open("Puzzles", "PuzzlesMenu");
  GoHome();
  hostile = false;
  Do("tap Settings");
  PassTheGate();
  Do("until visible SettingsTab");
  Quit();
  // A single reply written out in the log would be 50 times this limit.
  EXPECT_LT(LogText().size(), Mebibyte);
}

}  // namespace
