#include "engine/particles/ParticleSystem.h"
#include "games/spellnook/common/SpellnookScenesManager.h"
#include "games/spellnook/hero/HeroSignals.h"

namespace Spellnook {

// The sparkles, hearts and ice of the hero's reactions. When a reaction is over the panel and the
// cupboard answer again, and every reaction but eating ends in a burst.
class HeroAnimationParticles : public Component {
 public:
  void EnableMagicParticles() {
    if (_magicParticles) _magicParticles->SetActive(true);
  }
  void PlayIceParticles() {
    for (const Ref<ParticleSystem>& ice : _iceParticles)
      if (ice) ice->Play();
  }
  void PlayHeartParticles() {
    if (_heartParticles) _heartParticles->Play();
  }
  void OnAnimationsComplete() {
    if (ScrollMenuDragManager::instance) {
      ScrollMenuDragManager::instance->canDrag = true;
      ScrollMenuDragManager::instance->canShowPanel = true;
    }
    Signals::Get<ToggleCupboardSignal>().Dispatch(true);
    if (_magicParticles) _magicParticles->SetActive(false);
    if (_selectedBaseElement && _selectedBaseElement->GetGameName() != EnumName(GameType::Food) &&
        _burstForRacoon) {
      _burstForRacoon->SetActive(false);
      _burstForRacoon->SetActive(true);
    }
  }

 private:
  void OnFirstFrame() override {
    Signals::Get<HeroAnimationParametrsSignal>().AddListener(
        this, &HeroAnimationParticles::GetSelectedElement);
    Signals::Get<HeroAnimationEndSignal>().AddListener(
        this, &HeroAnimationParticles::OnAnimationsComplete);
    Signals::Get<HeroEnableMagicParticlesSignal>().AddListener(
        this, &HeroAnimationParticles::EnableMagicParticles);
    Signals::Get<HeroPlayIceParticlesSignal>().AddListener(
        this, &HeroAnimationParticles::PlayIceParticles);
    if (SpellnookScenesManager::Instance)
      SpellnookScenesManager::Instance->LoadSceneCompleted.Add(
          this, &HeroAnimationParticles::SetMenuParticlesState);
    SetMenuParticlesState();
  }
  void OnDestroy() override {
    Signals::Get<HeroAnimationParametrsSignal>().RemoveListener(
        this, &HeroAnimationParticles::GetSelectedElement);
    Signals::Get<HeroAnimationEndSignal>().RemoveListener(
        this, &HeroAnimationParticles::OnAnimationsComplete);
    Signals::Get<HeroEnableMagicParticlesSignal>().RemoveListener(
        this, &HeroAnimationParticles::EnableMagicParticles);
    Signals::Get<HeroPlayIceParticlesSignal>().RemoveListener(
        this, &HeroAnimationParticles::PlayIceParticles);
    if (SpellnookScenesManager::Instance)
      SpellnookScenesManager::Instance->LoadSceneCompleted.Remove(
          this, &HeroAnimationParticles::SetMenuParticlesState);
  }

  void GetSelectedElement(Ref<BaseElement> element) { _selectedBaseElement = element; }

  // The hall's effects are there only in the hall.
  void SetMenuParticlesState() {
    bool inHall = !SpellnookScenesManager::Instance ||
                  SpellnookScenesManager::Instance->CurrentSceneName() == SceneName::Menu;
    if (_heartParticles) _heartParticles->Object().SetActive(inHall);
    for (const Ref<ParticleSystem>& ice : _iceParticles)
      if (ice) ice->Object().SetActive(inHall);
  }

  Ref<SceneObject> _magicParticles, _burstForRacoon;
  Ref<ParticleSystem> _heartParticles;
  std::vector<Ref<ParticleSystem>> _iceParticles;
  Ref<BaseElement> _selectedBaseElement;

  ENGINE_COMPONENT(HeroAnimationParticles, Component,
                   Fields(_magicParticles, _burstForRacoon, _heartParticles, _iceParticles),
                   Operations(EnableMagicParticles, PlayIceParticles, PlayHeartParticles));
};

}  // namespace Spellnook
