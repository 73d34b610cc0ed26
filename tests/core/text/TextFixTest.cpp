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
  Localization::SetLanguage("fr");
  EXPECT_EQ(Get<TextBlock>("Label").FontSize(), 70);
}

TEST_F(TextFixTest, AnEmptyLabelIsBentWhenItGetsLettersAndNeverTwiceOver) {
  LoadYaml(
      "[{name: Label, components: [RectTransform: {size: [900, 100]}, Text, CurvedText: "
      "{curveScale: 10}]}]");
  auto& label = Get<TextBlock>("Label");
  auto arch = [&] {
    auto glyphs = label.Layout().Glyphs();
    return glyphs[4].corners[0].y - glyphs[0].corners[0].y;
  };
  label.SetText("ooooooooo");
  Step();
  float bent = arch();
  EXPECT_NEAR(bent, 90, 10);
  Get("Label").SetActive(false);
  Get("Label").SetActive(true);
  EXPECT_EQ(arch(), bent);
}

}  // namespace
