// Trails that follow the fingers: each finger that comes down gets a particle effect from a pool,
// which follows it until it lifts, and goes back to the pool a moment later. Each mode of the game
// has its own effect. The screen's pointer proxies reach the trails over `EffectsChannel`:
//
//   - PointerUpDownProxy: {pointerDown: [{target: Trails, call: DispatchAddEventDataSignal}], ...}
//
// A finger is told apart by its id; where it is now comes from the event system, since the event
// that the proxy raised is a copy that stays where the finger came down.
#pragma once

#include "core/signals/Bus.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/pointers/PointerEvent.h"
#include "games/coloring/model/Strategies.h"
#include "kit/filters/Filters.h"
#include "kit/spawners/Poolers.h"
#include "kit/transform/Motion.h"
#include "kit/utils/ScreenSpace.h"

namespace Coloring {

struct EffectsChannel : VezodOdod::SimpleIoC::Modules::Signals::BaseChannel {
  // A finger came down, or lifted.
  struct AddParticlesEventDataSignal
      : VezodOdod::SimpleIoC::Modules::Signals::ASignal<PointerEvent> {};
  struct RemoveParticlesEventDataSignal
      : VezodOdod::SimpleIoC::Modules::Signals::ASignal<PointerEvent> {};
};

static_assert(VezodOdod::SimpleIoC::Modules::Signals::Bus::Declare<
              EffectsChannel, EffectsChannel::AddParticlesEventDataSignal,
              EffectsChannel::RemoveParticlesEventDataSignal>());

using ParticlePooler = kit::IPooler<Ref<ParticleSystem>>;

// Raises what a finger does to its object, or to the objects below it that leave it to their
// parents.
class PointerUpDownProxy : public Component, public PointerDownHandler, public PointerUpHandler {
  void OnPointerDown(PointerEvent& event) override { _pointerDown(event); }
  void OnPointerUp(PointerEvent& event) override { _pointerUp(event); }

  Event<PointerEvent> _pointerUp, _pointerDown;

  ENGINE_COMPONENT(PointerUpDownProxy, Component, Fields(_pointerUp, _pointerDown));
};

// Sends a finger's coming and going to the trails.
class ParticlesEventDataDispatcher : public Component {
 public:
  void CachePointer(const PointerEvent& pointer) { _cachedEventData = pointer; }
  void AddCachedEventData() { DispatchAddEventDataSignal(_cachedEventData); }
  void RemoveCachedEventData() { DispatchRemoveEventDataSignal(_cachedEventData); }
  void DispatchAddEventDataSignal(const PointerEvent& pointer);
  void DispatchRemoveEventDataSignal(const PointerEvent& pointer);

 private:
  PointerEvent _cachedEventData;

  ENGINE_COMPONENT(ParticlesEventDataDispatcher, Component,
                   Operations(CachePointer, AddCachedEventData, RemoveCachedEventData,
                              DispatchAddEventDataSignal, DispatchRemoveEventDataSignal));
};

// An effect that can be moved and switched on and off.
struct IParticleConfigurable : kit::IPositionSetter, kit::IProvider<Ref<ParticleSystem>> {
  virtual void EnableEmissions() = 0;
  virtual void DisableEmissions() = 0;
};

// Sits on a trail's object. It starts emitting only once the frame has been drawn, so that the jump
// to the finger leaves no streak behind.
class EmissionConfigurator : public Component, public IParticleConfigurable {
 public:
  Ref<ParticleSystem> Get() override { return _currentParticle; }
  void SetPosition(Vec2 position) override { _positionSetter->SetPosition(position); }
  void EnableEmissions() override { StartRoutine(EmitAfterThisFrame()); }
  void DisableEmissions() override;

 private:
  Task<> EmitAfterThisFrame();

  Ref<kit::IPositionSetter> _positionSetter;
  Ref<ParticleSystem> _currentParticle;
  // Counts the switches, so that a late start knows whether it still stands.
  int _emissionRequest = 0;

  ENGINE_COMPONENT(EmissionConfigurator, Component, Fields(_positionSetter, _currentParticle),
                   Operations(EnableEmissions, DisableEmissions));
};

// Gives each finger an effect of its own while it is down, and takes it back `delayHide` seconds
// of game time after the finger lifts when `withTap` is set, at once otherwise.
class MultiDragParticlesConfigurator final : public Component, public kit::IResettableBehaviour {
 public:
  // Moves each effect to its finger.
  void UpdateParticlesPosition();
  // Every effect back to the pool, whatever the filter says.
  void ResetToDefault() override;

  int FollowedCount() const { return static_cast<int>(_configurables.size()); }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Follow(const PointerEvent& pointer) { StartRoutine(AddFollowingPointer(pointer)); }
  void Unfollow(const PointerEvent& pointer) {
    StartRoutine(RemoveFollowingPointer(pointer.pointerId));
  }
  Task<> AddFollowingPointer(PointerEvent pointer);
  Task<> RemoveFollowingPointer(int pointerId);
  bool IsPermitted() const { return !_filterBehaviour || _filterBehaviour->IsPermitted(); }
  void Release(IParticleConfigurable& configurable);

  Ref<ParticlePooler> _pool;
  bool _withTap = false;
  float _delayHide = 0.1f;
  Ref<kit::IPointTransferer> _valueTransferer;
  Ref<kit::IFilterBehaviour> _filterBehaviour;
  Event<Ref<SceneObject>> _objectSpawned;
  // By finger id.
  std::map<int, Ref<IParticleConfigurable>> _configurables;

  ENGINE_COMPONENT(MultiDragParticlesConfigurator, Component,
                   Fields(_pool, _withTap, (_delayHide, AtLeast(0)), _valueTransferer,
                          _filterBehaviour, _objectSpawned),
                   Operations(UpdateParticlesPosition, ResetToDefault));
};

struct ParticleStrategy {
  const tasks::IdentifiersData& IdentifiersData() const { return _identifiersData; }
  Ref<SceneObject> ParticleSceneObject() const { return _particleSceneObject; }

  tasks::IdentifiersData _identifiersData;
  Ref<SceneObject> _particleSceneObject;

  ENGINE_RECORD(ParticleStrategy, Fields(_identifiersData, _particleSceneObject));
};

// Which effect the chosen mode's trails take.
class ParticleChooserData : public ConfigAsset {
 public:
  // That of the first strategy that shares an identifier with the mode, or else the default.
  Ref<SceneObject> GetParticleTemplate();

 private:
  Ref<SceneObject> _defaultParticle;
  kit::Config<ColoringStrategyCollection> _coloringStrategyCollection;
  std::vector<ParticleStrategy> _particleStrategies;

  ENGINE_TYPE(ParticleChooserData, ConfigAsset,
              Fields(_defaultParticle, _coloringStrategyCollection, _particleStrategies));
};

// Keeps the effects that are not in use as its children. After a change of mode it lets the idle
// ones of the old mode go and makes the new mode's; those out at the time come back as they are.
class ParticleProvider : public Component, public ParticlePooler {
 public:
  // Completes at once.
  Task<Ref<ParticleSystem>> Get() override;
  void Return(Ref<ParticleSystem> particle) override;
  // Destroys the idle ones.
  void Dispose() override;

  int IdleCount() const { return static_cast<int>(_particlesPool.size()); }

 private:
  void OnCreate() override { _currentParticle = _particleChooserData->GetParticleTemplate(); }

  kit::Config<ParticleChooserData> _particleChooserData;
  std::vector<Ref<ParticleSystem>> _particlesPool;
  Ref<SceneObject> _currentParticle;

  ENGINE_COMPONENT(ParticleProvider, Component, Fields(_particleChooserData),
                   Operations(Return, Dispose));
};

}  // namespace Coloring
