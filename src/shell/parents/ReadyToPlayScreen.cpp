#include "shell/parents/ReadyToPlayScreen.h"

#include "engine/device/KeyValueStore.h"
#include "engine/device/Links.h"
#include "ui/screens/ScreenController.h"
#include "ui/screens/WebPages.h"

namespace UI::ReadyToPlayPopup {

void ReadyToPlayScreen::OnAwakened() {
  if (_privacyPolicyScreen) _privacyPolicyScreen->Object().SetActive(false);
  if (_termsOfUseDialog) _termsOfUseDialog->Object().SetActive(false);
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
  Ref<BaseScreen> page = url == _privacyPolicyLink ? Ref<BaseScreen>(_privacyPolicyScreen)
                                                   : Ref<BaseScreen>(_termsOfUseDialog);
  if (!page) co_return;
  Ref<VelmoCore::UI::ScreenController> controller =
      Object().GetComponentInParent<VelmoCore::UI::ScreenController>(Search::All);
  if (controller) co_return controller->ShowScreen(page);
  page->Object().SetActive(true);
  page->Show();
}

}  // namespace UI::ReadyToPlayPopup
