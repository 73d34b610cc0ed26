#include <sstream>

#include "support/ThroughTheMenu.h"

namespace {

// A toddler's taps, drags, second fingers, back and pause, from the ring with its local service.
class ToddlerJourney : public ThroughTheMenu, public testing::WithParamInterface<int> {
 protected:
  static constexpr int Stretches = 4;
  static constexpr float StretchSeconds = 10;
  static constexpr int MostStepsHome = 5;

  // Addresses that the log shows opened before any passed gate.
  std::vector<std::string> OpenedWithoutTheGate() const {
    static constexpr std::string_view Passed = "The parents' gate was passed", Opening = "Opening ";
    std::vector<std::string> ungated;
    bool passed = false;
    std::istringstream lines(LogText());
    for (std::string line; std::getline(lines, line);) {
      if (line.find(Passed) != std::string::npos) passed = true;
      size_t at = line.find(Opening);
      if (at != std::string::npos && !passed) ungated.push_back(line.substr(at + Opening.size()));
    }
    return ungated;
  }

  // By `Home` where there is one, else by the back key.
  int StepsHome() {
    for (int steps = 0; steps <= MostStepsHome; ++steps) {
      Do("until gone LoadingScreen");
      if (SceneName() == "Menu") return steps;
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
  EXPECT_THAT(OpenedWithoutTheGate(), testing::IsEmpty());
  EXPECT_LE(StepsHome(), MostStepsHome) << "stuck in " << SceneName();
}

INSTANTIATE_TEST_SUITE_P(Seeds, ToddlerJourney, testing::Values(3, 17, 41));

}  // namespace
