#include <set>

#include "games/coloring/book/SequenceRandomizerFromPrefs.h"
#include "support/EngineTest.h"

using namespace ColoringBook;

namespace {

// The store lives on its own object, which outlives the scenes, as the app's does.
class SequenceRandomizerTest : public EngineTest {
 protected:
  SequenceRandomizerTest() {
    LoadYaml("- {name: Prefs, components: [AutoPrefsProxy: {password: p, salt: s}]}");
    Get("Prefs").KeepAcrossScenes();
    Reload();
  }
  // A fresh scene, as after a restart, whose randomizer reads what the store keeps.
  SequenceRandomizerFromPrefs& Reload() {
    LoadYaml(
        "- {name: It, components: [ColoringBook.SequenceRandomizerFromPrefs: {prefsName: loops}]}");
    auto& it = Get<SequenceRandomizerFromPrefs>("It");
    it.Initialize();
    return it;
  }
  static std::vector<int> Draw(SequenceRandomizerFromPrefs& it, int count) {
    std::vector<int> drawn;
    for (int i = 0; i < count; ++i) drawn.push_back(it.GetIndex());
    return drawn;
  }
};

TEST_F(SequenceRandomizerTest, GivesEachIndexOnceATurnInOneOrderThatSurvivesARestart) {
  auto& it = Get<SequenceRandomizerFromPrefs>("It");
  it.SetMax(5);
  std::vector<int> first = Draw(it, 5);
  EXPECT_EQ(std::set<int>(first.begin(), first.end()), (std::set<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(Draw(it, 5), first);
  Draw(it, 2);

  auto& again = Reload();
  again.SetMax(5);
  std::vector<int> rest = Draw(again, 3);
  EXPECT_EQ(rest, std::vector<int>(first.begin() + 2, first.end()));
}

TEST_F(SequenceRandomizerTest, ASmallerMaximumKeepsTheOrderButGivesOnlyIndicesBelowIt) {
  auto& it = Get<SequenceRandomizerFromPrefs>("It");
  it.SetMax(5);
  std::vector<int> order = Draw(it, 5);
  it.SetMax(3);
  std::vector<int> below;
  for (int index : order)
    if (index < 3) below.push_back(index);
  EXPECT_EQ(Draw(it, 3), below);
  EXPECT_EQ(Draw(it, 3), below);
  // The larger order is still kept, and each of its indices comes again.
  it.SetMax(5);
  std::vector<int> whole = Draw(it, 5);
  EXPECT_EQ(std::set<int>(whole.begin(), whole.end()), (std::set<int>{0, 1, 2, 3, 4}));
}

TEST_F(SequenceRandomizerTest, AnEmptyOrderIsAMistake) {
  auto& it = Get<SequenceRandomizerFromPrefs>("It");
  EXPECT_THROW(it.GetIndex(), std::logic_error);
  it.SetMax(0);
  EXPECT_THROW(it.GetIndex(), std::logic_error);
}

}  // namespace
