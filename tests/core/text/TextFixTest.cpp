/*
 * Tests the components that adjust a text block: font sizes by language, cleaning of right-to-left
 * paragraphs, and letters bent along a curve. Each test loads one label, changes its language,
 * text or active state, and reads the result from the block or its laid-out glyphs.
 */
#include "core/text/ScaleTextFont.h"
#include "engine/localization/Localization.h"
#include "engine/text/TextBlock.h"
#include "support/EngineTest.h"

namespace {

using TextFixTest = EngineTest;

TEST_F(TextFixTest, ATextTakesItsLanguagesSizeAndOtherwiseItsOwn) {
  LoadYaml(R"([{name: Label, components: [Text: {fontSize: 70},
    ScaleTextFont: {languagesForScale: [{languageCode: de, fontScale: 50}]}]}])");
  Localization::SetLanguage("de");
  EXPECT_EQ(Get<TextBlock>("Label").FontSize(), 50);
  // There is no entry for "fr", so the label has to return to its own 70 and not keep the 50 from
  // "de".
  Localization::SetLanguage("fr");
  EXPECT_EQ(Get<TextBlock>("Label").FontSize(), 70);
}

TEST_F(TextFixTest, TheDefaultTableEnlargesFourLanguagesFromTheTextsOwnSizeUpTo300) {
  using VelmoCore::Utils::TextFix::ScaleTextFont;
  // A size of 70 grows to between 87 and 105. At 250 even the smallest of these rates, 87 / 70,
  // would pass 300, so all four sizes stop there.
  for (auto [size, sizes] : {std::pair(70, std::vector{94, 105, 105, 87}),
                             std::pair(250, std::vector{300, 300, 300, 300})}) {
    LoadYaml(fmt::format(
        "[{{name: Label, components: [Text: {{fontSize: {}, lineSpacing: 1.2}}, ScaleTextFont]}}]",
        size));
    auto& scale = Get<ScaleTextFont>("Label");
    // Filled afresh each time.
    scale.AddDefaultLocales();
    // The second call must replace the entries; adding to them would give eight.
    scale.AddDefaultLocales();
    const auto& table = scale.LanguagesForScaleTable();
    ASSERT_EQ(table.size(), 4u);
    std::vector<std::string> codes;
    for (size_t i = 0; i < table.size(); ++i) {
      codes.push_back(table[i].languageCode);
      EXPECT_EQ(table[i].fontScale, sizes[i]) << size << " " << table[i].languageCode;
      EXPECT_FLOAT_EQ(table[i].lineSpacing, 1.2f);
    }
    EXPECT_EQ(codes, (std::vector<std::string>{"ko", "he", "ar", "ja"}));
    // Any code is found by a plain search, so an empty one takes the first entry.
    EXPECT_EQ(ScaleTextFont::EntryFor(table, "ar"), &table[2]);
    EXPECT_EQ(ScaleTextFont::EntryFor(table, ""), &table[0]);
    EXPECT_EQ(ScaleTextFont::EntryFor(table, "fr"), nullptr);
  }
}

TEST_F(TextFixTest, RightToLeftParagraphsKeepTheirOrderWithNoBreakAfterTheLast) {
  LoadYaml("[{name: Label, components: [Text, ScaleTextFont]}]");
  auto& label = Get<TextBlock>("Label");
  label.SetText("x");
  // The Windows line break becomes a plain one, the two at the end are dropped, and the characters
  // within each paragraph keep their order.
  Get<VelmoCore::Utils::TextFix::ScaleTextFont>("Label").FixRTL("שלום עולם\r\nמה נשמע\n\n");
  EXPECT_EQ(label.GetText(), "שלום עולם\nמה נשמע");
}

TEST_F(TextFixTest, AnEmptyLabelIsBentWhenItGetsLettersAndNeverTwiceOver) {
  LoadYaml(
      "[{name: Label, components: [RectTransform: {size: [900, 100]}, Text, CurvedText: "
      "{curveScale: 10}]}]");
  auto& label = Get<TextBlock>("Label");
  // Measures how far the fifth of nine letters, the middle one, stands above the first.
  auto arch = [&] {
    auto glyphs = label.Layout().Glyphs();
    return glyphs[4].corners[0].y - glyphs[0].corners[0].y;
  };
  // The label was empty when it was loaded, so the curve has to react to the later change of text.
  label.SetText("ooooooooo");
  Step();
  float bent = arch();
  EXPECT_NEAR(bent, 90, 10);
  Get("Label").SetActive(false);
  // Switching the object on again must start from straight letters; bending the bent ones would
  // make the arch higher.
  Get("Label").SetActive(true);
  EXPECT_EQ(arch(), bent);
}

}  // namespace
