/*
 * Makes a tap on an off-centre section scroll it to the centre, and a tap on a centred one open
 * it. The flag canOpenSection separates the two: scrolling clears it and reaching the centre sets
 * it.
 */
#include "content/items/ColoringGamePlatform.h"

#include "content/packs/DownloadAnalyticsSender.h"
#include "shell/services/preferences/UserPreferences.h"

namespace Common::ContentPackDownload {

void ColoringGamePlatform::OnStarted() {
  _scrollInput = Object().GetComponentInParent<VelmoCore::Scroll::ScrollInput>();
}

void ColoringGamePlatform::OnStartScroll() {
  // Taps cannot hit the section while it moves; OnEndScroll turns the collider on again.
  SetColliderState(false);
  canOpenSection = false;
}

void ColoringGamePlatform::OnCenterPosition() {
  if (_scrollInput) _scrollInput->SetEnabled(true);
  canOpenSection = true;
}

void ColoringGamePlatform::OnItemClicked() {
  if (canOpenSection) return;
  // The input stays off until OnCenterPosition, so a drag cannot interrupt the centring.
  if (_scrollInput) _scrollInput->SetEnabled(false);
  TapTheContentHandle(_objectId, CentreSeconds, Ease::Linear, {});
}

void ColoringGamePlatform::OnItemDownloaded() {
  LoadStarted();
  OnSceneLoadInvoked();
}

void ColoringGamePlatform::OnSceneLoadInvoked() {
  // A tap that only asked for centring also gets here if the pack is downloaded.
  if (!canOpenSection) return;
  SetColliderState(false);
  UserPreferences::ColoringMenuScrollCurrentId = _objectId;
  _coloringMainScroll->TapToPlatform(_objectId);
  Signals::Get<Game::Analytics::SendSubGameTapEventSignal>().Dispatch(
      std::string(EnumName(game.MiniGamesType())), Object().Name());
}

}  // namespace Common::ContentPackDownload
