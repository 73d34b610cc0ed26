#include "engine/tween/Tweens.h"
#include "games/spellnook/hero/HeroSignals.h"

namespace Spellnook {

// One wand in the hero's hand.
struct HeroMagicWand {
  MagicWandType type = MagicWandType::RedWand;
  Ref<SceneObject> wandObj;

  ENGINE_RECORD(HeroMagicWand, Fields(type, wandObj));
};

// The hero holds the wand that its reaction waves, and puts it away a moment after the reaction
// ends, as the wand's creatures go.
class HeroMagicWands : public Component {
 public:
  void EnableWand(MagicWandType type) {
    _hiding.Kill();
    for (const HeroMagicWand& wand : _wands)
      if (wand.wandObj) wand.wandObj->SetActive(wand.type == type);
  }

 private:
  static constexpr float PutAwaySeconds = 0.2f;

  void OnFirstFrame() override {
    HideAll();
    Signals::Get<EnableWandSignal>().AddListener(this, &HeroMagicWands::EnableWand);
    Signals::Get<HeroAnimationEndSignal>().AddListener(this, &HeroMagicWands::PutAway);
  }
  void OnDestroy() override {
    _hiding.Kill();
    Signals::Get<EnableWandSignal>().RemoveListener(this, &HeroMagicWands::EnableWand);
    Signals::Get<HeroAnimationEndSignal>().RemoveListener(this, &HeroMagicWands::PutAway);
  }

  void PutAway() {
    _hiding.Kill();
    _hiding = Tweens::DelayedCall(PutAwaySeconds, this, [this] { HideAll(); });
  }
  void HideAll() {
    for (const HeroMagicWand& wand : _wands)
      if (wand.wandObj) wand.wandObj->SetActive(false);
  }

  std::vector<HeroMagicWand> _wands;
  Tween _hiding;

  ENGINE_COMPONENT(HeroMagicWands, Component, Fields(_wands), Operations(EnableWand));
};

}  // namespace Spellnook
