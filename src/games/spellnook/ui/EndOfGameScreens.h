// The screens that open when a sub-game of the magic school ends or a round begins: the food for
// the broom flight, the wands, the two potion screens and a cloth just earned. The first four dim
// the game behind them as they open: full dark in 0.3 s, a moment, then half dark.
#pragma once

#include "engine/Engine.h"
#include "engine/canvas/graphics/Image.h"
#include "ui/screens/BaseScreen.h"

namespace Spellnook::UI::Screens {

class DimmingScreen : public BaseScreen {
 public:
  static constexpr float DarkenSeconds = 0.3f, HoldSeconds = 0.1f, LightenSeconds = 0.4f;
  static constexpr float DarkAlpha = 1, RestingAlpha = 0.5f;

 protected:
  void OnShow() override;
  // Before the dimmer starts.
  virtual void OnOpening() {}
  // Once the game behind is fully dark.
  virtual void OnDark() {}

 private:
  void OnDestroy() override { _sequence.Kill(); }

  Ref<UiImage> _fade;
  Tween _sequence;

  ENGINE_COMPONENT(DimmingScreen, BaseScreen, Fields(_fade));
};

// Starts the broom flight afresh while the screen is dark.
class FoodScreen : public DimmingScreen {
  void OnDark() override;

  ENGINE_COMPONENT(FoodScreen, DimmingScreen);
};

class MagicWandsScreen : public DimmingScreen {
  ENGINE_COMPONENT(MagicWandsScreen, DimmingScreen);
};

// Puts the crystals back before the child picks the next potion.
class PotionsScreen : public DimmingScreen {
 protected:
  void OnOpening() override;

  ENGINE_COMPONENT(PotionsScreen, DimmingScreen);
};

// Also tells the potion buttons that no round runs until one is picked.
class RoundPotionsScreen : public PotionsScreen {
  void OnOpening() override;

  ENGINE_COMPONENT(RoundPotionsScreen, PotionsScreen);
};

class UnlockedClothScreen : public BaseScreen {
  ENGINE_COMPONENT(UnlockedClothScreen, BaseScreen);
};

}  // namespace Spellnook::UI::Screens
