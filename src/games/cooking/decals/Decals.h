// Marks on a dish or a character. A decal steps through its states each time it is applied again;
// the applier on the decorated object keeps one copy of each decal, a hub sends a decal to the
// applier of its kind, and blots are made where sprinkles land, each drawn above the last.
#pragma once

#include <map>

#include "engine/particles/ParticleSystem.h"
#include "kit/actions/Actions.h"
#include "kit/rendering/Colors.h"
#include "kit/rendering/SortingChanger.h"
#include "kit/skins/Stacking.h"
#include "kit/tasks/TaskInterfaces.h"

namespace Cooking {

using VezodOdod::TaskBasedGameplayFramework::IdentifiersData;
using VezodOdod::TaskBasedGameplayFramework::IObjectIdentifier;

struct IDecalBehaviour {
  virtual ~IDecalBehaviour() = default;
  virtual bool IsLastState() = 0;
  // The object of the state now shown.
  virtual Ref<SceneObject> ActivateNextState() = 0;
  virtual void ResetStateCounter() = 0;
  virtual void OverlapByNextDecal() = 0;
};

// A state an application: the next one's action runs, and after the last the first comes again.
class Decal : public Component, public IDecalBehaviour {
 public:
  bool IsLastState() override;
  Ref<SceneObject> ActivateNextState() override;
  void ResetStateCounter() override { _currentState = -1; }
  void OverlapByNextDecal() override { _overlapped(); }
  int CurrentState() const { return _currentState; }

 private:
  void CheckData() override;

  std::vector<Ref<kit::IAction>> _actions;
  std::vector<Ref<SceneObject>> _states;
  Event<> _overlapped;
  int _currentState = -1;

  ENGINE_COMPONENT(Decal, Component, Fields(_actions, _states, _overlapped));
};

// Makes one copy of each decal template under its target and steps it on. A decal started anew
// begins at its first state; one at its last stays there, and covers the others.
class DecalApplier : public Component, public kit::IDecalApplierBehaviour {
 public:
  void Apply(Ref<SceneObject> decal) override;

 private:
  Ref<SceneObject> _target;
  Event<Ref<SceneObject>> _decalApplied, _decalStateApplied;
  // By the template's identity, in the order they came.
  std::map<uint64_t, Ref<IDecalBehaviour>> _decalCollection;
  Ref<IDecalBehaviour> _lastDecal;

  ENGINE_COMPONENT(DecalApplier, Component, Fields(_target, _decalApplied, _decalStateApplied),
                   Operations(Apply));
};

struct DecalsAppliers {
  Ref<IObjectIdentifier> _identifier;
  Ref<kit::IDecalApplierBehaviour> _applierBehaviour;

  ENGINE_RECORD(DecalsAppliers,
                Fields((_identifier, "identifier"), (_applierBehaviour, "applierBehaviour")));
};

// Passes a decal to the first applier whose identifiers it shares.
class DecalApplierHub : public Component, public kit::IDecalApplierBehaviour {
 public:
  void Apply(Ref<SceneObject> decal) override;

 private:
  std::vector<DecalsAppliers> _decalsAppliers;

  ENGINE_COMPONENT(DecalApplierHub, Component, Fields(_decalsAppliers), Operations(Apply));
};

struct DecalHolder {
  IdentifiersData _identifiersData;
  Ref<SceneObject> _decalTemplate;

  ENGINE_RECORD(DecalHolder,
                Fields((_identifiersData, "identifiersData"), (_decalTemplate, "decalTemplate")));
};

// Makes the coloured decal that fits what its object stands on, where it stands.
class DecalByIdCreator : public Component {
 public:
  void Set();

 private:
  std::vector<DecalHolder> _decalHolder;
  Color _color{1, 1, 1, 1};
  Event<Ref<SceneObject>> _decalCreated;
  // How far from this object, at most, a decal lands; 0 puts each on it.
  float _scatter = 0;

  ENGINE_COMPONENT(DecalByIdCreator, Component,
                   Fields(_decalHolder, _color, _decalCreated, (_scatter, AtLeast(0))),
                   Operations(Set));
};

// Draws every decal that it is given above the one before.
class DecalSortingHandler : public Component {
 public:
  void SetDecalOrder(Ref<SceneObject> decal);

 private:
  int _initialSortingOrder = 3;
  // By the decal's identity.
  std::map<uint64_t, Ref<kit::RendererSortingChanger>> _decalSorting;

  ENGINE_COMPONENT(DecalSortingHandler, Component, Fields(_initialSortingOrder),
                   Operations(SetDecalOrder));
};

// Tells what its particles hit.
class ParticleCollisionDetector : public Component {
 private:
  void OnEnable() override;
  void OnDisable() override;

  Ref<ParticleSystem> _particleSystem;
  Event<Ref<SceneObject>> _collided;

  ENGINE_COMPONENT(ParticleCollisionDetector, Component, Fields(_collided));
};

// Every second blot that it is given is flipped by its multiplier.
class ScaleMultiplier : public Component {
 public:
  void ChangeState(Ref<SceneObject> target);

 private:
  IdentifiersData _blotIds;
  Vec2 _scaleMultiplier{1, 1};
  bool _isInverted = false;

  ENGINE_COMPONENT(ScaleMultiplier, Component, Fields(_blotIds, _scaleMultiplier),
                   Operations(ChangeState));
};

}  // namespace Cooking
