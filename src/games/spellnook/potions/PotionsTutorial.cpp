#include "games/spellnook/crystals/FingerHint.h"
#include "games/spellnook/potions/PotionsSignals.h"
#include "games/spellnook/ui/TutorialSignals.h"

namespace Spellnook::Gameplay::Potions {

// 5 s after it is asked for, the hand takes a right fruit into the cauldron. A new request
// replaces the one before, so that one hand at most loops and every hide hides it.
class PotionsTutorial : public FingerHint {
 public:
  void ShowHint(Ref<SceneObject> fruit) { StartHint(WaitAndShowDragHint(fruit, _cauldron)); }
  void ShowHintWithoutDelay(Ref<SceneObject> fruit) {
    HideFinger();
    StopRoutines();
    ShowDragHint(fruit, _cauldron);
  }

 private:
  void OnEnable() override {
    Signals::Get<ShowTutorialSignal>().AddListener(this, &PotionsTutorial::ShowHint);
    Signals::Get<ShowHintsWithoutDelaySignal>().AddListener(this,
                                                            &PotionsTutorial::ShowHintWithoutDelay);
    Signals::Get<ResetTheGameSignal>().AddListener(this, &PotionsTutorial::HideHint);
    Signals::Get<Common::HideTutorialSignal>().AddListener(this, &PotionsTutorial::HideHint);
  }
  void OnDisable() override {
    Signals::Get<ShowTutorialSignal>().RemoveListener(this, &PotionsTutorial::ShowHint);
    Signals::Get<ShowHintsWithoutDelaySignal>().RemoveListener(
        this, &PotionsTutorial::ShowHintWithoutDelay);
    Signals::Get<ResetTheGameSignal>().RemoveListener(this, &PotionsTutorial::HideHint);
    Signals::Get<Common::HideTutorialSignal>().RemoveListener(this, &PotionsTutorial::HideHint);
  }
  void OnFirstFrame() override {
    if (fingerSprite) fingerSprite->SetColor(_transperent);
  }
  // The hand starts under the fruit, so that the fruit shows.
  Vec3 StartOffset() const override { return {0, -1, 0}; }

  Ref<SceneObject> _cauldron;

  ENGINE_COMPONENT(PotionsTutorial, FingerHint, Fields(_cauldron));
};

}  // namespace Spellnook::Gameplay::Potions
