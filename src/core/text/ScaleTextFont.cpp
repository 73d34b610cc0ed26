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

// Gives a text the size and line spacing that suit the app's language.
class ScaleTextFont : public Component {
 public:
  void ScaleFontSize() {
    if (isSelfExecute) ForceScaleFontSize();
  }

  void ForceScaleFontSize() {
    if (!text && !TakeOwnText()) return;
    std::string code = Localization::CurrentLanguageCode();
    auto entry = std::ranges::find_if(languagesForScale, [&](const LanguagesForScale& each) {
      return Contains(each.languageCode, code);
    });
    if (!languagesForScale.empty()) {
      bool listed = entry != languagesForScale.end();
      text->SetFontSize(listed ? entry->fontScale : startFontSize);
      text->SetLineSpacing(listed ? entry->lineSpacing : startLineSpacing);
    }
    if (Localization::IsRightToLeft()) FixRTL(text->GetText());
  }

  // The engine joins letters and orders each line after wrapping, so only the breaks need care.
  void FixRTL(const std::string& newText) {
    if (newText.empty()) return;
    std::string lines = ReplaceAll(newText, "\r", "");
    text->SetText(lines.substr(0, lines.find_last_not_of('\n') + 1));
  }

  void AddDefaultLocales() {
    static constexpr std::pair<const char*, float> Enlarged[] = {
        {"ko", 1.35f}, {"he", 1.5f}, {"ar", 1.5f}, {"ja", 1.25f}};
    if (!text && !TakeOwnText()) return;
    for (auto [code, factor] : Enlarged) {
      languagesForScale.push_back(
          {code, FixFontSize(static_cast<int>(startFontSize * factor)), startLineSpacing});
    }
  }

  static int FixFontSize(int size) { return std::min(size, LargestFontSize); }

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

  bool TakeOwnText() {
    text = GetComponent<TextBlock>();
    if (text) ReadStartValues();
    return static_cast<bool>(text);
  }

  void ReadStartValues() {
    startFontSize = text->FontSize();
    startLineSpacing = text->LineSpacing();
  }

  bool isSelfExecute = true;
  std::vector<LanguagesForScale> languagesForScale;
  Ref<TextBlock> text;
  float startFontSize = 70, startLineSpacing = 1;

  ENGINE_COMPONENT(ScaleTextFont, Component, Fields(isSelfExecute, languagesForScale, text),
                   Operations(ScaleFontSize, ForceScaleFontSize, AddDefaultLocales));
};

}  // namespace VelmoCore::Utils::TextFix
