#include "engine/tween/Tweens.h"
#include "games/spellnook/hero/HeroSignals.h"

namespace Spellnook {

struct HeroMagicWand {
  MagicWandType type = MagicWandType::RedWand;
  Ref<SceneObject> wandObj;
  ENGINE_RECORD(HeroMagicWand, Fields(type, wandObj));
};

// The wand in the hero's hand: the one of its spell shows, the others hide. It goes
// `PutAwaySeconds` after the spell is over, with the magic, and at once when the hero is reset.
class HeroMagicWands : public Component {
 public:
  void EnableWand(MagicWandType type) {
    _putAway.Kill();
    for (const HeroMagicWand& wand : _wands)
      if (wand.wandObj) wand.wandObj->SetActive(wand.type == type);
  }
  void HideWands() {
    for (const HeroMagicWand& wand : _wands)
      if (wand.wandObj) wand.wandObj->SetActive(false);
  }

 private:
  static constexpr float PutAwaySeconds = 0.2f;

  void OnFirstFrame() override {
    HideWands();
    Signals::Get<EnableWandSignal>().AddListener(this, &HeroMagicWands::EnableWand);
    Signals::Get<HeroAnimationEndSignal>().AddListener(this, &HeroMagicWands::PutAway);
    Signals::Get<HeroResetDragSignal>().AddListener(this, &HeroMagicWands::HideWands);
  }
  void OnDestroy() override {
    Signals::Get<EnableWandSignal>().RemoveListener(this, &HeroMagicWands::EnableWand);
    Signals::Get<HeroAnimationEndSignal>().RemoveListener(this, &HeroMagicWands::PutAway);
    Signals::Get<HeroResetDragSignal>().RemoveListener(this, &HeroMagicWands::HideWands);
    _putAway.Kill();
  }
  void PutAway() {
    _putAway.Kill();
    _putAway = Tweens::DelayedCall(PutAwaySeconds, this, [this] { HideWands(); });
  }

  std::vector<HeroMagicWand> _wands;
  Tween _putAway;

  ENGINE_COMPONENT(HeroMagicWands, Component, Fields(_wands), Operations(HideWands));
};

}  // namespace Spellnook
