#include "bookplayer/BookTest.h"
#include "bookplayer/resources/QualityManager.h"
#include "bookplayer/resources/ScreenOrientationManager.h"
#include "engine/device/Device.h"

namespace BookPlayer {
namespace {

// A weak family of graphics chips keeps soft particles off; all others follow the shader level.
TEST(QualityManagerTest, SoftParticlesNeedTheShaderLevelAndNoWeakChip) {
  struct Case {
    int shaderLevel;
    const char* device;
    bool soft;
  };
  for (const Case& c : {Case{35, "PowerVR SGX 540", false},
                        {35, " powervr sgx 542 ", false},
                        {35, "PowerVR SGX 543", true},
                        {29, "PowerVR SGX 543", false},
                        {35, "PowerVR SGX 543MP4", true},
                        {30, "Mesa llvmpipe", true},
                        {29, "Mesa llvmpipe", false}}) {
    EXPECT_EQ(QualityManager(c.shaderLevel, c.device).softParticlesEnabled, c.soft)
        << c.shaderLevel << " " << c.device;
  }
}

// Named before the player is made.
struct WeakChip {
  WeakChip() : driver(std::exchange(Device::Info().graphicsDevice, "PowerVR SGX 540")) {}
  ~WeakChip() { Device::Info().graphicsDevice = driver; }
  std::string driver;
};

class DeviceManagersTest : WeakChip, public BookTest {};

TEST_F(DeviceManagersTest, ThePlayerAsksTheDriverThatDrawsAndAnOrientationIsToldOnce) {
  Open("[{id: 1}]");
  EXPECT_FALSE(player->qualityManager->softParticlesEnabled);

  using Orientation = ScreenOrientationManager::ScreenOrientation;
  ScreenOrientationManager& screen = *player->screenOrientationManager;
  std::vector<Orientation> told;
  screen.onOrientationChange.Add(this,
                                 [&](Orientation orientation) { told.push_back(orientation); });
  for (Orientation asked : {Orientation::Portrait, Orientation::Portrait, Orientation::Landscape}) {
    screen.SetOrientation(asked);
  }
  EXPECT_EQ(told, (std::vector{Orientation::Portrait, Orientation::Landscape}));
}

}  // namespace
}  // namespace BookPlayer
