/*
 * The tests lay out text nodes on a page and work them as a reader would, by dragging, tapping
 * buttons and waiting, then read the component's scroll, font size, fades and words. Progress is
 * the share scrolled, 0 at the top and 1 at the end, and ScrollRange is how far there is to go.
 * Several checks use that range to tell whether the words take more or less room, since larger
 * letters or a smaller space leave more to scroll.
 */
#include "bookplayer/BookTest.h"
#include "bookplayer/components/reading/UITextComponent.h"

namespace BookPlayer {
namespace {

using UITextComponentTest = BookTest;

// Long enough to overflow the boxes used here. It goes into YAML between single quotes, so it must
// hold no apostrophe, which would end the string early.
constexpr char LongText[] =
    "Pim ran down the hill after his hat. The wind took it over the pond, over the fence, over "
    "the sleepy cow and over the roof of the mill. Pim ran and ran. The hat flew and flew. At last "
    "it "
    "came down on the head of a very surprised snowman, who said thank you and kept it.";

// The content is pasted in as YAML: plain text must bring its own quotes, while a table such as
// {default: Hat} goes in bare.
std::string TextNode(int id, std::string_view content, std::string_view extra = "") {
  return fmt::format(
      "{{id: {}, components: {{ui_text: {{content: {}, size: [400, 120], padding: [1, 1, 1, "
      "1]{}}}}}}}",
      id, content, extra);
}

TEST_F(UITextComponentTest, ALongTextScrollsGlidesAndSpringsBackFromItsEnds) {
  Open(fmt::format("[{{id: 1, nodes: [{}]}}]", TextNode(10, fmt::format("'{}'", LongText))));
  UITextComponent& text = *Find(10).Object().GetComponent<UITextComponent>();
  // Without something to scroll, the pulls below would prove nothing.
  ASSERT_GT(text.ScrollRange(), 1);
  Vec2 middle = ScreenPointOf(10);

  // Pulled down past the top, the words follow a third of the pull, and come back when let go.
  Press(middle);
  MoveFinger(middle + Vec2(0, -20));
  MoveFinger(middle + Vec2(0, -60));
  float pulled = text.Progress();
  EXPECT_LT(pulled, 0);
  // Past the top, a progress of -0.3 over a range of 6 would move the words by -0.3 / 3 * 6 =
  // -0.6.
  EXPECT_NEAR(text.ScrollPosition(), pulled / 3 * text.ScrollRange(), 1e-4f);
  Release(middle + Vec2(0, -60));
  RunFor(1);
  // It rests once a frame's step is too small to show.
  EXPECT_NEAR(text.Progress(), 0, 0.01f);
  // The rest may stop up to 0.01 short in progress, so the position is allowed a third of that
  // over the range.
  EXPECT_NEAR(text.ScrollPosition(), 0, 0.01f / 3 * text.ScrollRange());

  // Pushed up and flicked, it goes on after the finger is gone, then stops within its ends.
  Drag(middle, middle + Vec2(0, 60), 0.1f);
  // Progress is read right after the finger lifts; a higher value a little later can only come
  // from the glide.
  float letGo = text.Progress();
  EXPECT_GT(letGo, 0);
  RunFor(0.1f);
  EXPECT_GT(text.Progress(), letGo);
  RunFor(3);
  float resting = text.Progress();
  RunFor(0.5f);
  // An exact match, so the text must have come fully to rest and not creep on.
  EXPECT_EQ(text.Progress(), resting);
  EXPECT_GE(resting, 0);
  EXPECT_LE(resting, 1.01f);
}

TEST_F(UITextComponentTest, AShortTextHasNothingToScroll) {
  Open(fmt::format("[{{id: 1, nodes: [{}]}}]", TextNode(10, "'Pim.'")));
  UITextComponent& text = *Find(10).Object().GetComponent<UITextComponent>();
  EXPECT_EQ(text.ScrollRange(), 0);
  // The same push that scrolls and flicks the long text.
  Drag(ScreenPointOf(10), ScreenPointOf(10) + Vec2(0, 60), 0.1f);
  RunFor(0.2f);
  EXPECT_EQ(text.Progress(), 0);
  EXPECT_EQ(text.ScrollPosition(), 0);
}

TEST_F(UITextComponentTest, SizeButtonsStepTheTextWithinItsLimits) {
  // A button of four units under the text, on its right.
  auto button = [](int id, std::string_view type, float x) {
    // The arguments follow the order of the placeholders, with x before the type, not the order of
    // the parameters.
    return fmt::format(
        "{{id: {}, position: [{}, 0], components: {{button: {{ui_type: {}, normal: {{materials: "
        "[{{key: ''}}], vertices: [[-1, -1, 0], [1, -1, 0], [1, 1, 0], [-1, 1, 0]], indices: [[0, "
        "1, 2, 0, 2, 3]]}}}}}}}}",
        id, x, type);
  };
  // Both buttons are children of the text node, and it is that text which they change.
  Open(fmt::format(R"([{{id: 1, nodes: [{{id: 10, position: [0, 5], components: {{ui_text: {{
      content: '{}', size: [300, 80], font_size: 20}}}}, nodes: [{}, {}]}}]}}])",
                   LongText, button(11, "UI_TEXT_FONT_P", 14), button(12, "UI_TEXT_FONT_M", 18)));
  UITextComponent& text = *Find(10).Object().GetComponent<UITextComponent>();
  // The text opens at the app's size although the node gives 20; that 20 turns out to be the lower
  // limit below.
  EXPECT_EQ(text.FontSize(), UITextComponent::AppFontSize);
  float range = text.ScrollRange();
  TapNode(11);
  EXPECT_EQ(text.FontSize(), UITextComponent::AppFontSize + 2);
  EXPECT_GT(text.ScrollRange(), range);
  // More taps than are needed, so the last ones show that the size stays at its limit of 50.
  for (int i = 0; i < 20; ++i) TapNode(11);
  EXPECT_EQ(text.FontSize(), 50);
  // Twenty taps must bring it down from 50 to the node's 20 and no lower.
  for (int i = 0; i < 20; ++i) TapNode(12);
  EXPECT_EQ(text.FontSize(), 20);
}

TEST_F(UITextComponentTest, AButtonExpandsTheTextIntoItsOtherLayoutAndBack) {
  auto button = [](int id, std::string_view type, float x, std::string_view extra) {
    // The extra text lands among the node's keys just before components, so it must end with its
    // own comma.
    return fmt::format(
        "{{id: {}, position: [{}, -4, 0], {} components: {{button: {{ui_type: {}, normal: "
        "{{materials: [{{key: ''}}], vertices: [[-1, -1, 0], [1, -1, 0], [1, 1, 0], [-1, 1, 0]], "
        "indices: [[0, 1, 2, 0, 2, 3]]}}}}}}}}",
        id, x, extra, type);
  };
  Open(fmt::format(R"([{{id: 1, nodes: [{{id: 10, position: [0, 5], components: {{ui_text: {{
      content: '{}', size: [300, 80], expand_size: [600, 400], expand_position: [-150, -200],
      expand_speed: 0.4, expand_font_size: 30, has_expanded_background: true}}}},
      nodes: [{}, {}]}}]}}])",
                   LongText, button(11, "UI_TEXT_EXPAND", 14, ""),
                   button(12, "UI_TEXT_COLLAPSE", 18, "ui_text_expanded: true,")));
  UITextComponent& text = *Find(10).Object().GetComponent<UITextComponent>();
  int expanded = 0, collapsed = 0, settled = 0;
  Owner counting;
  text.onExpand.Add(&counting, [&] { ++expanded; });
  text.onCollapse.Add(&counting, [&] { ++collapsed; });
  text.onCompleteAnimation.Add(&counting, [&] { ++settled; });
  // Node 12 is marked ui_text_expanded, so it is hidden until the text is expanded, and node 11 is
  // the other way round.
  EXPECT_FALSE(Find(12).Visible());
  float range = text.ScrollRange();

  // The tap only begins the change. The text still counts as collapsed while it fades out, and
  // takes its new layout later.
  TapNode(11);
  // While it fades, a second toggle is not taken.
  text.SetExpanded(false);
  RunFor(0.1f);
  EXPECT_LT(Find(10).Opacity(), 1);
  EXPECT_FALSE(text.IsExpanded());
  RunFor(0.5f);
  EXPECT_TRUE(text.IsExpanded());
  // One expansion, no collapse and one finished animation: the toggle made during the fade was
  // dropped and not kept for later.
  EXPECT_EQ(std::tuple(expanded, collapsed, settled), std::tuple(1, 0, 1));
  EXPECT_EQ(Find(10).Opacity(), 1);
  EXPECT_EQ(text.FontSize(), 30);
  // The larger box holds more of the words, so less is left to scroll.
  EXPECT_LT(text.ScrollRange(), range);
  EXPECT_TRUE(Find(12).Visible());
  EXPECT_FALSE(Find(11).Visible());

  TapNode(12);
  RunFor(0.6f);
  EXPECT_FALSE(text.IsExpanded());
  // The counts run on from the first change, so the way back adds one collapse and a second
  // finished animation.
  EXPECT_EQ(std::tuple(expanded, collapsed, settled), std::tuple(1, 1, 2));
  EXPECT_EQ(text.FontSize(), UITextComponent::AppFontSize);
  EXPECT_TRUE(Find(11).Visible());
}

TEST_F(UITextComponentTest, TheWordsFadeOnlyAtAnEdgeBeyondWhichMoreWordsLie) {
  Open(fmt::format("[{{id: 1, nodes: [{}]}}]", TextNode(10, fmt::format("'{}'", LongText))));
  UITextComponent& text = *Find(10).Object().GetComponent<UITextComponent>();
  constexpr float No = UITextComponent::NoFade, Soft = UITextComponent::EdgeFade;
  // Half a second gives the edges time to reach their fade before they are compared.
  RunFor(0.5f);
  // Left, bottom, right, top: at the start more words lie below.
  EXPECT_NEAR(text.ClipFade().y, Soft, 0.5f);
  EXPECT_EQ(text.ClipFade().w, No);
  EXPECT_EQ(text.ClipFade().x, No);
  // At the end it is the other way round: the words left over lie above, so the top edge fades and
  // the bottom does not.
  text.SetProgress(1);
  RunFor(0.5f);
  EXPECT_NEAR(text.ClipFade().w, Soft, 0.5f);
  EXPECT_NEAR(text.ClipFade().y, No, 0.5f);
}

TEST_F(UITextComponentTest, PaddingGivenAsAVectorNarrowsTheWords) {
  // A built book holds its padding as a vector of four numbers, not as a list.
  Hashtable book = BookYaml::Parse(fmt::format("[{{id: 1, nodes: [{}, {}]}}]",
                                               TextNode(10, fmt::format("'{}'", LongText)),
                                               TextNode(11, fmt::format("'{}'", LongText))));
  // These tables must share their contents with the book. If any step gave a copy, the new padding
  // would never reach the page and both ranges would be equal.
  Hashtable scene = TableOf(ListOf(book["scenes"])[0]);
  Hashtable node = TableOf(ListOf(scene["nodes"])[1]);
  Hashtable text = TableOf(TableOf(node["components"])["ui_text"]);
  // Only node 11 is changed; node 10 keeps its list of ones for comparison.
  text.Set("padding", Vec4(0, 8, 0, 8));
  Open(book);
  float wide = Find(10).Object().GetComponent<UITextComponent>()->ScrollRange();
  float narrow = Find(11).Object().GetComponent<UITextComponent>()->ScrollRange();
  // More padding leaves less room for the same words, so there is more to scroll.
  EXPECT_GT(narrow, wide + 1);
}

TEST_F(UITextComponentTest, AContentTableIsReadUnderTheNameOfThePlayersLocale) {
  struct Case {
    const char* locale;
    const char* content;
    const char* shown;
  };
  // A name with a region is found from the bare locale: "pt" takes pt_Pt even where a plain pt
  // stands beside it, and "de" takes de_DE. "en" is found under its plain name. A locale with no
  // entry gets the default, and with no default either the text is empty.
  for (Case c : {Case{"pt", "{default: Hat, pt_Pt: Chapeu, pt: Wrong}", "Chapeu"},
                 Case{"de", "{default: Hat, de_DE: Hut}", "Hut"},
                 Case{"en", "{default: Hat, en: Cap}", "Cap"}, Case{"fr", "{default: Hat}", "Hat"},
                 Case{"it", "{en: Cap}", ""}}) {
    SCOPED_TRACE(c.locale);
    // The locale is set before the page opens, and the book lists it among its own.
    player->locale = c.locale;
    Open(fmt::format("{{locales: [{}], scenes: [{{id: 1, nodes: [{}]}}]}}", c.locale,
                     TextNode(10, c.content)));
    EXPECT_EQ(Find(10).Object().GetComponent<UITextComponent>()->Text(), c.shown);
    Close();
  }
}

}  // namespace
}  // namespace BookPlayer
