/*
 * Fills the delete popup's panels from their sizes, asks before a deletion, and opens the
 * settings' popups and links. Both popups prepare their content first and then leave the showing
 * to PopupBase. The scene references are checked before use, so a scene may leave some of them
 * out.
 */
#include "shell/parents/OlderSettings.h"

#include <cmath>

#include "engine/device/Links.h"
#include "engine/localization/Localization.h"

namespace Vezododod::Brio::Popup {

void DeletePopup::Show(Callback<bool> onComplete) {
  Refresh();
  PopupBase::Show(onComplete);
}

void DeletePopup::Refresh() {
  bool any = false;
  for (GameController& panel : gameControllers) {
    bool shown = panel.size > 0;
    if (panel.gamePanel) panel.gamePanel->SetActive(shown);
    if (panel.sizePanel) {
      // The text is rounded to whole units, so 12.6 reads "13", while the panel's visibility goes
      // by the exact size.
      panel.sizePanel->SetText(std::to_string(static_cast<int>(std::round(panel.size))));
    }
    any = any || shown;
  }
  // Shown only when no panel has a size above 0, which includes an empty list.
  if (emptyText) emptyText->SetActive(!any);
}

void DeletePopup::Delete(const std::string& contentName) {
  // The name becomes part of a translation key below, so only names of known groups get through.
  if (!ParseEnum<ContentGroup>(contentName) || !deleteQwestion) return;
  std::string title = Localization::Translate("popup_delete_items");
  if (size_t at = title.find("{0}"); at != title.npos) {
    // For "tales" the three characters of "{0}" give way to the translation of
    // "mainmenu_title_tales". A title without the mark is used as it is.
    title.replace(at, 3, Localization::Translate("mainmenu_title_" + contentName));
  }
  deleteQwestion->Show(Localization::Translate("alert_btn_yes"),
                       Localization::Translate("alert_btn_cancel"), title,
                       {this, &DeletePopup::DeleteClick}, {this, [] {}});
}

void SettingsView::Show(Callback<bool> onComplete) {
  if (scroll) scroll->SetVerticalNormalizedPosition(1);
  for (const Ref<Toggle>& toggle : {useExternalStorageToggle, useAndroidNativeDownload}) {
    // The row is the toggle's grandparent. If the toggle or its parent is missing, there is no row
    // to hide.
    Ref<SceneObject> row =
        toggle && toggle->Object().Parent() ? toggle->Object().Parent()->Parent() : nullptr;
    if (row) row->SetActive(false);
  }
  PopupBase::Show(onComplete);
}

void SettingsView::ShowLanguageWindow() {
  if (languagesPopup) languagesPopup->Show();
}

void SettingsView::DeleteBooks() {
  if (deletePopup) deletePopup->Show();
}

void SettingsView::OpenURL(const std::string& url) { Links::Open(std::string(Trim(url))); }

}  // namespace Vezododod::Brio::Popup
