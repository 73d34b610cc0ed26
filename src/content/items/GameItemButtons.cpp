/*
 * Translates a pack's state into the button or progress display that a tile shows. Turning on the
 * lock, download, downloaded or progress part first resets the others, so they replace one
 * another. The lists of extra objects are outside that reset and are switched separately. The
 * settings variant uses the same parts with a different mapping.
 */
#include "content/items/GameItemButtons.h"

namespace Common::ContentPackDownload {

void GameItemButtons::VisualizeGameState(GameState state) {
  switch (state) {
    case GameState::Lock:
      SetLockButtonState(true);
      // ResetAllStates leaves the object lists alone, so they are put back here.
      return SetObjectsStateOnDownload(false);
    case GameState::CanDownload:
    // A failed download shows the download button again, just like a pack that was never fetched.
    case GameState::Error:
      SetDownloadButtonState(true);
      return SetObjectsStateOnDownload(false);
    case GameState::IsLoading:
    case GameState::Processing:
      // This also switches the download objects on, so no further call is needed.
      return SetProgressVisualizerState(true);
    case GameState::Complete:
      ResetAllStates();
      SetObjectsStateOnDownload(true);
      SetObjectsStateOnDownloadCompleted(true);
      return SetPlayButtonState(true);
  }
}

void GameItemButtons::UpdateProgressVisualizer(float fraction) {
  if (progressVisualizer) progressVisualizer->Show(fraction);
}

void GameItemButtons::ResetAllStates() {
  // These calls must pass false: with true, each setter would call ResetAllStates again without
  // end.
  SetLockButtonState(false);
  SetDownloadButtonState(false);
  SetDownloadedButtonState(false);
  SetProgressVisualizerState(false);
  SetPlayButtonState(false);
}

void GameItemButtons::SetLockButtonState(bool on) {
  // The reset has to come before the toggle, or it would switch this button straight off again.
  if (on) ResetAllStates();
  ToggleLockButtonState(on);
}

void GameItemButtons::SetDownloadButtonState(bool on) {
  if (on) ResetAllStates();
  ToggleDownloadButtonState(on);
}

void GameItemButtons::SetDownloadedButtonState(bool on) {
  if (on) ResetAllStates();
  ToggleDownloadedButtonState(on);
}

void GameItemButtons::SetProgressVisualizerState(bool on) {
  if (on) {
    ResetAllStates();
    SetObjectsStateOnDownload(true);
  }
  ToggleProgressVisualizerState(on);
}

void GameItemButtons::ToggleProgressVisualizerState(bool on) {
  if (progressVisualizer) progressVisualizer->Object().SetActive(on);
}

void GameItemButtons::SetObjectsStateOnDownload(bool on) {
  for (const auto& object : _objectsToEnableOnDownload) Toggle(object, on);
  // The second list mirrors the first: what it holds is hidden while the download objects show.
  for (const auto& object : _objectsToDisableOnDownload) Toggle(object, !on);
}

void GameItemButtons::SetObjectsStateOnDownloadCompleted(bool on) {
  for (const auto& object : _objectsToEnableOnDownloadCompleted) Toggle(object, on);
}

void GameItemButtons::FadeAllAdditives(float alpha, float duration) {
  // Only the download and lock parts are faded; the progress display is left as it is.
  FadeDownloadAdditive(alpha, duration);
  FadeLockAdditive(alpha, duration);
}

void SettingsGameItemUIButtons::VisualizeGameState(GameState state) {
  switch (state) {
    case GameState::Lock:
      return SetLockButtonState(true);
    case GameState::CanDownload:
      return SetDownloadButtonState(true);
    case GameState::IsLoading:
    case GameState::Processing:
      return SetProgressVisualizerState(true);
    case GameState::Complete:
      // Here a finished pack gets the downloaded button, where the base class shows the play
      // button.
      return SetDownloadedButtonState(true);
    case GameState::Error:
      // Nothing changes on an error, so whatever the previous state showed stays.
      return;
  }
}

}  // namespace Common::ContentPackDownload
