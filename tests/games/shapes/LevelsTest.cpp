/*
 * Downloads three level files from a test server into the data folder, restores them from the
 * reserve, and saves and loads the statistics. The fixture has its own routine and download
 * managers, which nothing else updates, so Download drives both until the downloader is done. A
 * test first sets the server's answers and any old files, then downloads, then compares contents.
 * A download that fails must leave the old file alone.
 */
#include "engine/device/Device.h"
#include "games/shapes/Levels.h"
#include "games/shapes/Statistics.h"
#include "server/TestServer.h"
#include "support/EngineTest.h"

namespace Shapes {
namespace {

class LevelsTest : public EngineTest {
 protected:
  LevelsTest() {
    UseBuiltContent();
    // Members are built before the constructor's body runs, so the server already has its address
    // here.
    Application::Launch().server = server.Address();
  }
  static Path Level(const std::string& name) {
    return Device::DataFolder() / LevelDownloader::LevelsDir / name;
  }
  static std::string Content(const std::string& name) {
    // A missing file gives a text of its own, so a comparison fails with a readable message and
    // not with a read error.
    return std::filesystem::exists(Level(name)) ? ReadTextFile(Level(name)) : "(none)";
  }
  // Runs the downloads to their done action, as the kernel does each frame.
  bool Download(Config& config) {
    LevelDownloader downloader(routines, downloads, config);
    bool done = false;
    downloader.DownloadFiles().OnDone([&] { done = true; });
    // A download needs both managers to move on, so each pass updates both before it looks at
    // done.
    return RunUntil([&] {
      routines.Update();
      downloads.Update();
      return done;
    });
  }

  TestServer server;
  GameBase::RoutineManager routines;
  // A short time-out, so that the silent server ends soon; the game uses the app's.
  GameBase::DownloadManager downloads{
      {.acceptEncoding = "deflate", .unsentIsDone = false, .timeoutSeconds = 0.3f}};
};

TEST_F(LevelsTest, AFailedDownloadKeepsTheOldFileAndTheRestAreReplaced) {
  server.On("/shapes/colors.xml", {.body = "new colors"});
  // The failed answer has a body as well, which must not end up in the file.
  server.On("/shapes/sizes.xml", {.status = 500, .body = "broken"});
  server.On("/shapes/names.xml", {.body = "new names"});
  ReplaceFile(Level("sizes.xml"), AsBytes("old sizes"));
  Config config;
  Download(config);

  EXPECT_EQ(Content("colors.xml"), "new colors");
  EXPECT_EQ(Content("sizes.xml"), "old sizes");
  EXPECT_EQ(Content("names.xml"), "new names");
  // The .tmp files are steps on the way to the .xml files. Neither a success nor a failure may
  // leave one behind.
  for (const char* name : {"colors.tmp", "sizes.tmp", "names.tmp"}) {
    EXPECT_FALSE(std::filesystem::exists(Level(name))) << name;
  }
  auto request = server.Requests("/shapes/names.xml").at(0);
  EXPECT_EQ(request.headers["accept-encoding"], "deflate");
}

TEST_F(LevelsTest, AFileThatCannotBeReplacedCountsAsAFailedDownload) {
  for (const char* name : {"colors", "sizes", "names"}) {
    server.On(fmt::format("/shapes/{}.xml", name), {.body = fmt::format("new {}", name)});
  }
  // A folder in the file's place cannot be renamed over.
  ReplaceFile(Level("sizes.xml") / "kept", AsBytes("old"));
  Config config;
  // One file that cannot be put in place must not keep the done action from running.
  ASSERT_TRUE(Download(config));

  EXPECT_EQ(Content("colors.xml"), "new colors");
  EXPECT_EQ(ReadTextFile(Level("sizes.xml") / "kept"), "old");
  EXPECT_EQ(Content("names.xml"), "new names");
  EXPECT_FALSE(std::filesystem::exists(Level("sizes.tmp")));
}

TEST_F(LevelsTest, ASilentServerStillEndsTheDownloadsAndTheReserveFillsTheGaps) {
  // Requests are held without an answer until Release, so it is the time-out of 0.3 seconds that
  // ends them.
  server.On("/shapes/*", {.hold = true});
  Config config;
  Download(config);
  server.Release();
  LevelsRestorer::TryRestoreFiles();
  EXPECT_THAT(Content("colors.xml"), testing::HasSubstr("<Levels>"));
  EXPECT_THAT(Content("names.xml"), testing::HasSubstr("Type=\"Names\""));
}

TEST_F(LevelsTest, AnAddressThatCannotBeAskedCountsAsAFailure) {
  Config config;
  config.ColorGameUrl = config.SizeGameUrl = config.NameGameUrl = "";
  ReplaceFile(Level("colors.xml"), AsBytes("old colors"));
  Download(config);
  EXPECT_EQ(Content("colors.xml"), "old colors");
}

TEST_F(LevelsTest, RestoringOverwritesEveryFileFromTheReserve) {
  ReplaceFile(Level("sizes.xml"), AsBytes("downloaded"));
  LevelsRestorer::RestoreFiles();
  EXPECT_THAT(Content("sizes.xml"), testing::HasSubstr("Type=\"Sizes\""));
  // RestoreFiles has just overwritten the file, so it is written again to show that
  // TryRestoreFiles leaves an existing one alone.
  ReplaceFile(Level("sizes.xml"), AsBytes("downloaded"));
  LevelsRestorer::TryRestoreFiles();
  EXPECT_EQ(Content("sizes.xml"), "downloaded");
}

TEST_F(LevelsTest, StatisticsCountTheStartsAndKeepIdOrder) {
  StatisticManager statistics;
  EXPECT_FALSE(statistics.Load());
  statistics.IncValue(StatisticKey::Start);
  EXPECT_TRUE(statistics.Save());
  // The first line is the number of entries; each entry is a name, a tab and its value.
  EXPECT_EQ(ReadTextFile(Device::DataFolder() / "Statistics.bytes"), "1\nStart\t1\n");

  statistics.SetValue(StatisticKey::ExtraGameBestScore, 12);
  statistics.SetValue(StatisticKey::SizesLevel, 4);
  statistics.Save();
  StatisticManager read;
  EXPECT_TRUE(read.Load());
  // Start was set first but comes last, so the entries are written by key and not in the order
  // they were set.
  EXPECT_EQ(read.GetData(), "3\nExtraGameBestScore\t12\nSizesLevel\t4\nStart\t1\n");
  EXPECT_EQ(read.GetValue(StatisticKey::Rate), 0);
  EXPECT_FALSE(read.IsShowedRate || read.IsMiniGameWasRun);
}

TEST_F(LevelsTest, DamagedStatisticsLoadAtOnce) {
  ReplaceFile(Device::DataFolder() / "Statistics.bytes",
              AsBytes("1000000000\nStart\tmany\nnot a line at all\n"));
  // The count promises a billion entries where two lines follow, so loading has to stop with the
  // text and must not make room by the count. A value that is no number reads as 0, and Load still
  // reports true.
  StatisticManager statistics;
  EXPECT_TRUE(statistics.Load());
  EXPECT_EQ(statistics.GetValue(StatisticKey::ExtraGameBestScore), 0);
  EXPECT_EQ(statistics.GetValue(StatisticKey::Start), 0);
  statistics.IncValue(StatisticKey::Start);
  EXPECT_EQ(statistics.GetValue(StatisticKey::Start), 1);
}

}  // namespace
}  // namespace Shapes
