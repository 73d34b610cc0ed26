#include <sstream>

#include "support/ThroughTheMenu.h"

namespace {

// Addresses that the log shows opened without a pass to cover them. A pass covers the one address
// that it opens at once (a store page), or, when it opens a parents' screen, every address
// opened until the last such screen has closed.
std::vector<std::string> OpenedWithoutTheGate(const std::string& log) {
  static constexpr std::string_view Passed = "The parents' gate was passed",
                                    AreaOpen = "The parents' area is open",
                                    AreaClosed = "The parents' area is closed",
                                    Opening = "Opening ";
  std::vector<std::string> ungated;
  bool passUnspent = false, inArea = false;
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);) {
    auto says = [&](std::string_view words) { return line.find(words) != std::string::npos; };
    if (says(Passed)) {
      passUnspent = true;
    } else if (says(AreaOpen)) {
      inArea = true, passUnspent = false;
    } else if (says(AreaClosed)) {
      inArea = false, passUnspent = false;
    } else if (size_t at = line.find(Opening); at != std::string::npos) {
      if (!inArea && !std::exchange(passUnspent, false)) {
        ungated.push_back(line.substr(at + Opening.size()));
      }
    }
  }
  return ungated;
}

TEST(OpenedWithoutTheGate, APassCoversOneAddressOrTheParentsAreaItOpens) {
  struct Case {
    std::vector<std::string> log;
    std::vector<std::string> ungated;
  };
  const std::string pass = "The parents' gate was passed", open = "The parents' area is open",
                    closed = "The parents' area is closed";
  for (const Case& c : std::vector<Case>{
           {{"Opening a"}, {"a"}},
           {{pass, "Opening a"}, {}},
           // The old check took one pass for every address after it.
           {{pass, "Opening a", "Opening b"}, {"b"}},
           {{pass, open, "Opening a", "Opening b", closed}, {}},
           {{pass, open, closed, "Opening a"}, {"a"}},
           // The pass that opened the area is spent on it.
           {{pass, open, "Opening a", closed, "Opening b"}, {"b"}},
           {{pass, "The parents' gate was answered wrongly", "Opening a"}, {}},
           {{"The parents' gate was answered wrongly", "Opening a"}, {"a"}},
       }) {
    std::string log;
    for (const std::string& line : c.log) log += "12:00:00.000 info    " + line + "\n";
    EXPECT_EQ(OpenedWithoutTheGate(log), c.ungated) << log;
  }
}

// A toddler's taps, drags, second fingers, back and pause, from the ring with its local service.
class ToddlerJourney : public ThroughTheMenu, public testing::WithParamInterface<int> {
 protected:
  static constexpr int Stretches = 4;
  static constexpr float StretchSeconds = 10;
  static constexpr int MostStepsHome = 5;

  // Anything of the popups' layer that can be seen.
  bool SeesAPopup() {
    Json look = Do("look");
    return std::ranges::any_of(look["objects"].Items(), [](const Json& object) {
      return object["path"].AsText().starts_with("/Screens/");
    });
  }

  // By `Home` where there is one, else by the back key, until the ring is bare.
  int StepsHome() {
    for (int steps = 0; steps <= MostStepsHome; ++steps) {
      Do("until gone LoadingScreen");
      if (SceneName() == "Menu" && !SeesAPopup()) return steps;
      Do(Sees("Home") ? "tap Home" : "back");
      Do("wait 2");
    }
    return MostStepsHome + 1;
  }
};

TEST_P(ToddlerJourney, BreaksNothingOpensNothingUngatedAndLeavesTheWayHome) {
  StartAtMenu({"--seed", std::to_string(GetParam())});
  for (int stretch = 0; stretch < Stretches; ++stretch) {
    Do(fmt::format("monkey {}", StretchSeconds));
    // A loading screen may be up at that moment, but never for good.
    Do("until gone LoadingScreen");
    EXPECT_THAT(TakeOutputs("errors"), testing::IsEmpty()) << "in stretch " << stretch;
  }
  EXPECT_THAT(OpenedWithoutTheGate(LogText()), testing::IsEmpty());
  EXPECT_LE(StepsHome(), MostStepsHome)
      << "stuck in " << SceneName() << (SeesAPopup() ? " under a popup" : "");
}

INSTANTIATE_TEST_SUITE_P(Seeds, ToddlerJourney, testing::Values(3, 17, 41));

}  // namespace
