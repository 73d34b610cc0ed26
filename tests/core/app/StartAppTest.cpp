/*
 * Checks what the app does at start-up by loading a small start scene, then reading the signals
 * sent and the preferences file written. Launch stands for a fresh start of the app with a given
 * version, while the file stays in place from one launch to the next. The remaining tests cover
 * the device's ID and country, the choice of language and the merging of collected data.
 */
#include "core/app/CountryName.h"
#include "core/app/DeviceProperties.h"
#include "core/app/HashDataCollector.h"
#include "core/app/UserPreferences.h"
#include "core/signals/AppSignals.h"
#include "engine/device/Device.h"
#include "formats/BinMsg.h"
#include "support/EngineTest.h"

namespace {

using namespace VelmoCore::Utils::DeviceData;
using formats::Hashtable;
using VelmoCore::Utils::UserPrefs::UserPreferences;
using Versions = std::vector<std::string>;

constexpr const char* StartScene = R"(
- name: Start
  components: [StartAppPersistentContainer]
  children: [{name: App, components: [StartApp, ReleaseAppConfiguration: {targetFPS: 30}]}]
)";

struct StartAppTest : EngineTest {
  // Returns the signals that were dispatched.
  std::string Launch(std::string version) {
    Restart();
    Application::Launch().version = version;
    signals.clear();
    // The listeners must be in place before the scene loads, since loading it is what sends the
    // signals.
    Signals::Get<AppLaunchSignal>().AddListener(this, [this] { signals += "launch"; });
    Signals::Get<AppUpdateSignal>().AddListener(this, [this] { signals += " update"; });
    LoadYaml(StartScene);
    return signals;
  }
  // Decodes the file itself, so a value held only in memory and not yet saved would fail the test.
  Hashtable Stored() { return formats::BinMsg::Decode(ReadFile(file)).As<Hashtable>(); }

  Path file = Device::DataFolder() / "prefs-user-prefs.txt";
  std::string signals;
};

TEST_F(StartAppTest, CountsSessionsAndVersions) {
  const struct {
    const char *version, *signals;
    bool isOld;
    // The history starts from "0". Version 1.1 is new, so it is added and sends an update; going
    // back to 1.0 does neither, as that version is already listed, and the user stays an old one.
    Versions history;
  } launches[] = {{"1.0", "launch", false, {"0", "1.0"}},
                  {"1.0", "launch", false, {"0", "1.0"}},
                  {"1.1", "launch update", true, {"0", "1.0", "1.1"}},
                  {"1.0", "launch", true, {"0", "1.0", "1.1"}}};
  int session = 0;
  for (const auto& launch : launches) {
    EXPECT_EQ(Launch(launch.version), launch.signals);
    EXPECT_EQ(Stored().Get<int>("app-session"), ++session);
    EXPECT_EQ(Stored().Get<bool>("IsOldUser"), launch.isOld);
    EXPECT_EQ(Stored().Get<Versions>("appAllVersions"), launch.history);
  }
  EXPECT_EQ(UserPreferences::AppAllVersionsString(), "0, 1.0, 1.1");

  // An emptied history with sessions already counted gets "old_version" in place of the versions
  // lost.
  UserPreferences::SetAppAllVersions({});
  EXPECT_EQ(Launch("2.0"), "launch update");
  EXPECT_EQ(UserPreferences::AppAllVersions(), (Versions{"old_version", "2.0"}));
}

TEST_F(StartAppTest, StartsAfreshFromAnUnusableFile) {
  using formats::BinMsg::Encode;
  Bytes cut = Encode(Hashtable{{"app-session", 9}, {"IsOldUser", true}});
  cut.resize(cut.size() - 4);
  // The contents are a table cut short, three zero bytes, a list instead of a table, and a session
  // of the wrong integer type. If the 9 were accepted, the session would become 10 and not 1.
  for (const Bytes& content : {cut, Bytes(3), Encode(formats::ArrayList{9}),
                               Encode(Hashtable{{"app-session", int64_t{9}}})}) {
    ReplaceFile(file, content);
    Launch("1.0");
    EXPECT_EQ(Stored().Get<int>("app-session"), 1);
  }
}

TEST_F(StartAppTest, ReloadingTheStartSceneStartsNothingTwice) {
  Launch("1.0");
  // Loaded again without a Restart, so the running app must not count a second session.
  LoadYaml(StartScene);
  EXPECT_EQ(UserPreferences::Session(), 1);
  EXPECT_EQ(Application::FrameRate(), 30);
  EXPECT_TRUE(Device::KeepsScreenAwake());
}

TEST_F(StartAppTest, TheDeviceIdIsMadeOnce) {
  Launch("1.0");
  std::string id = DeviceProperties::DeviceId;
  // The pattern is that of a random UUID: the third group begins with 4, the fourth with 8, 9, a
  // or b.
  EXPECT_THAT(id, testing::MatchesRegex(
                      "[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
  Launch("1.0");
  EXPECT_EQ(DeviceProperties::DeviceId, id);
  EXPECT_EQ(Stored().Get<std::string>("device-id"), id);
}

TEST_F(StartAppTest, ALanguageThatIsNotOnOfferIsIgnored) {
  UserPreferences::SetLanguage("German");
  // The unknown code leaves the earlier choice, stored as "de", untouched.
  UserPreferences::SetLanguage("tlh");
  EXPECT_EQ(UserPreferences::Language(), "de");
}

TEST_F(StartAppTest, TheCountryComesFromThePluginOrElseTheRegion) {
  const struct {
    const char *plugin, *region;
    // The plugin's answer wins even when it matches no country: "de" in lower case gives nothing
    // and does not fall back to France.
    std::optional<std::string> expected;
  } cases[] = {{"DE", "fr", "Germany"},
               {"de", "fr", std::nullopt},
               {nullptr, "fr", "France"},
               {nullptr, "XK", "Unknown"}};
  for (const auto& [plugin, region, expected] : cases) {
    // The plugin is shared state, so one set by an earlier case is removed first.
    CountryPlugin() = nullptr;
    if (plugin) CountryPlugin() = [plugin] { return plugin; };
    Device::Info().region = region;
    DeviceProperties::Load();
    EXPECT_EQ(DeviceProperties::DeviceCountry, expected);
  }
}

TEST_F(StartAppTest, CollectedDataRefusesAKeyThatIsGivenTwice) {
  auto collector = SceneObject::Create("A")->AddComponent<VelmoCore::Utils::HashDataCollector>();
  collector->LinkData(this, [] { return Hashtable{{"app", 1}}; });
  collector->LinkData(this, [] { return Hashtable{{"os", 2}}; });
  EXPECT_EQ(collector->GetData(), (Hashtable{{"app", 1}, {"os", 2}}));
  // Linking only stores the function; the clash over "app" shows when GetData runs them all.
  collector->LinkData(this, [] { return Hashtable{{"app", 3}}; });
  EXPECT_THROW(collector->GetData(), formats::DuplicateKey);
}

}  // namespace
