#include "content/items/SettingsGameItem.h"
#include "content/packs/ContentPackDownloader.h"
#include "engine/device/Device.h"
#include "engine/text/WorldText.h"
#include "server/TestServer.h"
#include "shell/services/preferences/UserPreferences.h"
#include "support/EngineTest.h"
#include "ui/screens/ScreenSignals.h"

using namespace Common::ContentPackDownload;
using testing::ElementsAre;

namespace {

constexpr int64_t Mebibyte = 1 << 20;

class DownloaderTest : public EngineTest {
 protected:
  DownloaderTest() { Begin(); }

  void Begin() {
    Application::Launch().server = server.Address();
    server.On("/generate_204", {.status = 204});
    server.ServeFolder("/content", BuildFolder() / "content");
    Assets::SetCacheFolder(DataFolder() / "packs");
    Delivery::AddMainCatalog(BuildFolder() / "content", Application::Launch().version);
    LoadYaml(R"(
- components:
    - DownloadErrorHandler: {connectionErrorScreenID: Connection, diskSpaceAlertScreenID: Space}
    - ContentPackDownloader
- name: Row
  components:
    - SettingsGameItem: {game: {labelReference: sizes}, sizeText: Size}
    - SettingsGameItemUIButtons: {downloadButton: Get, downloadedButton: Got, progressVisualizer: Bar}
  children:
    - {name: Get}
    - {name: Got}
    - {name: Size, components: [WorldText]}
    - {name: Bar, components: [WorldText, ProgressVisualizer: {text: .}]}
)");
    Signals::Get<DownloadStateChangedSignal>().AddListener(
        this, [this](const std::string& key, GameState state) {
          states.push_back(fmt::format("{} {}", key, EnumName(state)));
        });
    Signals::Get<ShowScreenSignal>().AddListener(this, [this](int id) { screen = id; });
  }

  void Request(std::initializer_list<const char*> labels) {
    for (const char* label : labels) {
      Signals::Get<TryDownloadStartSignal>().Dispatch({label, {}, {}});
    }
  }
  void AwaitState(const std::string& state) {
    RunUntil([&] { return std::ranges::count(states, state) > 0; });
  }
  std::string Shown() {
    std::string shown;
    for (const char* name : {"Get", "Got", "Bar"}) shown += Get(name).IsActive() ? name : "";
    return shown;
  }

  TestServer server;
  std::vector<std::string> states;
  int screen = 0;
};

TEST_F(DownloaderTest, FetchesEachPackOnceAndInTurnAndRemembersIt) {
  // Less than a mebibyte more than must stay free.
  int64_t size = Delivery::DownloadSize("sizes") + Delivery::DownloadSize("animals");
  Device::SetFreeBytes(11 * Mebibyte + size);
  Request({"sizes", "animals", "sizes"});
  AwaitState("animals Complete");
  EXPECT_THAT(states, ElementsAre("sizes Processing", "animals Processing", "sizes IsLoading",
                                  "sizes Complete", "animals IsLoading", "animals Complete"));

  float first = UserPreferences::GetCachedSizeOfContentPack("sizes");
  EXPECT_GT(first, 0);
  Await(FindComponent<DownloadSizeGetter>()->CacheSize("sizes"));
  Restart();
  Begin();
  EXPECT_EQ(UserPreferences::GetCachedSizeOfContentPack("sizes"), first);
  EXPECT_EQ(Shown(), "Got");
}

TEST_F(DownloaderTest, AFailureShowsItsScreenAndGivesUpTheWholeQueue) {
  auto reply = [this](const char* path, TestServer::Reply reply) {
    return [this, path, reply] { server.On(path, reply); };
  };
  struct Case {
    const char *name, *head, *screen;
    std::function<void()> arrange;
  };
  const Case cases[] = {
      {"offline", "animals", "Connection", reply("/generate_204", {.status = 200})},
      {"cut", "animals", "Connection", reply("/content/*", {.body = "pack", .cutAfter = 1})},
      {"not found", "animals", nullptr, reply("/content/*", {.status = 404})},
      {"full", "animals", "Space", [] { Device::SetFreeBytes(10 * Mebibyte); }},
      {"unlisted", "unicorns", nullptr, [] {}},
  };
  for (const Case& failure : cases) {
    SCOPED_TRACE(failure.name);
    Restart();
    Begin();
    states.clear();
    screen = 0;
    failure.arrange();
    Request({failure.head, "sizes"});
    AwaitState("sizes CanDownload");
    EXPECT_EQ(screen, failure.screen ? ScreenInternalID(failure.screen).ID() : 0);
    EXPECT_EQ(ContentPackDownloader::Instance()->GetItemState(failure.head),
              GameState::CanDownload);
    EXPECT_EQ(Shown(), "Get");
  }
  EXPECT_EQ(UserPreferences::GetCachedSizeOfContentPack("unicorns"), -1);
}

// The three shelves are one pack under three labels.
TEST_F(DownloaderTest, APackFetchedThroughOneOfItsLabelsCountsForAllAndGoesForAll) {
  auto downloaded = [] {
    std::string marks;
    for (const char* label : {"tales", "dinosaurs", "farm"}) {
      marks += ContentPackDownloader::IsAssetDownloaded(label) ? "1" : "0";
    }
    return marks;
  };
  Request({"tales"});
  AwaitState("tales Complete");
  EXPECT_EQ(downloaded(), "111");
  EXPECT_EQ(ContentPackDownloader::Instance()->GetItemState("farm"), GameState::Complete);
  EXPECT_TRUE(std::ranges::count(states, "dinosaurs Complete"));

  // As a parent deletes it through one of them.
  Delivery::ClearCache("farm");
  UserPreferences::SetStatusOfContentPacks("farm", false);
  ContentPackDownloader::ForgetSharedPacks("farm");
  EXPECT_EQ(downloaded(), "000");

  // A device that fetched it before the labels were kept together has only one of them marked.
  states.clear();
  Request({"dinosaurs"});
  AwaitState("dinosaurs Complete");
  for (const char* label : {"tales", "farm"})
    UserPreferences::SetStatusOfContentPacks(label, false);
  Restart();
  Begin();
  EXPECT_EQ(downloaded(), "111");
}

TEST_F(DownloaderTest, ARowShowsItsOwnSizeAndProgressAndFollowsADeletion) {
  auto text = [](const char* name) { return Get<WorldText>(name).GetText(); };
  Step(2);
  EXPECT_THAT(text("Size"), testing::MatchesRegex("[0-9]+\\.[0-9]"));
  EXPECT_EQ(UserPreferences::GetCachedSizeOfContentPack("sizes"), -1);

  auto& progress = Signals::Get<UpdateDownloadSignal>();
  progress.Dispatch("sizes", 0.5f);
  EXPECT_EQ(text("Bar"), "");
  Get<SettingsGameItem>("Row").OnClick();
  AwaitState("sizes Processing");
  EXPECT_EQ(Shown() + text("Bar"), "Bar5%");
  progress.Dispatch("sizes", 0.999f);
  progress.Dispatch("animals", 0.5f);
  EXPECT_EQ(text("Bar"), "99%");

  AwaitState("sizes Complete");
  UserPreferences::SetStatusOfContentPacks("sizes", false);
  Signals::Get<DeleteGameSignal>().Dispatch();
  EXPECT_EQ(Shown() + text("Bar"), "Get0%");
}

}  // namespace
