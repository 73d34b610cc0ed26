/*
 * Turns the hero's signals into effects. While it listens, one signal stores the element in play,
 * others switch on the magic object or play the ice, and the end signal hands control back to the
 * player and may fire the burst. Each finished scene load also decides whether the heart and ice
 * objects are active at all.
 */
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
    // Sent even when there is no drag manager, so the cupboard does not depend on it.
    Signals::Get<ToggleCupboardSignal>().Dispatch(true);
    if (_magicParticles) _magicParticles->SetActive(false);
    // The element is the last one announced by HeroAnimationParametrsSignal; with none announced
    // yet there is no burst.
    if (_selectedBaseElement && _selectedBaseElement->GetGameName() != EnumName(GameType::Food) &&
        _burstForRacoon) {
      // The burst stays active after it is shown, so it is switched off first to make the next
      // switch on a real change.
      _burstForRacoon->SetActive(false);
      _burstForRacoon->SetActive(true);
    }
  }

 private:
  void OnFirstFrame() override {
    Listen(true);
    // A scene may have finished loading before this began to listen, so the state is set once by
    // hand.
    SetMenuParticlesState();
  }
  void OnDestroy() override { Listen(false); }

  // Starts or stops hearing the hero's signals and the places' switches.
  void Listen(bool on) {
    Hear<HeroAnimationParametrsSignal>(on, &HeroAnimationParticles::GetSelectedElement);
    Hear<HeroAnimationEndSignal>(on, &HeroAnimationParticles::OnAnimationsComplete);
    Hear<HeroEnableMagicParticlesSignal>(on, &HeroAnimationParticles::EnableMagicParticles);
    Hear<HeroPlayIceParticlesSignal>(on, &HeroAnimationParticles::PlayIceParticles);
    if (Ref<SpellnookScenesManager> places = SpellnookScenesManager::Instance) {
      if (on)
        places->LoadSceneCompleted.Add(this, &HeroAnimationParticles::SetMenuParticlesState);
      else
        places->LoadSceneCompleted.Remove(this, &HeroAnimationParticles::SetMenuParticlesState);
    }
  }
  // Adding and removing go through the same call, so the two lists of listeners cannot drift
  // apart.
  template <class Signal, class Method>
  void Hear(bool on, Method method) {
    if (on)
      Signals::Get<Signal>().AddListener(this, method);
    else
      Signals::Get<Signal>().RemoveListener(this, method);
  }

  void GetSelectedElement(Ref<BaseElement> element) { _selectedBaseElement = element; }

  // The hall's effects are there only in the hall.
  void SetMenuParticlesState() {
    // With no scenes manager the place counts as the hall, and the effects stay on.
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
