/*
 * Writes a valid and a damaged pack to the data folder and loads them one after the other. Load
 * only starts the work: Settle has to update the manager until the load has ended before the
 * result is read. A second load is refused while one runs, and so is a pack that is already held.
 */
#include "kit/gamebase/AssetBundleManager.h"

#include "engine/device/Device.h"
#include "support/EngineTest.h"

using namespace GameBase;

namespace {

class AssetBundleManagerTest : public EngineTest {
 protected:
  // Updates the manager each frame until its load has ended.
  void Settle() {
    RunUntil([&] {
      bundles.Update();
      return !bundles.IsLoad();
    });
  }

  AssetBundleManager bundles;
  std::vector<std::string> heard;
};

TEST_F(AssetBundleManagerTest, APackLoadsOnceAndADamagedOneIsToldOfToo) {
  PackEntry red;
  red.name = "red";
  red.kind = "file";
  ByteView colour = AsBytes("ff0000");
  red.bytes.assign(colour.begin(), colour.end());
  ReplaceFile(Device::DataFolder() / "tiles.pack", Pack::Encode({red}));
  ReplaceFile(Device::DataFolder() / "broken.pack", AsBytes(std::string_view("not a pack")));
  bundles.LoadedEvent.Add(this, [&](AssetBundleManager& manager) {
    // IsLoad is still true while the event is raised, so a listener notes "loaded" and not "idle".
    heard.push_back(manager.IsLoad() ? "loaded" : "idle");
  });

  ASSERT_TRUE(bundles.Load("tiles.pack"));
  EXPECT_FALSE(bundles.Load("broken.pack"));
  EXPECT_EQ(bundles.Progress(), 0.f);
  Settle();
  ASSERT_TRUE(bundles.Get("tiles.pack"));
  EXPECT_EQ(AsText(bundles.Get("tiles.pack")->Read("file", "red")), "ff0000");
  EXPECT_FALSE(bundles.Load("tiles.pack"));
  EXPECT_EQ(bundles.Progress(), 1.f);

  ASSERT_TRUE(bundles.Load("broken.pack"));
  Settle();
  // A damaged pack ends its load and raises the event like a good one; only the null result tells
  // them apart.
  EXPECT_EQ(bundles.Get("broken.pack"), nullptr);
  EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "loaded"}));

  // Upload drops the held pack, after which the same name can be loaded anew.
  bundles.Upload("tiles.pack");
  EXPECT_EQ(bundles.Get("tiles.pack"), nullptr);
  EXPECT_TRUE(bundles.Load("tiles.pack"));
}

}  // namespace
