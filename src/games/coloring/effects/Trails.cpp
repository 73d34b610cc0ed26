/*
 * Carries finger events over the signal bus to a configurator that lends each finger a pooled
 * effect. An add signal takes an effect from the provider, places it, switches it on and files it
 * under the finger's id; a remove signal switches it off and returns it. The provider asks the
 * chooser for the current mode's template at each Get. Several steps run as routines that wait, so
 * they look at the shared state again when they resume.
 */
#include "games/coloring/effects/Trails.h"

#include "engine/pointers/EventSystem.h"

namespace Coloring {
namespace {

using VezodOdod::SimpleIoC::Modules::Signals::Bus;
using AddSignal = EffectsChannel::AddParticlesEventDataSignal;
using RemoveSignal = EffectsChannel::RemoveParticlesEventDataSignal;

}  // namespace

void ParticlesEventDataDispatcher::DispatchAddEventDataSignal(const PointerEvent& pointer) {
  Bus::GetSignal<AddSignal>().Dispatch(pointer);
}

void ParticlesEventDataDispatcher::DispatchRemoveEventDataSignal(const PointerEvent& pointer) {
  Bus::GetSignal<RemoveSignal>().Dispatch(pointer);
}

Task<> EmissionConfigurator::EmitAfterThisFrame() {
  // Switching on takes, say, number 1; a switch-off before the frame ends makes it 2, and the late
  // start then finds 1 != 2 and does nothing.
  int request = ++_emissionRequest;
  co_await EndOfFrame();
  // A switch-off since then wins.
  if (request == _emissionRequest && _currentParticle) _currentParticle->SetEmitting(true);
}

void EmissionConfigurator::DisableEmissions() {
  // Counted even without a particle, because this is what voids a start still waiting.
  ++_emissionRequest;
  if (_currentParticle) _currentParticle->SetEmitting(false);
}

void MultiDragParticlesConfigurator::OnEnable() {
  Bus::GetSignal<AddSignal>().AddListener(this, &MultiDragParticlesConfigurator::Follow);
  Bus::GetSignal<RemoveSignal>().AddListener(this, &MultiDragParticlesConfigurator::Unfollow);
}

void MultiDragParticlesConfigurator::OnDisable() {
  // Ends only the listening. Effects already filed stay in the map until they are removed or
  // reset.
  Bus::GetSignal<AddSignal>().RemoveListener(this, &MultiDragParticlesConfigurator::Follow);
  Bus::GetSignal<RemoveSignal>().RemoveListener(this, &MultiDragParticlesConfigurator::Unfollow);
}

// The event is taken by value, since a reference might not outlive the wait. A second add for a
// finger already filed is ignored.
Task<> MultiDragParticlesConfigurator::AddFollowingPointer(PointerEvent pointer) {
  if (!IsPermitted() || _configurables.contains(pointer.pointerId)) co_return;
  Ref<ParticleSystem> particle = co_await _pool->Get();
  if (!particle) co_return;
  _objectSpawned(particle->Object());
  Ref<IParticleConfigurable> configurable = particle->GetComponent<IParticleConfigurable>();
  if (!configurable || !configurable->Get()) co_return;
  // The finger may have moved or lifted since the event; once it has lifted, the event's own
  // position serves.
  const PointerEvent* live = EventSystem::LivePointer(pointer.pointerId);
  configurable->SetPosition(_valueTransferer->Transfer((live ? *live : pointer).position));
  configurable->EnableEmissions();
  _configurables[pointer.pointerId] = configurable;
  UpdateParticlesPosition();
}

Task<> MultiDragParticlesConfigurator::RemoveFollowingPointer(int pointerId) {
  if (!IsPermitted()) co_return;
  auto found = _configurables.find(pointerId);
  if (found == _configurables.end()) co_return;
  // The effect is held rather than the iterator, which a change to the map during the wait could
  // invalidate. The entry stays filed until the wait is over.
  Ref<IParticleConfigurable> configurable = found->second;
  if (_withTap) co_await Seconds(_delayHide);
  // A reset meanwhile has taken it back already, and the finger may have a new one since.
  found = _configurables.find(pointerId);
  if (found == _configurables.end() || found->second != configurable) co_return;
  _configurables.erase(found);
  if (configurable) Release(*configurable);
}

void MultiDragParticlesConfigurator::UpdateParticlesPosition() {
  if (!IsPermitted()) return;
  for (const auto& [pointerId, configurable] : _configurables) {
    // A finger that has lifted leaves its effect where it was.
    const PointerEvent* live = EventSystem::LivePointer(pointerId);
    if (live && configurable) configurable->SetPosition(_valueTransferer->Transfer(live->position));
  }
}

void MultiDragParticlesConfigurator::ResetToDefault() {
  // The map is emptied before the first release, so a removal still waiting finds no entry and
  // cannot return the same effect twice.
  for (const auto& [pointerId, configurable] : std::exchange(_configurables, {})) {
    if (configurable) Release(*configurable);
  }
}

void MultiDragParticlesConfigurator::Release(IParticleConfigurable& configurable) {
  if (!configurable.Get()) return;
  // Switched off before it goes back, which also voids a start still pending, so that an idle
  // effect does not begin to emit.
  configurable.DisableEmissions();
  _pool->Return(configurable.Get());
}

Ref<SceneObject> ParticleChooserData::GetParticleTemplate() {
  if (_coloringStrategyCollection && !_coloringStrategyCollection->GameStrategyPatterns().empty()) {
    const std::vector<int>& mode = _coloringStrategyCollection->SelectedStrategy()
                                       .exerciseStrategyIdentifier.SelectedIdentifiers();
    for (const ParticleStrategy& strategy : _particleStrategies) {
      // A matching strategy without an object is passed over, and the search goes on to the next
      // one.
      if (strategy.ParticleSceneObject() && strategy.IdentifiersData().Compare(mode))
        return strategy.ParticleSceneObject();
    }
  }
  return _defaultParticle;
}

Task<Ref<ParticleSystem>> ParticleProvider::Get() {
  Ref<SceneObject> wanted = _particleChooserData->GetParticleTemplate();
  // A new template makes the idle copies useless, so they are destroyed before the pool is
  // searched.
  if (wanted != _currentParticle) Dispose();
  _currentParticle = wanted;
  // Effects destroyed elsewhere while idle leave empty references, which must go before the front
  // one is handed out.
  std::erase_if(_particlesPool, [](const Ref<ParticleSystem>& particle) { return !particle; });
  if (_particlesPool.empty()) {
    Ref<SceneObject> copy = Instantiate(_currentParticle, Ref(&Object()));
    return Completed(copy->GetComponent<ParticleSystem>());
  }
  // The one idle longest goes first: from A, B this gives A, and its return makes the list B, A.
  Ref<ParticleSystem> first = _particlesPool.front();
  _particlesPool.erase(_particlesPool.begin());
  return Completed(first);
}

void ParticleProvider::Return(Ref<ParticleSystem> particle) {
  // A second return of the same effect is ignored; listed twice, it could be lent to two fingers
  // at once.
  if (particle && std::ranges::find(_particlesPool, particle) == _particlesPool.end())
    _particlesPool.push_back(particle);
}

void ParticleProvider::Dispose() {
  for (const Ref<ParticleSystem>& particle : std::exchange(_particlesPool, {})) {
    if (particle) particle->Object().Destroy();
  }
}

}  // namespace Coloring
