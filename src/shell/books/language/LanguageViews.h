// Views of the shelves' language: the flag of it, the popup that chooses it, and a label that
// hides itself in the languages listed for it.
#pragma once

#include "engine/Engine.h"
#include "engine/canvas/graphics/Image.h"
#include "shell/books/popups/PopupManager.h"

namespace Vezododod::ZoltGame::Legacy {

class LanguageFlag : public Component {
 public:
  struct Flag {
    std::string code;
    std::shared_ptr<Sprite> spr;
    ENGINE_RECORD(Flag, Fields(code, spr));
  };

  void LanguageChange(const std::string& languageCode);

  Ref<UiImage> img;
  std::vector<Flag> languages;

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;

  ENGINE_COMPONENT(LanguageFlag, Component, Fields(img, languages), Operations(LanguageChange));
};

class LanguagePopup : public Popup {
 public:
  struct Row {
    std::string code;
    Ref<SceneObject> img;
    ENGINE_RECORD(Row, Fields(code, img));
  };

  void SelectLanguage(const std::string& code);

  std::vector<Row> languages;

  ENGINE_COMPONENT(LanguagePopup, Popup, Fields(languages), Operations(SelectLanguage));
};

}  // namespace Vezododod::ZoltGame::Legacy

namespace Vezododod::ZoltGame {

class FairyTailLabelSwitcherByLocale : public Component {
  void OnCreate() override;

  std::vector<std::string> _switchOffLocaleConditions;

  ENGINE_COMPONENT(FairyTailLabelSwitcherByLocale, Component, Fields(_switchOffLocaleConditions));
};

}  // namespace Vezododod::ZoltGame
