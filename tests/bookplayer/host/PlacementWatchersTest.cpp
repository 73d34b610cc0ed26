/*
 * Drives two components that keep looking through the scene for objects which turn up late, and
 * checks what they make of them. Objects are created in stages with simulated time between, so a
 * watcher that searched just once at the start would fail. The fixture installs a recording host
 * in Placements for the length of a test. One test reads the placement names which that host
 * collected, the other reads the watcher's own state.
 */
#include "bookplayer/components/controls/ButtonComponent.h"
#include "bookplayer/host/PlacementWatchers.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "shell/services/Placements.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using namespace BookPlayer;

namespace {

// Keeps the names of custom placements in the order they were asked for. The main screen and
// authorisation placements leave no trace here, so an empty list says nothing about them.
struct RecordingHost : Owner, IPlacementHost {
  Task<> ShowCustomPlacementAsync(std::string name, CancellationToken, std::string) override {
    names.push_back(name);
    return {};
  }
  Task<> ShowPlacementMainScreenStartAsync(CancellationToken) override { return {}; }
  Task<> ShowPlacementMainScreenReturnAsync(CancellationToken) override { return {}; }
  Task<> ShowPlacementAuthAsync(CancellationToken, std::string) override { return {}; }
  void SetCurrentIsland(const std::string& name) override { island = name; }
  std::string CurrentIsland() const override { return island; }
  Task<bool> TryListenActions() override { return Completed(false); }

  std::string island = "MainMenu";
  std::vector<std::string> names;
};

class PlacementWatchersTest : public EngineTest {
 protected:
  // Placements is given the address of a member, so the destructor takes it out again before that
  // member is gone.
  PlacementWatchersTest() { Placements::SetHost(&host); }
  ~PlacementWatchersTest() override { Placements::SetHost({}); }

  // The book comes some time after the player, and the buttons of its display later still.
  SceneObject& AddHud() {
    SceneObject& book = *SceneObject::Create("The Sleepy Dragon", &Get("Player"));
    return *SceneObject::Create("Layout Template (HUD)", &book);
  }

  RecordingHost host;
};

TEST_F(PlacementWatchersTest, TheContentsButtonOfTheFairyTalesIsAPlacementOnlyThere) {
  struct Case {
    const char* island;
    bool destroyedFirst;
    std::vector<std::string> announced;
  };
  for (const Case& each : std::vector<Case>{{"FairyTailsGame", false, {"InterTrigger"}},
                                            {"MainMenu", false, {}},
                                            // It stops looking when it goes.
                                            {"FairyTailsGame", true, {}}}) {
    host.island = each.island;
    // One host serves all the cases, so names left from the case before would count against this
    // one.
    host.names.clear();
    LoadYaml("- {name: Player, components: [FTContentsButtonListenet]}");
    RunFor(0.5f);
    SceneObject& hud = AddHud();
    RunFor(0.5f);
    // The display is there by now but its buttons are not, so the component goes while it still
    // has something to look for.
    if (each.destroyedFirst)
      Get("Player").GetComponent<FTContentsButtonListenet>()->DestroyComponent();
    SceneObject::Create("Next", &hud)->AddComponent<ButtonComponent>();
    Ref<ButtonComponent> button =
        SceneObject::Create("Button", &hud)->AddComponent<ButtonComponent>();
    RunFor(0.5f);
    // Both buttons are pressed, yet one name at most is expected, so a watcher that announced
    // every button would fail.
    hud.Find("Next")->GetComponent<ButtonComponent>()->OnPointerDownAction();
    button->OnPointerDownAction();
    EXPECT_EQ(host.names, each.announced) << each.island;
  }
}

TEST_F(PlacementWatchersTest, TheScannerWatchSeesTheBalloonsRiseThenTheInfoButtonAndEndsOnDestroy) {
  LoadYaml(R"(
    - {name: Book, components: [DinoObjectsCatcher]}
    - {name: Page, children: [{name: Red Baloons}]})");
  DinoObjectsCatcher& catcher = Get<DinoObjectsCatcher>("Book");
  RunFor(0.5f);
  // The info button and the scanner come later.
  SceneObject& info = *SceneObject::Create("Info");
  Ref<MeshRenderer> mesh = info.AddComponent<MeshRenderer>();
  mesh->SetEnabled(false);
  SceneObject::Create("Close Scaner");
  RunFor(0.5f);
  EXPECT_EQ(catcher.infoButton.Get(), &info);

  catcher.OnSceneChange("Controls");
  catcher.OnSceneChange("Page 2 (Scene2D)");
  RunFor(2.5f);
  // The button's renderer alone is not enough: InfoShown stays false until the balloons have also
  // moved, here up to y 40.
  mesh->SetEnabled(true);
  RunFor(1.5f);
  EXPECT_FALSE(catcher.InfoShown()) << "the balloons have not risen";
  Get("Page/Red Baloons").SetLocalPosition({0, 40, 0});
  RunFor(1.5f);
  EXPECT_TRUE(catcher.InfoShown());

  // A watch that is still looking ends with its component.
  LoadYaml("- {name: Other, components: [DinoObjectsCatcher]}", "Other");
  Get<DinoObjectsCatcher>("Other").OnSceneChange("Page 3 (Scene2D)");
  // Three more seconds pass after the destruction, time for a watch that had outlived its
  // component to touch it.
  Get("Other").Destroy();
  RunFor(3);
}

}  // namespace
