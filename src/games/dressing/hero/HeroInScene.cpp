/*
 * Moves a hero to the position and scale set for the sub-scene that has just loaded, or hides it.
 * The scene manager's load-complete event runs SetupHero, which picks a branch by the current
 * sub-scene. Wherever the hero is to be seen, the branch ends in Place, which also sets up the
 * animator layers again. The hat class at the end only registers its kit base as a component.
 */
#include "games/dressing/flow/DressingEvents.h"
#include "games/dressing/flow/ScenesManagerDressing.h"
#include "games/dressing/hero/DressingHero.h"
#include "games/dressing/hero/HeroAnimator.h"
#include "kit/Kit.h"
#include "kit/transform/RotatableHats.h"

namespace Dressing {

// Places a hero for the sub-scene shown: all four stand on `Menu`, only the chosen one on
// `Dressing`.
class HeroInScene : public Component {
 public:
  void SetupHero() {
    switch (ScenesManagerDressing::Instance->CurrentSceneName()) {
      case SceneName::Dressing:
        return HandleHeroInDressing();
      case SceneName::Menu:
        return HandleHeroInMenu();
    }
  }

  void HandleHeroInMenu() { Place(_inMenuPosition, _inMenuScale); }

  // With no hero chosen yet, this takes the hiding branch, so the choice has to be made before the
  // load completes.
  void HandleHeroInDressing() {
    Ref<DressingHero> current = DressingEvents::Instance->Hero();
    if (current && current->Name() == _heroIdentifier->GetHeroName()) {
      Place(_inDressingPosition, _inDressingScale);
    } else {
      Object().SetActive(false);
    }
  }

 private:
  // Subscribed until destruction, not just while active: a hero hidden on `Dressing` must still
  // hear `Menu` load to be shown again.
  void OnFirstFrame() override {
    ScenesManagerDressing::Instance->LoadSceneComplete.Add(this, &HeroInScene::SetupHero);
  }
  void OnDestroy() override {
    if (auto manager = ScenesManagerDressing::Instance)
      manager->LoadSceneComplete.Remove(this, &HeroInScene::SetupHero);
  }

  void Place(Vec3 position, Vec3 scale) {
    // Comes first because the last visit to `Dressing` may have left the hero inactive.
    Object().SetActive(true);
    Object().SetPosition(position);
    Object().SetLocalScale(scale);
    _animatorLayerSwitcher->SetupLayers();
  }

  Ref<HeroIdentifier> _heroIdentifier;
  Ref<AnimatorLayerSwitcher> _animatorLayerSwitcher;
  Vec3 _inMenuPosition{0}, _inMenuScale{1}, _inDressingPosition{0}, _inDressingScale{1};

  ENGINE_COMPONENT(HeroInScene, Component,
                   Fields(_heroIdentifier, _animatorLayerSwitcher, _inMenuPosition, _inMenuScale,
                          _inDressingPosition, _inDressingScale),
                   Operations(SetupHero));
};

// Lets hats lean with the head: the head's angle, mapped onto 0 to 1, eases into each active hat
// animator's "Inclination".
class DressingHeroRotatableHats : public kit::RotatableHatsCore {
  ENGINE_COMPONENT(DressingHeroRotatableHats, kit::RotatableHatsCore);
};

}  // namespace Dressing
