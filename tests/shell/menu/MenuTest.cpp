/*
 * Runs the menu frame by frame and reads back angles, positions, stored values and the active
 * scene. The ring's tests go through OpenMenu, which sets the session and loads the built scene,
 * and then let time pass until the opening turn is over. Whatever the opening depends on has to be
 * stored before that load. The last two tests build small scenes from YAML instead, so they need
 * only a handful of components.
 */
#include <set>

#include "content/marks/NewContentPreferences.h"
#include "core/app/UserPreferences.h"
#include "engine/device/Device.h"
#include "engine/device/KeyValueStore.h"
#include "shell/menu/GamePlatforms.h"
#include "shell/menu/PropertyModifiers.h"
#include "shell/services/preferences/UserPreferences.h"
#include "support/EngineTest.h"
#include "support/ThroughTheMenu.h"
#include "ui/scroll/ScrollDirection.h"

using namespace Common::ContentPackDownload;
using Common::NewContentMarking::NewContentPreferences;
using VelmoCore::Scroll::ScrollDirection::AngleOf;

namespace {

class MenuTest : public EngineTest {
 protected:
  void OpenMenu(int session) {
    UseBuiltContent();
    UserPreferences::Instance()->SetSession(session);
    // The first start's screen would cover the ring.
    KeyValueStore::SetInt("ReadyToPlayPopup", 1);
    LoadScene("Menu");
  }
  // Drags 600 units to the left in 0.1 s, fast enough to reach the cap on speed. The extra step
  // lets the release take effect before a caller reads the first angle.
  void Fling() {
    Drag({1100, 400}, {500, 400}, 0.1f);
    Step();
  }
};

TEST_F(MenuTest, OpensOnTheNextNewGameUnlessTheChildIsNewToo) {
  struct Case {
    int session;
    bool isOldUser;
    int lastIndex;
    std::string platform;
    int storedIndex;
    float turn;
  };
  // The index stays put only in session 1 without the old user's mark: 1 opens Puzzles and remains
  // 1. Otherwise it moves on by one, so -1 gives 0 and 1 gives 2, while 7 comes back to 0. The
  // length of the turn goes with the session: 10 in session 1, even for an old user, and 5 in
  // session 3.
  const Case cases[] = {{1, false, 1, "Puzzles", 1, 10},
                        {1, true, -1, "Lullaby", 0, 10},
                        {3, false, 1, "Dinosaurs", 2, 5},
                        {3, false, 7, "Lullaby", 0, 5}};
  for (const Case& run : cases) {
    SCOPED_TRACE(&run - cases);
    Restart();
    VelmoCore::Utils::UserPrefs::UserPreferences::SetIsOldUser(run.isOldUser);
    NewContentPreferences::SetLastNewContentPlatformIndex(run.lastIndex);
    OpenMenu(run.session);
    // A turn of 10 is over after 2 s and one of 5 after 1 s; the extra 0.1 s lets it settle.
    RunFor(run.turn / 5 + 0.1f);
    EXPECT_NEAR(AngleOf(Get("Platform." + run.platform)), 0, 0.01f);
    // A turn of 10 leaves the ring at 179 degrees and one of 5 at 89.5. The far shore moves a
    // fifth as far, to 35.8 and 17.9.
    EXPECT_NEAR(AngleOf(Get("Ring")), run.turn * 17.9f, 0.01f);
    EXPECT_NEAR(AngleOf(Get("FarShore")), run.turn * 17.9f * 0.2f, 0.01f);
    EXPECT_EQ(NewContentPreferences::LastNewContentPlatformIndex(), run.storedIndex);
  }
}

// A platform that counts as downloaded on a new device must have its pack in the app.
TEST_F(MenuTest, OnlyOneGameComesWithTheAppAndItsPackIsThere) {
  OpenMenu(1);
  // The ring makes a platform only once it comes near; a first start turns to the shipped game.
  RunFor(2.1f);
  std::vector<std::string> ready;
  for (const auto& pack : Assets::Packs()) {
    // A pack's name may also be among its labels; the set keeps such a key from being listed twice
    // for one pack.
    std::set<std::string> keys(pack->labels.begin(), pack->labels.end());
    keys.insert(pack->name);
    for (const std::string& key : keys) {
      if (!UserPreferences::GetStatusOfContentPacks(key)) continue;
      ready.push_back(key);
      EXPECT_TRUE(pack->shipped) << key;
    }
  }
  EXPECT_THAT(ready, testing::ElementsAre("puzzles"));
}

TEST_F(MenuTest, AFlingIsCappedAndStopsWhileTheFocusIsAway) {
  OpenMenu(1);
  RunFor(2.1f);
  Fling();
  float before = AngleOf(Get("Ring"));
  Step();
  // DeltaAngle keeps the check true when the ring passes the point where its angle wraps.
  EXPECT_NEAR(DeltaAngle(before, AngleOf(Get("Ring"))), 1.5f, 0.11f);

  // It ends two platforms back from the shipped game, whichever game the packs place there.
  const std::vector<std::string> ring = ThroughTheMenu::RingPlatforms();
  // The size is added before 2 is taken off because the index is unsigned: in a ring of 5, from 1
  // leads to (1 + 5 - 2) % 5 = 4.
  size_t from = std::ranges::find(ring, "Puzzles") - ring.begin();
  const std::string landing = "Platform." + ring[(from + ring.size() - 2) % ring.size()];
  Loop().SetFocused(false);
  float stopped = AngleOf(Get(landing));
  RunFor(1);
  EXPECT_EQ(AngleOf(Get(landing)), stopped);
  Loop().SetFocused(true);
  RunFor(1);
  EXPECT_NEAR(AngleOf(Get(landing)), 0, 0.01f);
}

TEST_F(MenuTest, EffectsGrowAsTheirTargetNearsTheMiddle) {
  LoadYaml(R"(
- name: Target
- name: Prop
  position: [1, 1]
  components:
    - CanvasGroup
    - SizeModifier: {vectorProperties: [{objectTransform: ., minValue: [0.8, 0.8], maxValue: [1.2, 1.2]}]}
    - LocalPositionModifier: {vectorProperties: [{objectTransform: ., maxValue: [0, 2]}]}
    - CanvasGroupAlphaModifier: {canvasGroupProperties: [{canvasGroup: ., maxValue: 1}]}
    - ObjectPropertyModifierTargetSetter:
        defaultTargetTransform: /Target
        modifiers: [".:SizeModifier", ".:LocalPositionModifier", ".:CanvasGroupAlphaModifier"]
)");
  // The target's distance from the middle counts, on either side: full effect at 0, half at 1.5,
  // and none at 4, where the share stops at 0 and does not turn negative.
  for (auto [x, share] : {std::pair{0.f, 1.f}, {-1.5f, 0.5f}, {4.f, 0.f}}) {
    Get("Target").SetPosition({x, 0, 0});
    Step();
    // At half share the scale is 0.8 + 0.2 = 1. The offset is added to the prop's own place, so
    // its height is 1 + 1 = 2.
    EXPECT_THAT(Get("Prop").LocalScale(), IsNear(Vec3(Vec2(0.8f + 0.4f * share), 0)));
    EXPECT_THAT(Get("Prop").Position(), IsNear(Vec3(1, 1 + 2 * share, 0)));
    EXPECT_FLOAT_EQ(Get<CanvasGroup>("Prop").Alpha(), share);
  }
}

TEST_F(MenuTest, ADeviceWithLittleMemoryGetsTheLighterScene) {
  // The limit belongs to the lighter side: 512 MB still gets ToyRoom, 513 MB the full scene.
  for (auto [megabytes, scene] : {std::pair{512, "ToyRoom"}, {513, "PuzzlesMenu"}}) {
    Restart();
    UseBuiltContent();
    Device::Info().memoryMegabytes = megabytes;
    LoadYaml(R"(
- template: SceneManager
- name: Race
  components:
    - Camera
    - MenuCamera: {camera: .}
    - MenuContentView
    - QualityBasedGamePlatform:
        {isLocal: true, contentPlatform: ., sceneToLoad: PuzzlesMenu, lowQualitySceneToLoad: ToyRoom}
)");
    Get<GamePlatform>("Race").OnClick();
    RunUntil([] { return Scenes::Active().Name() != "Test"; });
    EXPECT_EQ(Scenes::Active().Name(), scene);
  }
}

}  // namespace
