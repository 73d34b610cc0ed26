#include "games/jumblo/finale/FinalParticlesController.h"

namespace Jumblo {

// What the finale's animation calls: it brings out the restart button and the rest of the party.
class SwitchSceneComplete : public Component {
 public:
  void ActivateButton() {
    Tweens::DelayedCall(_animationDelay, this, &SwitchSceneComplete::SwitchScene);
    if (resetButton) resetButton->SetActive(true);
    ShowEffects(true);
  }

  void SwitchScene() { FinalParticlesController::instance->CompleteAnimation(); }

 private:
  void OnEnable() override { ShowEffects(false); }

  void ShowEffects(bool show) {
    for (const Ref<SceneObject>& effect : secondaryEffects) effect->SetActive(show);
  }

  Ref<SceneObject> resetButton;
  std::vector<Ref<SceneObject>> secondaryEffects;
  float _animationDelay = 2.5f;

  ENGINE_COMPONENT(SwitchSceneComplete, Component,
                   Fields(resetButton, secondaryEffects, (_animationDelay, AtLeast(0))),
                   Operations(ActivateButton, SwitchScene));
};

}  // namespace Jumblo
