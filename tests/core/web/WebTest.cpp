/*
 * Runs the web layer against a local test server and the engine's data folder. The fixture points
 * the launch address at that server, and a reply is set for a path before the request goes out.
 * Afterwards the server's record shows what was sent and how often, and the data folder shows what
 * was saved.
 */
#include "core/web/CachedLoaders.h"
#include "core/web/ContentLinkReplacer.h"
#include "core/web/WebRequestSender.h"
#include "engine/device/Device.h"
#include "server/TestServer.h"
#include "support/EngineTest.h"

using namespace VelmoCore::Utils;
using testing::HasSubstr;

namespace {

struct Advert {
  std::string name;
  int views = 0;
  std::vector<float> size;

  ENGINE_RECORD(Advert, Fields(name, views, size));
};

class WebTest : public EngineTest {
 protected:
  WebTest() {
    Application::Launch().server = server.Address();
    server.On("/", {});
  }

  // Sets the reply for /rpc anew, so one test can post several times. A body that is no envelope
  // gives an empty optional, while a failed status throws.
  std::optional<ResponseData<int>> Post(TestServer::Reply reply, std::string body = "{}") {
    server.On("/rpc", std::move(reply));
    return Await(WebRequestSender::PostRequest<ResponseData<int>>(server.Address("/rpc"), body));
  }

  TestServer server;
};

TEST_F(WebTest, PostsTheEnvelopeAndReadsWhatItCanOfTheReply) {
  // The calendar is fixed because the envelope takes its Id from it: 1234 seconds give "Id":1234.
  Time::SetCalendar(std::chrono::sys_seconds(std::chrono::seconds(1234)));
  auto reply = Post({.body = R"({"id":7,"error":{"code":5,"message":"No","data":{}}})"},
                    RequestData{Json::Map{{"a", nullptr}}}.ToJsonText());
  auto request = server.Requests("/rpc").at(0);
  EXPECT_EQ(request.body, R"({"JsonRpc":"2.0","Id":1234,"Params":{"a":null}})");
  EXPECT_EQ(request.headers["content-type"], "application/json");
  EXPECT_EQ(ToJson(reply).Dump(),
            R"({"Id":7,"JsonRpc":"","Result":null,"Error":{"Code":5,"Message":"No","Data":""}})");

  for (const char* body : {"null", "<html>", "[1]"}) EXPECT_FALSE(Post({.body = body})) << body;
  EXPECT_THROW(Post({.status = 404, .body = "{}"}), WebRequestError);
}

TEST_F(WebTest, ReadsALargeReplyAndRefusesOneLargerThanJsonShouldBe) {
  auto reply = [](size_t size) {
    return TestServer::Reply{.body = R"({"id":7,"padding":")" + std::string(size, 'x') + R"("})"};
  };
  // 1 MiB of padding passes and 8 MiB is refused; the envelope has no such field, so its text is
  // skipped.
  EXPECT_EQ(Post(reply(1 << 20))->Id, 7);
  EXPECT_THROW(Post(reply(8 << 20)), WebRequestError);
}

TEST_F(WebTest, ACachedDocumentKeepsLargeIntegersAndADamagedOneCountsAsMissing) {
  LocalLoaders::CacheJsonLoader cache("Advertising");
  std::vector<std::string> loaded;
  auto load = [&] {
    cache.LoadLocalData<Advert>("main",
                                [&](auto advert) { loaded.push_back(ToJson(advert).Dump()); });
  };
  load();
  // 16777217 is the first whole number a 32-bit float cannot hold, so a detour through float would
  // change it.
  cache.SaveDataInCacheFile("main", Advert{"Farm", (1 << 24) + 1, {0.5f, 2}});
  load();
  Path file = Device::DataFolder() / "Advertising/main_data.bor";
  std::filesystem::resize_file(file, file_size(file) / 2);
  load();
  cache.SaveDataInCacheFile("main", 3);
  load();
  // Four loads leave two entries: the absent file and the halved one do not reach the callback,
  // while an intact document of the wrong shape, the number 3, arrives as null.
  EXPECT_THAT(loaded,
              testing::ElementsAre(R"({"name":"Farm","views":16777217,"size":[0.5,2.0]})", "null"));
  EXPECT_THROW(cache.SaveDataInCacheFile("../../main", 3), IoError);
}

TEST_F(WebTest, TheLinkReplacerMovesOnlyPacksThatStartWithItsPrefix) {
  using enum Delivery::Location::Kind;
  ContentLinkReplacer replacer{std::string(Delivery::ContentPrefix)};
  replacer.SetUrlToContent("http://localhost/new");
  EXPECT_EQ(Delivery::AddressOf({.file = "farm.pack"}), "http://localhost/new/farm.pack");
  EXPECT_EQ(replacer.ReplaceInternalId({Pack, "old/{content}"}), "old/{content}");
  EXPECT_EQ(replacer.ReplaceInternalId({Catalog, "{content}/a"}), "{content}/a");
}

TEST_F(WebTest, ACoverLongerThanACoverCanBeIsNotSaved) {
  Path folder = Device::DataFolder();
  LocalLoaders::TextureDownloader downloader;
  // The cover that is one byte too long comes first, since a file saved by the other would make
  // this check fail.
  for (auto [bytes, saved] : {std::pair{(8 << 20) + 1, false}, {8 << 20, true}}) {
    server.On("/cover.png", {.body = std::string(bytes, 'p')});
    Await(downloader.LoadTexture(server.Address("/cover.png"), folder / "cover.png"));
    EXPECT_EQ(exists(folder / "cover.png"), saved) << bytes;
  }
}

TEST_F(WebTest, PicturesAreFetchedOnceAndOnlyGoodOnesIntoTheDataFolder) {
  server.On("/good.png", {.body = std::string(AsText(Image({3, 2}).EncodePng()))});
  server.On("/bad.png", {.status = 404, .body = "Not found"});
  Path folder = Device::DataFolder();
  LocalLoaders::TextureDownloader downloader;
  for (int round = 0; round < 2; ++round) {
    Await(downloader.StartLoadPack({{folder / "bad.png", server.Address("/bad.png")},
                                    {folder / "good.png", server.Address("/good.png")},
                                    {folder / "../out.png", server.Address("/good.png")}}));
  }
  // One request for two rounds and two targets: the second round finds good.png on disk, and the
  // path that climbs out of the folder is not fetched.
  EXPECT_EQ(server.Requests("/good.png").size(), 1u);
  EXPECT_EQ(Await(LocalLoad::LoadTextureFromCache::GetTextureByPath(folder / "good.png"))->Size(),
            Vec2Int(3, 2));
  EXPECT_FALSE(exists(folder / "bad.png") || exists(folder / "../out.png"));

  // The picture's own server still answers; the network error in the log comes from the dead
  // launch address.
  Application::Launch().server = TestServer::DeadAddress();
  Await(downloader.LoadTexture(server.Address("/good.png"), folder / "other.png"));
  EXPECT_THAT(LogText(), HasSubstr("error network"));
}

}  // namespace
