/*
 * Checks the lookup helpers of the game base: a table of texts by language, a bounded walk over an
 * array, and searches in the scene tree. The text tests write a real table into the device's data
 * folder and count change events through a handler on the fixture, so they cover the path from
 * file to lookup. The tree tests build small scenes from YAML and compare the objects found by
 * address.
 */
#include "engine/device/Device.h"
#include "kit/gamebase/ArrayEnumerator.h"
#include "kit/gamebase/Localization.h"
#include "kit/gamebase/SceneObjectEx.h"
#include "support/EngineTest.h"

using namespace GameBase;
using testing::ElementsAre;

namespace {

// Not the engine's, which the test's header also brings.
using GameBase::Localization;

class TablesTest : public EngineTest {
 protected:
  Localization& TableOf(const std::string& source) {
    ReplaceFile(Device::DataFolder() / "texts.tsv", AsBytes(source));
    table.Path = "texts.tsv";
    table.LanguageChanged.Add(this, [this] { ++changes; });
    return table;
  }

  Localization table;
  int changes = 0;
};

TEST_F(TablesTest, LooksUpTheTextsOfTheChosenLanguage) {
  // The table mixes in what a reader must cope with: a byte-order mark before the header, a
  // comment row behind spaces, an empty line, a repeated id, and a row that lacks the third
  // column.
  Localization& texts = TableOf(
      "\xEF\xBB\xBFid\ten\tru\n"
      "Title\tHello\tPrivet\n"
      "   # Title\tcomment\tkommentarij\n"
      "\n"
      "Lines\tA<br>B\tA<br>B\n"
      "Title\tHello again\tSnova privet\n"
      "Short\tonly english\n");
  texts.SetLanguage("RU");
  EXPECT_EQ(texts.Language(), "RU");
  EXPECT_EQ(changes, 1);
  // The later of the two "Title" rows wins, and the case of the id does not matter.
  EXPECT_EQ(texts.Get("TITLE"), "Snova privet");
  EXPECT_EQ(texts.Get("lines"), "A\nB");
  EXPECT_TRUE(texts.Contains("title"));
  EXPECT_FALSE(texts.Contains("Short"));
  EXPECT_EQ(texts.Get("Menu.Play"), "{Menu.Play}");
  EXPECT_EQ(texts.Get(""), "");

  // Neither the current language in another case nor one without a column counts as a change, so
  // the event count stays at 1.
  texts.SetLanguage("ru");
  texts.SetLanguage("de");
  EXPECT_EQ(texts.Language(), "RU");
  EXPECT_EQ(changes, 1);
}

TEST_F(TablesTest, AHandlerAddedTwiceHearsAChangeOnce) {
  struct Listener : Owner {
    int heard = 0;
    void Hear(Localization&) { ++heard; }
  } listener;
  Localization& texts = TableOf("id\ten\tru\nTitle\tHello\tPrivet\n");
  texts.LanguageChanged.Add(&listener, &Listener::Hear);
  texts.LanguageChanged.Add(&listener, &Listener::Hear);
  texts.SetLanguage("ru");
  EXPECT_EQ(listener.heard, 1);
  EXPECT_EQ(changes, 1);
}

TEST(ArrayEnumeratorTest, StopsAtItsEndBound) {
  int numbers[] = {10, 11, 12, 13, 14};
  // The end is an index that is itself left out, not a length: (2, 3) yields one element, 12.
  auto walk = [&](int start, int end) {
    std::vector<int> seen;
    ArrayEnumerator<int> each(numbers, start, end);
    while (each.MoveNext()) seen.push_back(each.Current());
    EXPECT_EQ(each.Current(), 0);
    each.Dispose();
    EXPECT_FALSE(each.MoveNext());
    return seen;
  };
  EXPECT_THAT(walk(0, 3), ElementsAre(10, 11, 12));
  EXPECT_THAT(walk(2, 3), ElementsAre(12));
}

TEST_F(TablesTest, SearchesTheTreeDepthFirst) {
  LoadYaml(R"(
    - name: Root
      children:
        - {name: Arm, children: [{name: Hand}]}
        - {name: hand, active: false}
        - {name: Leg}
  )");
  SceneObject* root = &Get("Root");
  // The last argument turns off case matching. "Hand" under Arm is met before its uncle "hand",
  // since Arm's children come before Arm's siblings.
  EXPECT_EQ(SceneObjectEx::FindRecursive(root, "HAND", true), &Get("Root/Arm/Hand"));
  EXPECT_EQ(SceneObjectEx::FindRecursive(root, "HAND"), nullptr);
  EXPECT_EQ(SceneObjectEx::FindRecursive(root, "hand"), &Get("Root/hand"));
  EXPECT_EQ(SceneObjectEx::FindChild(root, "Hand", true), &Get("Root/hand"));
  EXPECT_EQ(SceneObjectEx::FindChild(root, "Root"), nullptr);
  // The search by predicate tests the starting object first, while the search by name above leaves
  // it out.
  EXPECT_EQ(SceneObjectEx::FindChild(root, [](SceneObject&) { return true; }), root);
  EXPECT_EQ(SceneObjectEx::LastChild(root), &Get("Root/Leg"));
  EXPECT_EQ(SceneObjectEx::GetSiblingIndex(&Get("Root/Leg")), 2);
  EXPECT_EQ(SceneObjectEx::GetChild(root, 3), nullptr);
  EXPECT_EQ(SceneObjectEx::GetChildCount(nullptr), 0);
  EXPECT_EQ(SceneObjectEx::GetSiblingIndex(nullptr), -1);
  EXPECT_EQ(SceneObjectEx::FindRecursive(nullptr, "Root"), nullptr);
}

TEST_F(TablesTest, FindsTheFirstControlThatCanBeUsed) {
  LoadYaml(R"(
    - name: Panel
      children:
        - {name: Hidden, active: false, components: [RectTransform, Button]}
        - {name: Off, components: [RectTransform, {Button: {enabled: false}}]}
        - {name: Box, children: [{name: Ok, components: [RectTransform, Button]}]}
  )");
  EXPECT_EQ(&SceneObjectEx::FindSelectable(&Get("Panel"))->Object(), &Get("Panel/Box/Ok"));
  EXPECT_EQ(SceneObjectEx::FindSelectable(&Get("Panel/Off")), nullptr);
  EXPECT_EQ(SceneObjectEx::FindSelectable(nullptr), nullptr);
}

}  // namespace
