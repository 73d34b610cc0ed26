/*
 * Wires the listed buttons so that a click first locks them all and then requests that the top
 * screen close. Enabling the object or showing its screen unlocks them again.
 */
#include "ui/screens/ScreenButtons.h"

namespace VelmoCore::UI {

void CloseActiveScreen::OnCreate() {
  for (const Ref<Button>& button : _buttons) {
    if (!button) continue;
    // Drops handlers added earlier, so they do not run beside these two.
    button->Clicked.RemoveAll();
    button->Clicked.Add(this, &CloseActiveScreen::LockButtons);
    button->Clicked.Add(this, &CloseActiveScreen::Close);
  }
  // A screen that is shown while it hides stays enabled throughout.
  if (Ref<BaseScreen> screen = Object().GetComponentInParent<BaseScreen>(Search::All)) {
    screen->Showing.Add(this, &CloseActiveScreen::Unlock);
  }
}

void CloseActiveScreen::SetButtonsInteractable(bool interactable) {
  for (const Ref<Button>& button : _buttons) {
    if (button) button->SetInteractable(interactable);
  }
}

}  // namespace VelmoCore::UI
