// The settings and the delete popup of the older popups, which the book shelves' scenes carried:
// links to the legal pages, the language popup, and a delete popup with one panel for each group
// of content. The round menu's settings have taken their place; a scene of the older shell may
// still hold them.
#pragma once

#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/graphics/Text.h"
#include "shell/books/popups/GameWindow.h"

namespace Vezododod::Brio::Popup {

using Vezododod::ZoltGame::Legacy::WindowAlert;
using PopupBase = Vezododod::ZoltGame::Legacy::Popup;

// The groups of content of the older delete popup, by name.
enum class ContentGroup { tales, dino, nubo, cars_yarro, farm };

// Asks before deleting a group of content. It deletes no data: the sizes it knows are all 0.
class DeletePopup : public PopupBase {
 public:
  struct GameController {
    std::string namePanel;
    Ref<SceneObject> gamePanel;
    Ref<Text> sizePanel;
    // In MiB.
    float size = 0;

    ENGINE_RECORD(GameController, Fields(namePanel, gamePanel, sizePanel));
  };

  void Show(Callback<bool> onComplete = {}) override;
  void Refresh();
  // By a group's name, such as "tales"; anything else does nothing.
  void Delete(const std::string& contentName);
  void DeleteClick() { Refresh(); }

 private:
  void OnFirstFrame() override { Refresh(); }

  std::vector<GameController> gameControllers;
  Ref<WindowAlert> deleteQwestion;
  Ref<SceneObject> emptyText;

  ENGINE_COMPONENT(DeletePopup, PopupBase, Fields(gameControllers, deleteQwestion, emptyText),
                   Operations(Refresh, Delete, DeleteClick));
};

class SettingsView : public PopupBase {
 public:
  static inline Ref<SettingsView> Instance;

  // Scrolls to the start and hides the rows of the two storage toggles first.
  void Show(Callback<bool> onComplete = {}) override;
  void ShowLanguageWindow();
  void DeleteBooks();
  // With the blanks around the address taken off.
  void OpenURL(const std::string& url);
  void PrivacyPolicyClicked() { OpenURL(_privacyOfPolicyLink); }
  void TermsClicked() { OpenURL(_termOfUseLink); }
  // The support mail is the round menu's settings' now.
  void SendEmail() {}

 private:
  void OnCreate() override { Instance = this; }
  void OnDestroy() override {
    if (Instance.Get() == this) Instance = {};
  }

  Ref<Toggle> useExternalStorageToggle, useAndroidNativeDownload;
  Ref<PopupBase> languagesPopup;
  Ref<ScrollView> scroll;
  Ref<DeletePopup> deletePopup;
  std::string _termOfUseLink, _privacyOfPolicyLink;

  ENGINE_COMPONENT(SettingsView, PopupBase,
                   Fields(useExternalStorageToggle, useAndroidNativeDownload, languagesPopup,
                          scroll, deletePopup, _termOfUseLink, _privacyOfPolicyLink),
                   Operations(ShowLanguageWindow, DeleteBooks, OpenURL, PrivacyPolicyClicked,
                              TermsClicked, SendEmail));
};

}  // namespace Vezododod::Brio::Popup
