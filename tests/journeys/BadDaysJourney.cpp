#include <fstream>

#include "support/EngineTest.h"
#include "support/ThroughTheMenu.h"

namespace {

// What a child meets when the data folder has been damaged behind the app's back.
class BadDaysJourney : public ThroughTheMenu {
 protected:
  Path PackOf(std::string_view prefix) const {
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder() / "packs")) {
      if (entry.path().filename().string().starts_with(prefix)) return entry.path();
    }
    throw std::runtime_error(fmt::format("No pack '{}'", prefix));
  }

  // The local service, which the app started from its main thread. A process that it has just
  // made is not yet the service, so none may be found for a moment.
  std::optional<pid_t> ServiceId() const {
    std::string children = ReadProcFile(fmt::format("/proc/{0}/task/{0}/children", AppId()));
    for (const std::string& child : Split(Trim(children), ' ')) {
      pid_t id = ParseNumber<pid_t>(child).value_or(0);
      if (ReadProcFile(fmt::format("/proc/{}/comm", id)) == "zolt-service\n") return id;
    }
    return std::nullopt;
  }

  // Such files tell no size, so they are read to their end.
  static std::string ReadProcFile(const std::string& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
  }
};

// A file where the folder should be fails every write, as a read-only or full disk does.
TEST_F(BadDaysJourney, AFirstStartOnAFolderThatCannotBeWrittenHasItsBackendAndSavesNothing) {
  ReplaceFile(DataFolder(), AsBytes("not a folder"));
  StartAtMenu();
  Do("tap Settings");
  PassTheGate();
  Do("until visible SettingsTab");
  EXPECT_THAT(LogText(), testing::HasSubstr("GET /v1/user/whoami 200"));
  EXPECT_THAT(LogText(), testing::HasSubstr("It plays from what it has, and saves nothing"));
  Quit();
  EXPECT_EQ(ReadTextFile(DataFolder()), "not a folder");
}

TEST_F(BadDaysJourney, AKilledServiceIsStartedAgainAndPacksAndSignUpsStillWork) {
  StartAtMenu();
  pid_t killed = ServiceId().value();
  kill(killed, SIGKILL);
  // The signal takes effect in its own time.
  for (int step = 0; step < 600 && ServiceId().value_or(killed) == killed; ++step) Do("wait 0.1");
  EXPECT_NE(ServiceId().value_or(killed), killed);
  Open("Sizes", "SizesMenu");
  GoHome();
  Do("tap Settings");
  PassTheGate();
  Play({"until visible SettingsTab", "tap AccountTab", "wait 0.5", "tap Anonymous/SignUp",
        "until visible Consent", "wait 0.6"});
  Play({"tap Email", "type ann@example.org", "tap Password", "type secret1", "tap Consent",
        "tap Submit", "until visible Ok"});
  EXPECT_THAT(LogText(), testing::HasSubstr("The service ended with status 137; starting it"));
}

TEST_F(BadDaysJourney, ADamagedPackIsFetchedAgainInsteadOfLeavingTheLoadingScreenUp) {
  StartAtMenu();
  Download("Sizes");
  Quit();
  Path pack = PackOf("sizes-");
  const std::string whole = ReadTextFile(pack);
  // Bytes changed in place, a file cut short, an empty file.
  for (auto damage : std::vector<std::function<std::string(std::string)>>{
           [](std::string bytes) {
             for (size_t at = bytes.size() / 3; at < bytes.size(); at += 97) bytes[at] ^= 0x5a;
             return bytes;
           },
           [](std::string bytes) { return bytes.substr(0, bytes.size() / 2); },
           [](const std::string&) { return std::string(); }}) {
    ReplaceFile(pack, AsBytes(damage(whole)));
    StartAtMenu();
    Open("Sizes", "SizesMenu");
    EXPECT_FALSE(Sees("LoadingScreen"));
    GoHome();
    Quit();
  }
}

TEST_F(BadDaysJourney, ASecondCopyOnTheSameFolderSaysSoAndLeavesTheFirstAlone) {
  StartAtMenu();
  std::optional<int> status;
  {
    ChildProcess second(BuildFolder() / "zolt",
                        {"--headless", "--drive", "--data-dir", DataFolder()});
    for (int step = 0; step < 600 && !(status = second.ExitStatus()); ++step) Do("wait 0.1");
  }
  EXPECT_EQ(status, 2);
  Do("tap Settings");
  PassTheGate();
  Do("until visible SettingsTab");
}

TEST_F(BadDaysJourney, WhatAWriteCutShortLeftBehindIsSweptAtTheNextStart) {
  StartAtMenu();
  Quit();
  const std::vector<Path> leftovers = {
      DataFolder() / "key-values.json.unfinished-Ab12Cd",
      DataFolder() / "files/prefs-user-prefs.txt.unfinished-Ef34Gh",
      DataFolder() / "files/coloringbook/pages/Cat.png.unfinished-Ij56Kl"};
  for (const Path& leftover : leftovers) ReplaceFile(leftover, AsBytes("{\"half\": "));
  Launch();
  Do("until scene Menu");
  for (const Path& leftover : leftovers) EXPECT_FALSE(exists(leftover)) << leftover;
  EXPECT_TRUE(exists(DataFolder() / "files/prefs-user-prefs.txt"));
}

}  // namespace
