// The heroes of the activity islands. Each island lists one figure per boat garage type; the one of
// the chosen boat's garage is made once, hidden, under the island, and takes the boat's hero's
// place while the activity runs.
#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "shell/services/preferences/IslandType.h"

namespace Boats {

// One figure of an island hero and the boat garage it belongs to.
struct HeroDatum {
  Ref<SceneObject> heroTemplate;
  IslandType garageType = IslandType::None;

  ENGINE_RECORD(HeroDatum, Fields(heroTemplate, garageType));
};

// The garage type of the boat the child chose. The map's route does not change it, so a figure
// picked by it matches the boat on every route.
IslandType ChosenGarageType();

// The entry of `type`, else the first one; none for an empty list.
const HeroDatum* PickHeroFigure(const std::vector<HeroDatum>& figures, IslandType type);

// A hidden copy of the figure for the chosen boat under `parent`, at its origin; none for an empty
// list or a figure without a template.
Ref<SceneObject> CreateHeroFigure(const std::vector<HeroDatum>& figures, SceneObject& parent);

// The shared base of the island heroes.
class MiniGameHero : public Component {
 public:
  // Makes the figure once; later calls keep it.
  void Initialize();
  // Shows the figure in place of the boat's hero, and back; nothing before `Initialize`.
  void EnableHero();
  void DisableHero();

  Ref<SceneObject> HeroObject() const { return hero; }
  const Ref<Animator>& HeroAnimator() const { return heroAnimator; }

 protected:
  std::vector<HeroDatum> _heroDatum;
  Ref<Animator> heroAnimator;
  Ref<SceneObject> hero;

  ENGINE_COMPONENT(MiniGameHero, Component, Fields(_heroDatum),
                   Operations(Initialize, EnableHero, DisableHero));
};

// The helicopter island's hero: it stands at its place while the island is open, and its
// animator's "Crane" follows the helicopter's movement.
class HelicopterHero : public MiniGameHero {
 public:
  static constexpr const char* _craneAnimatorTag = "Crane";

  void OnEnter();
  void OnExit();
  void OnHeliMovement(bool moving);

 private:
  Ref<SceneObject> _heroPos;

  ENGINE_COMPONENT(HelicopterHero, MiniGameHero, Fields(_heroPos),
                   Operations(OnEnter, OnExit, OnHeliMovement));
};

}  // namespace Boats
