#pragma once

#include "games/spellnook/hero/HeroColors.h"
#include "games/spellnook/hero/HeroSignals.h"

namespace Spellnook {

// Recolours the raccoon's fur: a scheme drawn at random during some reactions, black during
// others (its clothes follow), and its own again when a reaction ends or a place is switched.
class HeroColorChange : public Component {
 public:
  void ChangeToDefaultColor() { _heroRenderers.UpdateColors(_defaultHeroColors); }
  // The same scheme may come twice running.
  void ChangeToRandomColor() {
    if (_randomHeroColors.empty()) return;
    int index = Random::Range(0, static_cast<int>(_randomHeroColors.size()));
    _heroRenderers.UpdateColors(_randomHeroColors[index]);
  }
  void ChangeToBlackColor() {
    _heroRenderers.UpdateColors(_blackHeroColors);
    Signals::Get<HeroChangeToBlackColorSignal>().Dispatch();
  }

 private:
  void OnFirstFrame() override {
    Signals::Get<HeroChangeToRandomColorSignal>().AddListener(
        this, &HeroColorChange::ChangeToRandomColor);
    Signals::Get<HeroChangeToDefaultColorSignal>().AddListener(
        this, &HeroColorChange::ChangeToDefaultColor);
  }
  void OnDestroy() override {
    Signals::Get<HeroChangeToRandomColorSignal>().RemoveListener(
        this, &HeroColorChange::ChangeToRandomColor);
    Signals::Get<HeroChangeToDefaultColorSignal>().RemoveListener(
        this, &HeroColorChange::ChangeToDefaultColor);
  }

  HeroRendererContainer _heroRenderers;
  HeroColorContainer _defaultHeroColors, _blackHeroColors;
  std::vector<HeroColorContainer> _randomHeroColors;

  ENGINE_COMPONENT(HeroColorChange, Component,
                   Fields(_heroRenderers, _defaultHeroColors, _blackHeroColors, _randomHeroColors),
                   Operations(ChangeToDefaultColor, ChangeToRandomColor, ChangeToBlackColor));
};

}  // namespace Spellnook
