#include "content/zip/SettingsBookRows.h"

#include <fmt/ranges.h>

#include "content/zip/AssetsManager.h"
#include "content/zip/BooksDownloadManager.h"
#include "content/zip/GameManagerBrio.h"
#include "engine/canvas/graphics/Text.h"
#include "server/TestServer.h"
#include "shell/services/preferences/UserPreferences.h"
#include "support/EngineTest.h"

using BrioGame::Game::Store::SettingsLegacyGameItem;
using namespace Vezododod::ZoltGame;

namespace {

// Each book's size is rounded to a tenth, half to even, before the row adds it up.
TEST(SettingsBookRowsTest, AddsTheBooksSizesRoundedToATenth) {
  struct Case {
    std::vector<float> sizes;
    std::string shown;
  };
  for (const Case& c : std::vector<Case>{{{1.25f, 0.75f}, "2"},
                                         {{0.04f}, "0"},
                                         {{2.25f, 0.3f}, "2.5"},
                                         {{1.2f, 1.2f, 1.2f}, "3.6"},
                                         {{}, "0"}}) {
    float sum = 0;
    for (float size : c.sizes) sum += SettingsLegacyGameItem::RoundSize(size);
    EXPECT_EQ(SettingsLegacyGameItem::FormatSize(sum), c.shown) << testing::PrintToString(c.sizes);
  }
  EXPECT_FLOAT_EQ(SettingsLegacyGameItem::RoundSize(1.25f), 1.2f);
  EXPECT_FLOAT_EQ(SettingsLegacyGameItem::RoundSize(0.75f), 0.8f);
}

class SettingsBookRowTest : public EngineTest {
 protected:
  VezodOdod::PlayerService::Project Book(int id) {
    VezodOdod::PlayerService::Project project;
    project.ID = id;
    project.Name = fmt::format("Book {}", id);
    project.Legacy = true;
    VezodOdod::PlayerService::LegacyAsset asset;
    asset.Locale = "en";
    asset.Location = server.Address(fmt::format("/books/{}-en.zip", id));
    project.Assets.push_back(asset);
    return project;
  }

  // The downloads row of these books, not yet shown, with the store that lists them.
  void LoadRow(const std::vector<int>& ids) {
    LoadYaml(fmt::format(R"(
- name: Services
  components: [Vezododod.ZoltGame.AssetsManager, BooksDownloadManager, GameManagerBrio]
- name: Row
  active: false
  components:
    - SettingsGameBookStoreByProjects: {{serverGameMultiContainerData: [{}]}}
    - SettingsLegacyGameItem: {{sizeText: Size}}
  children:
    - {{name: Size, components: [Text]}}
)",
                         fmt::join(ids, ", ")));
    AssetsManager::instance->Initialize();
    VezodOdod::PlayerService::StoreData store;
    for (int id : ids) store.Projects.push_back(Book(id));
    GameManagerBrio::Instance->OnComponentsInitialized(store, false);
  }

  TestServer server;
};

TEST_F(SettingsBookRowTest, ProbesEachBookOnceAndAsksAgainOnlyForTheOnesThatFailed) {
  constexpr int64_t Mebibyte = 1 << 20;
  server.Handle("/books/1-en.zip", [](const TestServer::Request&) {
    return TestServer::Reply{.body = std::string(Mebibyte * 5 / 4, 'z')};
  });
  server.Handle("/books/2-en.zip", [](const TestServer::Request&) {
    return TestServer::Reply{.body = std::string(Mebibyte * 3 / 4, 'z')};
  });
  server.Handle("/books/3-en.zip",
                [](const TestServer::Request&) { return TestServer::Reply{.status = 500}; });
  LoadRow({1, 2, 3});
  Get("Row").SetActive(true);
  // A failed probe counts as nothing; its book's size stays unknown.
  auto answered = [] { return UserPreferences::Instance()->GetCachedBookSize(3, "") == 0; };
  ASSERT_TRUE(RunUntil([&] { return answered() && Get<Text>("Row/Size").GetText() == "2"; }));
  EXPECT_EQ(server.Requests().size(), 3u);
  EXPECT_EQ(Get<Text>("Row/Size").GetText(), "2");
  EXPECT_FLOAT_EQ(UserPreferences::Instance()->GetCachedBookSize(1, ""), 1.2f);
  EXPECT_FLOAT_EQ(UserPreferences::Instance()->GetCachedBookSize(2, ""), 0.8f);

  UserPreferences::Instance()->SetBookSizeToCache(3, "", -1);
  Get("Row").SetActive(false);
  Get("Row").SetActive(true);
  ASSERT_TRUE(RunUntil(answered));
  EXPECT_EQ(Get<Text>("Row/Size").GetText(), "2");
  ASSERT_EQ(server.Requests().size(), 4u);
  EXPECT_THAT(server.Requests().back().path, testing::HasSubstr("3-en"));
}

// A row whose sizes could not be learned says nothing of its size, rather than that it takes none.
TEST_F(SettingsBookRowTest, ARowOfBooksWhoseProbesAllFailedShowsNoSize) {
  server.Handle("/books/3-en.zip",
                [](const TestServer::Request&) { return TestServer::Reply{.status = 500}; });
  LoadYaml(R"(
- name: Services
  components: [Vezododod.ZoltGame.AssetsManager, BooksDownloadManager, GameManagerBrio]
- name: Row
  active: false
  components:
    - SettingsGameBookStoreByProjects: {serverGameMultiContainerData: [3]}
    - SettingsLegacyGameItem: {sizeText: Size}
  children:
    - {name: Size, components: [{Text: {text: "?"}}]}
)");
  AssetsManager::instance->Initialize();
  VezodOdod::PlayerService::StoreData store;
  store.Projects.push_back(Book(3));
  GameManagerBrio::Instance->OnComponentsInitialized(store, false);
  Get("Row").SetActive(true);
  ASSERT_TRUE(RunUntil([&] { return server.Requests().size() == 1; }));
  RunUntil([&] { return UserPreferences::Instance()->GetCachedBookSize(3, "") == 0; });
  EXPECT_EQ(Get<Text>("Row/Size").GetText(), "");
}

// A server that ignores the range and sends on past what a probe reads is not believed.
TEST_F(SettingsBookRowTest, AProbeAnsweredWithMoreThanAProbeReadsLearnsNoSize) {
  const std::map<int, std::pair<int, float>> books = {{3, {(64 << 10) + 1, 0.f}},
                                                      {4, {64 << 10, 5.f}}};
  for (const auto& [id, reply] : books) {
    server.Handle(fmt::format("/books/{}-en.zip", id), [bytes = reply.first](const auto&) {
      return TestServer::Reply{.body = std::string(bytes, 'z'),
                               .headers = {{"Content-Range", "bytes 0-2048/5242880"}},
                               .chunked = true};
    });
  }
  LoadRow({3, 4});
  for (int id : {3, 4}) UserPreferences::Instance()->SetBookSizeToCache(id, "", -1);
  Get("Row").SetActive(true);
  auto size = [](int id) { return UserPreferences::Instance()->GetCachedBookSize(id, ""); };
  ASSERT_TRUE(RunUntil([&] { return size(3) >= 0 && size(4) >= 0; }));
  for (const auto& [id, reply] : books) EXPECT_FLOAT_EQ(size(id), reply.second) << reply.first;
}

}  // namespace
