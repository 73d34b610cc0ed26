/*
 * Runs downloads against a test server and checks the files, events, headers and log text that
 * result. A DownLoader fetches one address into one file, while a DownloadQueue works through its
 * entries in turn by way of a manager. Pump updates the manager in each frame until a condition
 * holds, since the results come some frames after the call.
 */
#include "engine/device/Device.h"
#include "kit/gamebase/Downloads.h"
#include "kit/gamebase/Files.h"
#include "server/TestServer.h"
#include "support/EngineTest.h"

using namespace GameBase;

namespace {

class DownloadsTest : public EngineTest {
 protected:
  std::string FileAt(const std::string& name) { return (DataFolder() / name).string(); }
  void Pump(DownloadManager& manager, const std::function<bool()>& done) {
    RunUntil([&] {
      // The condition is read after the update, so an event raised in this frame is noticed at
      // once.
      manager.Update();
      return done();
    });
  }
  static std::string Content(const std::string& path) {
    // The marker tells a missing file from an empty one, which reads as "".
    return std::filesystem::exists(path) ? ReadTextFile(path) : "(none)";
  }

  TestServer server;
};

TEST_F(DownloadsTest, FetchesIntoAFileWithTheGamesHeaders) {
  server.On("/shapes/colors.xml", {.body = "<levels/>"});
  DownloadManager manager({.acceptEncoding = "deflate"});
  DownLoader* loader = manager.Download(server.Address("/shapes/colors.xml"), FileAt("colors.tmp"));
  ASSERT_NE(loader, nullptr);
  int done = 0;
  loader->DoneEvent.Add(this, [&] { ++done; });
  Pump(manager, [&] { return done > 0; });
  // One more update would show a second DoneEvent. By now the loader counts as idle, yet it still
  // tells how its download ended.
  manager.Update();

  EXPECT_EQ(done, 1);
  EXPECT_TRUE(loader->IsComplete());
  EXPECT_EQ(loader->Progress(), 1);
  EXPECT_EQ(manager.IdleCount(), 1);
  EXPECT_EQ(Content(FileAt("colors.tmp")), "<levels/>");
  auto request = server.Requests("/shapes/colors.xml").at(0);
  // Only the encoding was set above; the other headers are expected without any setting.
  EXPECT_EQ(request.headers["accept"], "*/*");
  EXPECT_EQ(request.headers["accept-language"], "en-US");
  EXPECT_EQ(request.headers["content-language"], "en-US");
  EXPECT_EQ(request.headers["accept-encoding"], "deflate");
  EXPECT_EQ(request.headers["user-agent"], "runscope/0.1");
}

TEST_F(DownloadsTest, AnErrorStatusFailsAndLeavesTheFileAsItWas) {
  server.On("/broken", {.status = 500, .body = "oops"});
  // The answer to a failed request has a body too, and "oops" must not replace what the file held.
  ReplaceFile(FileAt("old.xml"), AsBytes("old"));
  DownloadManager manager;
  DownLoader* loader = manager.Download(server.Address("/broken"), FileAt("old.xml"));
  Pump(manager, [&] { return loader->IsDone(); });
  EXPECT_TRUE(loader->IsFail());
  EXPECT_EQ(Content(FileAt("old.xml")), "old");
  EXPECT_THAT(LogText(), testing::HasSubstr("Url=" + server.Address("/broken") + " Error="));
}

TEST_F(DownloadsTest, ASilentServerFailsAfterTheTimeOut) {
  // The server holds back its answer, so the time-out of 0.3 seconds is what ends the download.
  server.On("/silent", {.hold = true});
  DownloadManager manager({.timeoutSeconds = 0.3f});
  DownLoader* loader = manager.Download(server.Address("/silent"), FileAt("silent.xml"));
  Pump(manager, [&] { return loader->IsDone(); });
  EXPECT_TRUE(loader->IsFail());
  server.Release();
}

TEST_F(DownloadsTest, AnUnsentLoaderIsDoneOnlyWhereTheGameSaysSo) {
  // Nothing has been sent by either loader, so the setting alone decides what IsDone tells.
  DownLoader planes({.unsentIsDone = true}), shapes({.unsentIsDone = false});
  EXPECT_TRUE(planes.IsDone());
  EXPECT_FALSE(shapes.IsDone());
  DownloadManager manager;
  // An empty address gives no loader and leaves nothing active.
  EXPECT_EQ(manager.Download("", FileAt("x")), nullptr);
  EXPECT_EQ(manager.ActiveCount(), 0);
}

TEST_F(DownloadsTest, AQueueStopsAtItsFirstFailureAndIsDoneOnce) {
  server.On("/a", {.body = "a"});
  // No answer is set for /b, the second of the three entries, so the queue fails there and must
  // never ask for /c.
  server.On("/c", {.body = "c"});
  ReplaceFile(FileAt("b"), AsBytes("old b"));
  DownloadManager manager;
  DownloadQueue queue(&manager);
  queue.Add(server.Address("/a"), FileAt("a"));
  queue.Add(server.Address("/b"), FileAt("b"));
  queue.Add(server.Address("/c"), FileAt("c"));
  std::vector<float> progress;
  int done = 0;
  queue.ProgressEvent.Add(this, [&](DownloadQueue& q) { progress.push_back(q.Progress()); });
  queue.DoneEvent.Add(this, [&] { ++done; });
  ASSERT_TRUE(queue.Download());
  // A queue that is running refuses to start again.
  EXPECT_FALSE(queue.Download());
  Pump(manager, [&] { return done > 0; });
  // Further updates give a second DoneEvent the chance to show itself.
  for (int i = 0; i < 5; ++i) manager.Update();

  EXPECT_EQ(done, 1);
  EXPECT_TRUE(queue.IsFail());
  EXPECT_EQ(Content(FileAt("a")), "a");
  // The old file of the failed entry is gone, unlike after the failure of a single loader, which
  // leaves its file alone.
  EXPECT_EQ(Content(FileAt("b")), "(none)");
  EXPECT_TRUE(server.Requests("/c").empty());
  ASSERT_FALSE(progress.empty());
  // The first report comes with one of three entries finished.
  EXPECT_FLOAT_EQ(progress.front(), 1.f / 3);
  EXPECT_THAT(LogText(), testing::HasSubstr("Url=" + server.Address("/b") + " Fail=True"));
}

TEST_F(DownloadsTest, ReadsTheDataFolderFirstAndCopiesOnlyWhatItFound) {
  ReplaceFile(Device::DataFolder() / "levels" / "a.xml", AsBytes("mine"));
  EXPECT_EQ(FileEx::OpenRead("levels/a.xml"), "mine");
  // Both kinds of slash lead to the same file.
  EXPECT_EQ(FileEx::OpenRead("levels\\a.xml"), "mine");
  EXPECT_EQ(FileEx::OpenRead("levels/none.xml"), std::nullopt);

  ReplaceFile(FileAt("kept.xml"), AsBytes("kept"));
  // A missing source must leave the target untouched, so the copy may not empty it beforehand.
  EXPECT_FALSE(FileEx::Copy("levels/none.xml", FileAt("kept.xml")));
  EXPECT_EQ(Content(FileAt("kept.xml")), "kept");
  EXPECT_TRUE(FileEx::Copy("levels/a.xml", FileAt("kept.xml")));
  EXPECT_EQ(Content(FileAt("kept.xml")), "mine");
  ReplaceFile(FileAt("empty"), {});
  // An empty file still counts as found: the copy succeeds and is empty as well.
  EXPECT_TRUE(FileEx::Copy(FileAt("empty"), FileAt("copy")));
  EXPECT_EQ(Content(FileAt("copy")), "");
}

TEST(PathsTest, JoinWithForwardSlashes) {
  EXPECT_EQ(PathEx::Combine("a\\b", "c"), "a/b/c");
  // A part that begins with a slash replaces all before it. Below, an empty part adds no slash,
  // and a slash already there is not doubled.
  EXPECT_EQ(PathEx::Combine("a", "/root/c"), "/root/c");
  EXPECT_EQ(PathEx::Combine("", "c"), "c");
  EXPECT_EQ(PathEx::Combine("a/", "b", "c.xml"), "a/b/c.xml");
  EXPECT_EQ(PathEx::Path2Bs("a/b"), "a\\b");
}

}  // namespace
