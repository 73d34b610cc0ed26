#include <set>

#include "games/coloring/sounds/ProxyLoopedSequencedSoundPlayer.h"
#include "games/coloring/sounds/SequenceRandomizerFromPrefs.h"
#include "support/EngineTest.h"

using namespace Coloring;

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
    LoadYaml("- {name: It, components: [SequenceRandomizerFromPrefs: {prefsName: loops}]}");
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

// The tunes come in the randomizer's order, each once before any comes again, and after a restart
// the order goes on where it was.
TEST_F(SequenceRandomizerTest, TheTunesFollowTheStoredOrder) {
  auto tunes = [this] {
    LoadYaml(R"(
- name: Music
  components:
    - SequenceSoundItems: {soundItems: [A, B, C]}
    - SequenceRandomizerFromPrefs: {prefsName: tunes}
    - ProxyLoopedSequencedSoundPlayer: {sounds: ., randomizer: .}
  children: [{name: A, components: [SequenceSoundItem]}, {name: B, components: [SequenceSoundItem]}, {name: C, components: [SequenceSoundItem]}]
)");
    Get<SequenceRandomizerFromPrefs>("Music").Initialize();
    auto& music = Get<ProxyLoopedSequencedSoundPlayer>("Music");
    music.Initialize();
    return [&music] { return music.Get()->Object().Name(); };
  };
  std::function<std::string()> next = tunes();
  std::vector<std::string> turn{next(), next(), next()};
  EXPECT_EQ(std::set<std::string>(turn.begin(), turn.end()),
            (std::set<std::string>{"A", "B", "C"}));
  std::string fourth = next();
  EXPECT_EQ(fourth, turn[0]);

  next = tunes();
  EXPECT_EQ(next(), turn[1]);
}

}  // namespace
