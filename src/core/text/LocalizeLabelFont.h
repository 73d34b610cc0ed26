// A label that takes its font and size from the app's language; the first entry of a language
// wins, and a size of 0 keeps the size it has.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/text/Font.h"

namespace VelmoCore::Utils::TextFix {

class LocalizeLabelFont : public Component {
 public:
  struct LangText {
    std::shared_ptr<Font> font;
    int size = 0;
    std::string code;

    ENGINE_RECORD(LangText, Fields(font, size, code));
  };

  void CustomLocalization();

 private:
  void OnCreate() override;
  void OnEnable() override { CustomLocalization(); }
  void OnDestroy() override;

  Ref<Text> text;
  std::shared_ptr<Font> defaultFont;
  int defaultSize = 0;
  std::vector<LangText> langTexts;

  ENGINE_COMPONENT(LocalizeLabelFont, Component, Fields(text, defaultFont, defaultSize, langTexts),
                   Operations(CustomLocalization));
};

}  // namespace VelmoCore::Utils::TextFix
