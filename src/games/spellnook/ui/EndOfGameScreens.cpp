/*
 * Runs the dimming sequence when a screen opens and lets subclasses reset their game through two
 * hooks, one before the dimming and one at full dark.
 */
#include "games/spellnook/ui/EndOfGameScreens.h"

#include "games/spellnook/crystals/CrystalsSignals.h"
#include "games/spellnook/flight/FlightEvents.h"

namespace Spellnook::UI::Screens {

namespace Crystals = Spellnook::Gameplay::Crystals;
using Gameplay::FlightOnBroom::FlightEvents;

void DimmingScreen::OnShow() {
  OnOpening();
  // Stops an earlier run, which would otherwise fade the same image and call `OnDark` again.
  _sequence.Kill();
  _sequence = Tweens::Sequence()
                  .Append(Tweens::Fade(_fade, DarkAlpha, DarkenSeconds))
                  .AppendCall(this, &DimmingScreen::OnDark)
                  .AppendInterval(HoldSeconds)
                  .Append(Tweens::Fade(_fade, RestingAlpha, LightenSeconds))
                  .Ease(Ease::OutSine);
}

void FoodScreen::OnDark() {
  if (Ref<FlightEvents> events = FlightEvents::Instance) events->OnResetGame();
}

void PotionsScreen::OnOpening() { Signals::Get<Crystals::ResetTheGameSignal>().Dispatch(); }

void RoundPotionsScreen::OnOpening() {
  // The override replaces the base step, so the crystals' reset is called explicitly.
  PotionsScreen::OnOpening();
  Signals::Get<Crystals::IfGameStartedSignal>().Dispatch(false);
}

}  // namespace Spellnook::UI::Screens
