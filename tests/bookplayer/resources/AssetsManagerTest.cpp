/*
 * Checks how files of a book are loaded, shared and released as pages change. Want registers a
 * scene as user of a key and logs what it hears: a plus for a value, a minus for none. Registering
 * alone loads nothing here; going to the page does, and leaving it releases what the new page does
 * not use. GoToPage returns the log of that one step and empties it, so consecutive expectations
 * do not mix.
 */
#include "bookplayer/resources/AssetsManager.h"

#include "bookplayer/BookTest.h"

namespace BookPlayer {
namespace {

class AssetsManagerTest : public BookTest {
 protected:
  // Closing tells the users, so it must come while they are there.
  void TearDown() override { Close(); }

  AssetsManager& Files() { return *player->assetsManager; }
  int References(const char* key) { return Files().GetResource(key)->referenceCount; }
  template <class T>
  void Want(int sceneId, const std::string& key) {
    Files().Register<T>(Find<Scene>(sceneId), key,
                        {this, [=, this](AssetsManager::Delivered<T> value) {
                           // An empty value comes both when a file is released and when it could
                           // not be decoded, so the minus stands for either.
                           _heard.push_back((value ? "+" : "-") + key);
                         }});
  }
  // What was delivered or withdrawn, in alphabetical order.
  std::string GoToPage(int index) {
    player->SwitchToPage(index);
    Settle();
    // Files may arrive in any order, so the log is sorted. In ASCII the plus comes before the
    // minus, which puts deliveries ahead of withdrawals.
    std::ranges::sort(_heard);
    return Join(std::exchange(_heard, {}), " ");
  }

  static constexpr char ThreePages[] = "[{id: 1}, {id: 2}, {id: 3}]";
  const Bytes _png = Image({2, 2}).EncodePng();
  std::vector<std::string> _heard;
};

TEST_F(AssetsManagerTest, KeepsWhatTwoPagesShareAndReleasesTheRest) {
  for (const char* key : {"both", "first", "second"}) AddPicture(key, Color::White);
  Open(ThreePages);
  for (const char* key : {"both", "first"}) Want<Texture>(2, key);
  for (const char* key : {"both", "second"}) Want<Texture>(3, key);
  // Each delivery reaches the users of both pages.
  EXPECT_EQ(GoToPage(1), "+both +both +first");
  EXPECT_EQ(GoToPage(2), "+both +both +second -first");
  // Two scenes registered the key, but the count stays at one after moving between their pages.
  EXPECT_EQ(References("both"), 1);
  EXPECT_EQ(GoToPage(0), "-both -both -second");
}

TEST_F(AssetsManagerTest, APageComesWithItsPicturesUnpackedAndTheBooksOthersStayFiles) {
  for (const char* key : {"page", "panel"}) AddPicture(key, Color::White);
  Open(ThreePages);
  // The users hear of the release when the book closes, after the test.
  auto delivered = std::make_shared<std::map<std::string, std::shared_ptr<Texture>>>();
  for (auto [user, key] : {std::pair<Ref<const Component>, const char*>{Find<Scene>(2), "page"},
                           {player->project, "panel"}}) {
    Files().Register<Texture>(
        user, key, {this, [=](std::shared_ptr<Texture> texture) { (*delivered)[key] = texture; }});
  }
  // The panel belongs to the project and not to a page, so no page change would load it.
  Files().Load(player->project, {this, [] {}});
  Settle();
  GoToPage(1);
  // Nothing has drawn them, so what is ready was unpacked on a worker.
  ASSERT_TRUE((*delivered)["page"] && (*delivered)["panel"]);
  EXPECT_TRUE((*delivered)["page"]->IsReadyToDraw());
  EXPECT_FALSE((*delivered)["panel"]->IsReadyToDraw());
}

TEST_F(AssetsManagerTest, DeliversEveryKindOfFileAndNothingForADamagedOne) {
  Bytes table = CompressLzf(formats::BOR::Encode(Hashtable{{"a", 1}}));
  AddFile("sub/table.borlzf", table);
  // Cut off after three bytes, the table cannot be unpacked.
  AddFile("broken.borlzf", ByteView(table).first(3));
  // Asked for as Bytes, the file is handed over as it is, so its content need not match its
  // ending.
  AddFile("raw.bor", table);
  AddFile("web.webp", FromBase64("UklGRhoAAABXRUJQVlA4TA0AAAAvAAAAEAcQERGIiP4HAA=="));
  AddFile("bad.webp", table);
  AddFile("bad-voice.opus", table);
  AddSound("sound", 0.1f);
  // A bundle is a table from path to file content. The group also lists absent.png, which the
  // table lacks, so that key gets nothing while its neighbour arrives.
  AddFile("group.bundle", formats::BOR::Encode(Hashtable{{"assets/files/packed.png", _png}}));
  Open(fmt::format("{{groups: {{group: [packed.png, absent.png]}}, scenes: {}}}", ThreePages));
  for (const char* key : {"sub/table", "broken"}) Want<Hashtable>(2, key);
  for (const char* key : {"web", "bad", "packed", "absent"}) Want<Texture>(2, key);
  for (const char* key : {"sound", "bad-voice"}) Want<AudioClip>(2, key);
  Want<Bytes>(2, "raw");
  EXPECT_EQ(GoToPage(1), "+packed +raw +sound +sub/table +web -absent -bad -bad-voice -broken");
  // Two keys want the group, but it is counted once; leaving the page lets go of the bundle as
  // well.
  EXPECT_EQ(References("group"), 1);
  GoToPage(0);
  EXPECT_FALSE(Files().GetResource("group")->assetBundle);
}

TEST_F(AssetsManagerTest, NamesThatLeaveTheFolderAreMissing) {
  // The file really exists, so it is the name that makes it missing and not the disk.
  AddFile("../outside.png", _png);
  Open(fmt::format("{{groups: {{../group: [packed.png]}}, scenes: {}}}", ThreePages));
  // The third key has a plain name, but its group lies outside the folder, so it is missing too.
  for (const char* key : {"../outside", "../group", "packed"}) {
    EXPECT_FALSE(Files().HasResource(key)) << key;
  }
}

TEST_F(AssetsManagerTest, TakesAGroupThatANumberNames) {
  AddFile("7.bundle", formats::BOR::Encode(Hashtable{{"assets/files/packed.png", _png}}));
  Hashtable book = BookYaml::Parse(ThreePages);
  // The key is set as the integer 7, not as text, and must still lead to the file 7.bundle and the
  // resource "7".
  book.Set("groups", Hashtable{{7, ArrayList{"packed.png"}}});
  Open(book);
  Want<Texture>(2, "packed");
  EXPECT_EQ(GoToPage(1), "+packed");
  EXPECT_EQ(References("7"), 1);
}

TEST_F(AssetsManagerTest, GivesUpEachUnreadableFileAfterFiveAttempts) {
  constexpr int Count = 7;
  for (int i = 0; i < Count; ++i) AddFile(fmt::format("{}.png", i), _png);
  Open(ThreePages);
  for (int i = 0; i < Count; ++i) {
    // The file is there while the book opens and gone before it is read, so the key is known but
    // reading fails.
    remove(Folder() / fmt::format("{}.png", i));
    Want<Texture>(2, std::to_string(i));
  }
  // Giving up tells the users nothing, not even a minus, and the page still opens.
  EXPECT_EQ(GoToPage(1), "");
  EXPECT_EQ(CurrentSceneId(), 2);
  // The phrase becomes a single character that can be counted. Five attempts make four retries, so
  // 7 files give 28.
  std::string marked = ReplaceAll(LogText(), "Retry downloading: file://", "\a");
  EXPECT_EQ(std::ranges::count(marked, '\a'), 4 * Count);
}

TEST_F(AssetsManagerTest, PutsOffALastReleaseWhileABatchRuns) {
  for (const char* key : {"old", "new"}) AddPicture(key, Color::White);
  Open(ThreePages);
  Want<Texture>(2, "old");
  GoToPage(1);
  Want<Texture>(2, "new");
  // The page is already open, so the new key has to be loaded by hand; this starts the batch.
  Files().LoadResources({"new"});
  Files().Unload(AssetsManager::Keys{"old"});
  // The request to unload has been made, but the count drops only after the batch, so the log
  // shows the new file arriving before the old one goes.
  EXPECT_EQ(References("old"), 1);
  EXPECT_TRUE(RunUntil([&] { return References("old") == 0; }));
  EXPECT_THAT(_heard, testing::ElementsAre("+new", "-old"));
}

}  // namespace
}  // namespace BookPlayer
