#include "shell/parents/ReadyToPlayScreen.h"

#include "engine/device/KeyValueStore.h"
#include "engine/device/Links.h"
#include "ui/screens/WebPages.h"

namespace UI::ReadyToPlayPopup {

void ReadyToPlayScreen::OnAwakened() {
  if (_privacyPolicyScreen) _privacyPolicyScreen->SetActive(false);
  if (_termsOfUseDialog) _termsOfUseDialog->SetActive(false);
}

void ReadyToPlayScreen::TryShowScreen() {
  if (KeyValueStore::Has(AcceptedKey)) {
    _onCanNotShowScreen();
    return;
  }
  Signals::Get<ShowScreenSignal>().Dispatch(_screenID.ID());
}

void ReadyToPlayScreen::HandleAcceptButton() {
  KeyValueStore::SetInt(AcceptedKey, 1);
  KeyValueStore::Save();
  Signals::Get<HideActiveScreenSignal>().Dispatch();
  Accepted();
}

Task<> ReadyToPlayScreen::OpenUrlAsync(std::string url) {
  if (co_await _internetChecker.CheckConnectionAsync()) {
    Links::Open(VelmoCore::UI::WebPages::AddressOf(url));
    co_return;
  }
  Ref<SceneObject> page = url == _privacyPolicyLink ? _privacyPolicyScreen : _termsOfUseDialog;
  if (page) page->SetActive(true);
}

}  // namespace UI::ReadyToPlayPopup
