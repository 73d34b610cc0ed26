/*
 * Shows a pack's size in its row and passes on taps that may start a download. The size comes from
 * the cache or, if none is known, from a request answered by signal.
 */
#include "content/items/SettingsGameItem.h"

#include "shell/services/preferences/UserPreferences.h"
#include "shell/services/screens/UIController.h"

namespace Common::ContentPackDownload {

float SettingsGameItem::CachedSize() const {
  return UserPreferences::GetCachedSizeOfContentPack(game.Key());
}

void SettingsGameItem::OnStarted() {
  Signals::Get<DeleteGameSignal>().AddListener(this, &SettingsGameItem::OnDeletedGame);
  Signals::Get<SizeReceivedSignal>().AddListener(this, &SettingsGameItem::OnSizeReceived);
  // The listeners are added first, so that even an answer sent during this dispatch is caught.
  if (CachedSize() < 0) return Signals::Get<SizeGetSignal>().Dispatch(game.LabelReference());
  OnSizeReceived(game.Key(), CachedSize());
}

void SettingsGameItem::OnSizeReceived(const std::string& key, float size) {
  // Every row hears the signal, so the key picks the one it is for.
  if (sizeText && key == game.Key()) sizeText->SetText(fmt::format("{:.1f}", size));
}

void SettingsGameItem::OnClick() {
  UIController::PlayClickSound();
  if (currentState != GameState::Processing && currentState != GameState::Complete) OnItemClicked();
}

void SettingsGameItem::OnDeletedGame() {
  // The signal names no pack, so a row that is loading must keep its progress from being reset by
  // another's deletion.
  bool keepsProgress =
      currentState == GameState::IsLoading &&
      UserPreferences::Instance()->GetIsDownloadCurrentGame(std::string(EnumName(GameType())));
  if (buttons && !keepsProgress) buttons->UpdateProgressVisualizer(0);
}

}  // namespace Common::ContentPackDownload
