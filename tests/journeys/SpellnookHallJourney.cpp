#include <set>

#include "support/Journey.h"

namespace {

// The magic school's hall on tablets and phones.
class SpellnookHallJourney : public Journey, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    int width = 0, height = 0;
    std::sscanf(GetParam(), "%dx%d", &width, &height);
    _screen = {0, 0, float(width), float(height)};
    Launch({"--scene", "Spellnook", "--size", GetParam()});
    // The first visit's entrance pans the hall and the hero comes in; then touches are heard.
    Play({"until scene Spellnook", "until visible Handle", "wait 8"});
  }

  // Neither arrow lies on anything else that a finger aims at, and each is thumb-sized.
  void ExpectTheArrowsClear(const std::string& where) {
    Json look = Do("look");
    std::vector<std::pair<std::string, Rect>> arrows, targets;
    for (const Json& object : look["objects"].Items()) {
      const std::string& path = object["path"].AsText();
      Rect rect = FromJson<Rect>(object["rect"]);
      if (path.ends_with("/ScrollLeft") || path.ends_with("/ScrollRight")) {
        arrows.emplace_back(path, rect);
      } else if (object["tappable"].AsBool() && rect.width < _screen.width / 2) {
        // The room and the panel's bar answer all across; what a child aims at is narrower.
        targets.emplace_back(path, rect);
        seen.insert(path.substr(path.rfind('/') + 1));
      }
    }
    ASSERT_EQ(arrows.size(), 2u) << where;
    for (const auto& [arrow, rect] : arrows) {
      EXPECT_GE(rect.height, _screen.height / 8) << where << ": " << arrow;
      for (const auto& [target, other] : targets) {
        Rect both = rect.Intersection(other);
        EXPECT_FALSE(both.width > 0 && both.height > 0)
            << where << ": " << arrow << " lies on " << target;
      }
    }
  }

  // The last part of the path of every target met so far.
  std::set<std::string> seen;

 private:
  Rect _screen;
};

TEST_P(SpellnookHallJourney, TheArrowsLieOnNoDoorShelfOrButtonWhereverTheHallStands) {
  // From the left end of the hall to its right end, a short hold at a time.
  Play({"touch 0 down ScrollLeft", "wait 1.5", "touch 0 up ScrollLeft", "wait 0.3"});
  for (int step = 0; step < 16; ++step) {
    ExpectTheArrowsClear(fmt::format("{} after {} steps", GetParam(), step));
    Play({"touch 0 down ScrollRight", "wait 0.08", "touch 0 up ScrollRight", "wait 0.3"});
  }
  for (const char* place : {"Door.Crystals", "Door.Potions", "Cupboard", "Door.Dressing",
                            "Door.MagicWands", "Door.FlightOnBroom"})
    EXPECT_TRUE(seen.contains(place)) << GetParam() << ": the hall was not seen whole";
  // The open panel raises its handle and row.
  Play({"tap Handle", "wait 1.5"});
  ExpectTheArrowsClear(fmt::format("{} with the panel open", GetParam()));
  EXPECT_THAT(TakeOutputs("errors"), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Shapes, SpellnookHallJourney,
                         testing::Values("1024x768", "1152x768", "1280x720", "1560x720"));

}  // namespace
