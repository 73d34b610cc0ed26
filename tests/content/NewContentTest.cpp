#include "content/marks/NewContentItems.h"
#include "core/app/UserPreferences.h"
#include "support/EngineTest.h"

using namespace Common::NewContentMarking;

namespace {

using NewContentTest = EngineTest;

TEST_F(NewContentTest, StaysNewUntilEnteredAndMakesItsEntranceOnceInAVersion) {
  enum Deed { Nothing, Centre, Enter };
  struct Run {
    std::string version;
    bool flagged, isNew, hasMarker;
    Deed deed;
  };
  const Run runs[] = {
      {"1.0", false, false, false, Nothing}, {"1.0", true, false, false, Nothing},
      {"1.1", true, true, true, Nothing},    {"1.1", true, true, true, Centre},
      {"1.1", true, true, false, Nothing},   {"1.2", false, true, true, Enter},
      {"1.2", false, false, false, Nothing}, {"1.3", false, false, false, Nothing},
      {"1.4", true, true, true, Nothing},
  };
  std::vector<std::string> history;
  for (const Run& run : runs) {
    SCOPED_TRACE(&run - runs);
    Restart();
    Application::Launch().version = run.version;
    if (history.empty() || history.back() != run.version) history.push_back(run.version);
    VelmoCore::Utils::UserPrefs::UserPreferences::SetAppAllVersions(history);
    LoadYaml(ReplaceAll(R"(
- name: Farm
  components:
    - NewContentGamePlatform: {view: ., newContentData: {gameType: FarmGame}, isNewForCurrentVersion: FLAG}
    - NewContentItemView: {markerTemplate: {object: Marker}, objectsToEnable: [Glow]}
  children:
    - name: Glow
    - name: Marker
      active: false
      components: [Animator: {machine: {parameters: {CanShow: bool}, states: {Idle: {}}}}]
)",
                        "FLAG", run.flagged ? "true" : "false"));
    EXPECT_EQ(Get("Glow").IsActive(), run.isNew);
    EXPECT_EQ(Get("Marker").IsActive(), run.hasMarker);
    auto& mark = Get<NewContentGamePlatform>("Farm");
    if (run.deed == Enter) mark.OnEntered();
    if (run.deed == Centre) {
      EXPECT_TRUE(mark.TryAnimate());
      EXPECT_FALSE(mark.TryAnimate());
      EXPECT_TRUE(Get<Animator>("Marker").GetBool("CanShow"));
    }
  }
}

}  // namespace
