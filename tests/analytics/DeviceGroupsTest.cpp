/*
 * Feeds server replies about device groups to the A/B test code and checks which groups are
 * announced and remembered. Pass does one run: it sets the reply, restarts, defines two tests in
 * use and one that is not, loads the recipient and collects groups until the end is signalled.
 * What was drawn survives the restart, so the order of the calls to Pass matters.
 */
#include "analytics/groups/AbTestConfiguration.h"
#include "analytics/groups/PrefsAbTest.h"
#include "core/app/UserPreferences.h"
#include "engine/text/ITextSource.h"
#include "server/TestServer.h"
#include "support/EngineTest.h"

using namespace VelmoCore::AbTest;
using testing::ElementsAre;

namespace {

class DeviceGroupsTest : public EngineTest {
 protected:
  DeviceGroupsTest() { server.On("/generate_204", {.status = 204}); }

  // A new run with one pass. Gives the groups that it announces.
  std::vector<std::string> Pass(std::string_view replyYaml, const std::string& moreObjects = "") {
    server.On("/api/device_groups", {.body = Json::ParseYaml(replyYaml).Dump()});
    Restart();
    UseBuiltContent();
    Application::Launch().server = server.Address();
    auto configuration = Assets::Load<AbTestConfiguration>("AbTestConfiguration");
    configuration->AbTests = FromJson<std::vector<AbTestProperty>>(Json::ParseYaml(R"(
- {AbTestName: abc, UseAbtest: true, IsMutable: true, AbTestVariants: [abcA, abcB]}
- {AbTestName: xyz, UseAbtest: true, DependentProperty: {IsDepend: true, DependentAbTestVariantId: 2}}
- {AbTestName: unused})"));

    std::vector<std::string> selected;
    bool done = false;
    Owner listener;
    // The listeners go in before the scene is loaded, because the recipient begins by itself and
    // its signals could be missed.
    Signals::Get<AbTestSelectSignal>().AddListener(
        &listener,
        [&](const std::string&, const std::string& group) { selected.push_back(group); });
    Signals::Get<AbTestInitializedSignal>().AddListener(&listener, [&] { done = true; });
    LoadYaml("- {name: Groups, components: [AbTestsRecipient: {initBySelf: true}]}" + moreObjects);
    RunUntil([&] { return done; });
    return selected;
  }

  // abcA is the one variant of abc on offer for Android, as abcB is there for iOS. xyz waits for
  // abcB.
  static constexpr const char* OnlyA = R"(
Result: {available_groups: [abc_android, abcA_android, abcB_ios, xyz_android, xyz1_android]})";
  // The device is pinned to abcB; abcGone is not on offer and is skipped. Groups of "unused" are
  // offered, but that test is not in use.
  static constexpr const char* PinnedToB = R"(
Result:
  device_groups: [abcGone_android, abcB_android]
  available_groups: [abcB_android, xyz_android, xyz1_android, unused_android, unused1_android])";

  TestServer server;
};

// The first reply draws nothing because it lacks abc_android, the test itself. A kept group is not
// announced again, and an error reply changes nothing. An empty result withdraws the groups,
// announced as isNotActive, while the list of used groups still holds the earlier ones.
TEST_F(DeviceGroupsTest, AGroupStaysUntilTheServerWithdrawsIt) {
  const std::pair<const char*, std::vector<std::string>> runs[] = {
      {"Result: {available_groups: [abcA_android]}", {}},
      {OnlyA, {"abcA_android"}},
      {OnlyA, {}},
      {"Error: {Code: 5, Message: Down}", {}},
      // The second test depends on variant B of the first.
      {PinnedToB, {"abcB_android", "xyz1_android"}},
      {"Result: {}", {"isNotActive"}},
  };
  for (const auto& [reply, expected] : runs) EXPECT_EQ(Pass(reply), expected) << reply;
  EXPECT_THAT(PrefsAbTest::UsingAbTests(),
              ElementsAre("abcA_android", "abcB_android", "xyz1_android", "isNotActive"));
}

// The server's pin still moves an old user from abcA to abcB, while xyz1, which would be a new
// draw, is left out.
TEST_F(DeviceGroupsTest, AnOldUserDrawsNoNewTest) {
  Pass(OnlyA);
  VelmoCore::Utils::UserPrefs::UserPreferences::SetIsOldUser(true);
  EXPECT_THAT(Pass(PinnedToB), ElementsAre("abcB_android"));
}

// With no group drawn, the first variant's object is shown. Both objects start inactive, so an
// active one proves that its call ran.
TEST_F(DeviceGroupsTest, ScenesFollowTheDrawnVariantOrTheDefault) {
  const std::string objects = R"(
- {name: A, active: false}
- {name: B, active: false}
- name: Invoker
  components:
    - WorldText
    - AbTestDemo: {abTestName: abc, label: .}
    - AbTestVariantInvoker:
        Configuration: AbTestConfiguration
        InitBySelf: true
        WaitInitAbTest: true
        Variants:
          - {AbTestVariantName: abcA, OnRightAbTestVariant: [{target: /A, call: SetActive, with: true}]}
          - {AbTestVariantName: abcB, OnRightAbTestVariant: [{target: /B, call: SetActive, with: true}]}
)";
  Pass("Result: {}", objects);
  EXPECT_TRUE(Get("A").IsActive());
  EXPECT_FALSE(Get("B").IsActive());
  Pass(PinnedToB, objects);
  EXPECT_FALSE(Get("A").IsActive());
  EXPECT_TRUE(Get("B").IsActive());
  EXPECT_EQ(Get<ITextSource>("Invoker").ShownText(), "abcB_android");
}

}  // namespace
