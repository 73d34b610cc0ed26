// Gives a text the size and line spacing that suit the app's language.
#pragma once

#include "engine/Engine.h"
#include "engine/localization/Localization.h"
#include "engine/text/TextBlock.h"

namespace VelmoCore::Utils::TextFix {

struct LanguagesForScale {
  std::string languageCode;
  // A size, not a factor.
  int fontScale = 0;
  float lineSpacing = 1;

  ENGINE_RECORD(LanguagesForScale, Fields(languageCode, fontScale, lineSpacing));
};

class ScaleTextFont : public Component {
 public:
  void ScaleFontSize() {
    if (isSelfExecute) ForceScaleFontSize();
  }
  void ForceScaleFontSize();
  // The engine joins letters and orders each line after wrapping, so only the breaks need care.
  void FixRTL(const std::string& newText);
  // Fills the table afresh, from the text's own size and spacing.
  void AddDefaultLocales();
  static int FixFontSize(int size) { return std::min(size, LargestFontSize); }

  // The first entry whose code holds `code`; every entry holds an empty one.
  static const LanguagesForScale* EntryFor(const std::vector<LanguagesForScale>& table,
                                           std::string_view code);

  const std::vector<LanguagesForScale>& LanguagesForScaleTable() const { return languagesForScale; }

 private:
  static constexpr int LargestFontSize = 300;

  void OnCreate() override {
    if (text) ReadStartValues();
  }
  void OnEnable() override {
    Localization::LanguageChanged().Add(this, &ScaleTextFont::ScaleFontSize);
  }
  void OnDisable() override { Localization::LanguageChanged().RemoveAllOf(this); }
  void OnFirstFrame() override { ScaleFontSize(); }

  // The own object's text when none is set. False when there is none.
  bool FindText();
  void ReadStartValues();

  bool isSelfExecute = true;
  std::vector<LanguagesForScale> languagesForScale;
  Ref<TextBlock> text;
  int startFontSize = 70;
  float startLineSpacing = 1;
  // The right-to-left language handled last, and what its text became.
  std::string lastLanguage, lastText;

  ENGINE_COMPONENT(ScaleTextFont, Component,
                   Fields(isSelfExecute, languagesForScale, text, startFontSize, startLineSpacing,
                          lastLanguage, lastText),
                   Operations(ScaleFontSize, ForceScaleFontSize, AddDefaultLocales));
};

}  // namespace VelmoCore::Utils::TextFix
