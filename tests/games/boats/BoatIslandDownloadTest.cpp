/*
 * Runs the download of an asset label end to end against a local server. The fixture writes
 * encoded packs and a catalog into `site`, copies that folder as the shipped one, serves the
 * original and then loads the asset manager. Tests take an asset by label, start its download and
 * run frames until it ends. The manager sits in a static instance, which the fixture clears
 * afterwards.
 */
#include "engine/delivery/Delivery.h"
#include "engine/device/Device.h"
#include "games/boats/islands/AssetManager.h"
#include "server/TestServer.h"
#include "support/EngineTest.h"

namespace {

using namespace Boats;

// Island content under the label "islands" on the service; "menu" ships with the app and is on
// the device from the start.
class BoatIslandDownloadTest : public EngineTest {
 protected:
  // Both packs are published before the folder is copied, so the shipped catalog lists them both.
  // The server address and main catalog are set before the scene creates the AssetManager.
  BoatIslandDownloadTest() {
    Publish({.name = "menu", .shipped = true, .labels = {"home"}}, {Entry("title", "one")});
    Publish({.name = "reef", .labels = {"islands"}}, {Entry("coral", std::string(5'000, 'x'))});
    std::filesystem::copy(site, DataFolder() / "shipped");
    server.ServeFolder("/content", site);
    Application::Launch().server = server.Address();
    Assets::SetCacheFolder(Device::PackFolder());
    Delivery::AddMainCatalog(DataFolder() / "shipped", "1");
    LoadYaml("- {name: Assets, components: [AssetManager]}");
  }
  ~BoatIslandDownloadTest() override { AssetManager::Instance = {}; }

  static PackEntry Entry(std::string name, std::string_view text) {
    return {std::move(name), "file", {}, Bytes(text.begin(), text.end())};
  }
  // Size, hash and file name come from the encoded bytes, so catalog and file agree. The catalog
  // is rebuilt from all of `packs`, so a second call keeps the first pack listed.
  void Publish(PackInfo pack, const std::vector<PackEntry>& entries) {
    Bytes bytes = Pack::Encode(entries);
    pack.size = std::ssize(bytes);
    pack.sha256 = Sha256(bytes);
    pack.file = fmt::format("{}-{}.pack", pack.name, pack.sha256.substr(0, 8));
    for (const PackEntry& entry : entries) pack.entries[entry.kind].push_back(entry.name);
    ReplaceFile(site / pack.file, bytes);
    packs[pack.name] = pack;
    Catalog catalog;
    for (const auto& [name, each] : packs) catalog.packs.push_back(each);
    ReplaceFile(site / Catalog::FileName("1"), AsBytes(ToJson(catalog).Dump()));
  }
  // An empty result means no answer came in time; it equals neither true nor false, so a test
  // expecting false can't pass on silence.
  std::optional<bool> Downloaded(const std::string& label) {
    std::optional<bool> answer;
    AssetManager::Instance->AssetIsDownloaded(label, [&](bool value) { answer = value; });
    RunUntil([&] { return answer.has_value(); }, 2);
    return answer;
  }

  Path site = DataFolder() / "site";
  std::map<std::string, PackInfo> packs;
  TestServer server;
};

TEST_F(BoatIslandDownloadTest, ALabelIsDownloadedOnceHoweverManyAskAndThenIsOnTheDevice) {
  EXPECT_EQ(Downloaded("home"), true);
  EXPECT_EQ(Downloaded("islands"), false);
  auto asset = AssetManager::Instance->TryGetAsset("islands");
  int64_t remaining = 0;
  asset->GetRemainSize([&](int64_t bytes) { remaining = bytes; });
  EXPECT_GT(remaining, 5'000);

  int completed = 0;
  asset->onDownloadComplete = [&] { ++completed; };
  asset->Download();
  EXPECT_EQ(AssetManager::Instance->TryGetAsset("islands"), asset);
  asset->Download();
  ASSERT_TRUE(asset->IsDownloading());
  EXPECT_TRUE(RunUntil([&] { return !asset->IsDownloading(); }, 10));
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(asset->DownloadOperation().Succeeded());
  // A finished asset leaves the register, so the next request gets a different object while
  // `asset` still holds the finished operation.
  EXPECT_FALSE(AssetManager::Instance->IsRegistered("islands"));
  EXPECT_NE(AssetManager::Instance->TryGetAsset("islands"), asset);
  EXPECT_EQ(Downloaded("islands"), true);
  EXPECT_THAT(LogText(), testing::HasSubstr("*** Download islands operation status is Succeeded"));
}

TEST_F(BoatIslandDownloadTest, ATamperedPackIsRefusedAndTheLabelStaysMissing) {
  // What the service sends is not what its catalog promises.
  Bytes bytes = ReadFile(site / packs["reef"].file);
  // Flipping bits in one byte keeps the length, so the size still matches the catalog and just the
  // hash differs.
  bytes[bytes.size() / 2] ^= 0x55;
  ReplaceFile(site / packs["reef"].file, bytes);

  auto asset = AssetManager::Instance->TryGetAsset("islands");
  bool completed = false;
  asset->onDownloadComplete = [&] { completed = true; };
  asset->Download();
  // The completion callback also runs on failure; success has to be read from the operation.
  EXPECT_TRUE(RunUntil([&] { return completed; }, 10));
  EXPECT_FALSE(asset->DownloadOperation().Succeeded());
  EXPECT_FALSE(AssetManager::Instance->IsRegistered("islands"));
  EXPECT_EQ(Downloaded("islands"), false);
  EXPECT_THAT(LogText(), testing::HasSubstr("operation status is Failed"));
}

}  // namespace
