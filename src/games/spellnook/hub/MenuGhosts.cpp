/*
 * Shows one random group of ghosts when the wand's signal comes and puts all groups away when the
 * hero's animation ends. Calls run down three levels: MenuGhosts tells its groups, each group
 * passes the step on to its ghosts, and each ghost adds its own body, face and puff to what its
 * base class does. Setup has to reach the ghosts before anything else, so MenuGhosts runs it on
 * its first frame, before it listens for the wand.
 */
#include "games/spellnook/hero/HeroSignals.h"
#include "games/spellnook/hub/MenuTouchableObject.h"

// A ghost of the hall. Its group shows and hides it; tapped, it vanishes in a puff.
class MenuTouchableGhost : public Spellnook::Gameplay::Menu::MenuTouchableObject {
 public:
  // In place of its first frame, which does nothing: its group runs it before showing any ghost.
  void Setup() {
    // Recorded here because the ghost's own first frame is overridden to do nothing.
    _initialPosition = Object().Position();
    Object().SetActive(false);
    ShowParticles(_particles, false);
  }

  void InitObject() override {
    MenuTouchableObject::InitObject();
    // A tap in an earlier showing may have switched the body and face off, so both are brought
    // back each time.
    if (_ghostBody) _ghostBody->SetEnabled(true);
    if (_ghostFace) _ghostFace->SetActive(true);
  }

  void OnTapAction() override {
    MenuTouchableObject::OnTapAction();
    ShowParticles(_particles, true);
    // Only the parts that draw and move the ghost go off; its object is left active while the puff
    // plays.
    if (_ghostBody) _ghostBody->SetEnabled(false);
    if (_ghostFace) _ghostFace->SetActive(false);
    if (_animator) _animator->SetEnabled(false);
  }

  void DisableObject() override {
    MenuTouchableObject::DisableObject();
    // The puff is hidden by a scheduled call, not at once, and the handle is kept so that
    // OnDestroy can cancel it.
    ScheduleCleanUp(_cleanUpTween, [this] { ShowParticles(_particles, false); });
  }

 private:
  void OnFirstFrame() override {}
  void OnDestroy() override {
    _cleanUpTween.Kill();
    MenuTouchableObject::OnDestroy();
  }

  Ref<SpriteRenderer> _ghostBody;
  Ref<SceneObject> _ghostFace;
  std::vector<Ref<ParticleSystem>> _particles;
  Tween _cleanUpTween;

  ENGINE_COMPONENT(MenuTouchableGhost, MenuTouchableObject,
                   Fields(_ghostBody, _ghostFace, _particles), Operations(Setup));
};

namespace Spellnook::Gameplay::Menu {

// Ghosts that come together.
class MenuGhostGroup : public Component {
 public:
  void SetupObjects() { ForEach(&MenuTouchableGhost::Setup); }
  void InitObjects() { ForEach(&MenuTouchableGhost::InitObject); }
  void DisableObjects() { ForEach(&MenuTouchableGhost::DisableObject); }

 private:
  // Runs one step on each ghost in list order and passes over empty slots. The steps that are
  // virtual reach the ghost's own overrides.
  void ForEach(void (MenuTouchableGhost::*step)()) {
    for (const Ref<MenuTouchableGhost>& ghost : _ghosts)
      if (ghost) ((*ghost).*step)();
  }

  std::vector<Ref<MenuTouchableGhost>> _ghosts;

  ENGINE_COMPONENT(MenuGhostGroup, Component, Fields(_ghosts),
                   Operations(SetupObjects, InitObjects, DisableObjects));
};

// The ghosts' wand shows one group of them, picked at random.
class MenuGhosts : public Component {
 public:
  void SetupGroups() {
    for (const Ref<MenuGhostGroup>& group : _ghostGroups)
      if (group) group->SetupObjects();
  }

  void EnableGroups() {
    if (_ghostGroups.empty()) return;
    MenuGhostGroup& group = *Random::Pick(_ghostGroups);
    // Listeners hear of the ghosts before the group appears.
    EnableGhostsGroup();
    // DisableGroups leaves the groups' objects inactive, so the chosen one is switched on before
    // its ghosts are started.
    group.Object().SetActive(true);
    group.InitObjects();
  }

  void DisableGroups() {
    if (!Object().IsActive()) return;
    // Which group was picked is not remembered, so all of them are told to stop, shown or not.
    for (const Ref<MenuGhostGroup>& group : _ghostGroups)
      if (group) group->DisableObjects();
    _delayedCallTween.Kill();
    // The groups themselves go off a little later, 0.2 seconds by default, which leaves the ghosts
    // that long to react to DisableObjects. A repeated call starts the wait again.
    _delayedCallTween = Tweens::DelayedCall(_disableCallDelay, this, [this] {
      for (const Ref<MenuGhostGroup>& group : _ghostGroups)
        if (group) group->Object().SetActive(false);
    });
  }

  Event<> EnableGhostsGroup;

 private:
  void OnFirstFrame() override {
    SetupGroups();
    // Puts the groups away at the start by the same path as after a wand, so their objects go
    // inactive once the delay has passed.
    DisableGroups();
    Signals::Get<HeroAnimationEndSignal>().AddListener(this, &MenuGhosts::DisableGroups);
    Signals::Get<MagicWandEnableGhostsSignal>().AddListener(this, &MenuGhosts::EnableGroups);
  }
  void OnDestroy() override {
    _delayedCallTween.Kill();
    Signals::Get<HeroAnimationEndSignal>().RemoveListener(this, &MenuGhosts::DisableGroups);
    Signals::Get<MagicWandEnableGhostsSignal>().RemoveListener(this, &MenuGhosts::EnableGroups);
  }

  std::vector<Ref<MenuGhostGroup>> _ghostGroups;
  float _disableCallDelay = 0.2f;
  Tween _delayedCallTween;

  ENGINE_COMPONENT(MenuGhosts, Component,
                   Fields(_ghostGroups, (_disableCallDelay, AtLeast(0)), EnableGhostsGroup),
                   Operations(SetupGroups, EnableGroups, DisableGroups));
};

}  // namespace Spellnook::Gameplay::Menu
