/*
 * Steps decals through their states and handles the blots around them. A decal comes in as a
 * template: the hub matches its identifiers to an applier, the applier looks up or makes its copy,
 * and the copy's Decal runs an action and returns the object of that state. The remaining
 * components call neither these nor one another; each offers events or operations of its own.
 */
#include "games/cooking/decals/Decals.h"

#include <stdexcept>

#include "engine/scene/Template.h"

namespace Cooking {

// With three actions this holds from index 2. With none it holds even at -1, so an empty decal
// counts as finished.
bool Decal::IsLastState() { return _currentState >= static_cast<int>(_actions.size()) - 1; }

Ref<SceneObject> Decal::ActivateNextState() {
  int count = static_cast<int>(_actions.size());
  if (count == 0) return nullptr;
  // The counter starts at -1, so the first call gives 0; with three actions, 2 wraps back to 0.
  _currentState = (_currentState + 1) % count;
  if (_actions[_currentState]) _actions[_currentState]->DoAction();
  return _currentState < static_cast<int>(_states.size()) ? _states[_currentState] : nullptr;
}

void Decal::CheckData() {
  // Spare states are allowed but never reached, since the counter wraps at the number of actions.
  if (_states.size() < _actions.size())
    throw std::runtime_error("A decal needs a state for each of its actions");
}

void DecalApplier::Apply(Ref<SceneObject> decal) {
  if (!decal) return;
  uint64_t key = decal->InstanceId();
  auto found = _decalCollection.find(key);
  if (found == _decalCollection.end()) {
    Ref<SceneObject> copy = Instantiate(decal, {.parent = _target ? _target : Ref(&Object())});
    // A null behaviour is stored too, so a template without one is copied once and not again on
    // every call.
    found = _decalCollection.emplace(key, copy->GetComponent<IDecalBehaviour>()).first;
    _decalApplied(copy);
  }
  Ref<IDecalBehaviour> current = found->second;
  // A copy without a decal is not stepped.
  if (!current) return;
  // Only repeats in a row advance a decal. With three actions, A four times gives states 0, 1, 2
  // and then nothing; A, B, A starts A at 0 again.
  if (current != _lastDecal)
    current->ResetStateCounter();
  else if (current->IsLastState())
    return;
  Ref<SceneObject> state = current->ActivateNextState();
  _lastDecal = current;
  // Checked again after the step, so the others are covered once, on arrival at the last state. A
  // decal with a single action covers them at its first application.
  if (current->IsLastState()) {
    for (auto& [other, decalBehaviour] : _decalCollection)
      if (other != key && decalBehaviour) decalBehaviour->OverlapByNextDecal();
  }
  _decalStateApplied(state);
}

void DecalApplierHub::Apply(Ref<SceneObject> decal) {
  auto identifier = decal ? decal->GetComponent<IObjectIdentifier>() : nullptr;
  if (!identifier) return;
  for (const DecalsAppliers& entry : _decalsAppliers) {
    if (!entry._identifier || !entry._applierBehaviour) continue;
    // Kept in a local because the search returns an iterator into it, which is compared with its
    // own end.
    auto ids = entry._identifier->Identifiers();
    if (std::ranges::find_first_of(ids, identifier->Identifiers()) == ids.end()) continue;
    entry._applierBehaviour->Apply(decal);
    return;
  }
}

void DecalByIdCreator::Set() {
  Ref<SceneObject> parent = Object().Parent();
  auto identifier = parent ? parent->GetComponent<IObjectIdentifier>() : nullptr;
  if (!identifier) return;
  for (const DecalHolder& holder : _decalHolder) {
    if (!holder._decalTemplate || !holder._identifiersData.Compare(identifier->Identifiers()))
      continue;
    // At the root, around where this creator stands.
    Vec2 offset = Random::InsideUnitCircle() * _scatter;
    Ref<SceneObject> copy =
        Instantiate(holder._decalTemplate, {.position = Object().Position() + Vec3(offset, 0)});
    // Coloured before the event, so listeners get the finished copy.
    if (auto colorizer = copy->GetComponent<kit::IColorizer>()) colorizer->SetColor(_color);
    _decalCreated(copy);
    return;
  }
}

void DecalSortingHandler::SetDecalOrder(Ref<SceneObject> decal) {
  if (!decal) return;
  auto& changer = _decalSorting[decal->InstanceId()];
  if (!changer) changer = decal->GetComponent<kit::RendererSortingChanger>();
  // Raised before use and never lowered: from 3, the first decal gets 4, the second 5, and the
  // first given again gets 6.
  ++_initialSortingOrder;
  if (changer) changer->SetOrder(_initialSortingOrder);
}

void ParticleCollisionDetector::OnEnable() {
  kit::DefaultToOwn(_particleSystem, *this);
  if (_particleSystem)
    _particleSystem->Collided.Add(this, [this](SceneObject& hit) { _collided(&hit); });
}

void ParticleCollisionDetector::OnDisable() {
  if (_particleSystem) _particleSystem->Collided.RemoveAllOf(this);
}

void ScaleMultiplier::ChangeState(Ref<SceneObject> target) {
  auto identifier = target ? target->GetComponent<IObjectIdentifier>() : nullptr;
  if (!identifier || !_blotIds.Compare(identifier->Identifiers())) return;
  // The flag belongs to this component, not to the blot. The first matching blot only sets it; the
  // second is scaled and clears it. Blots of other kinds return earlier and don't count.
  if (!std::exchange(_isInverted, true)) return;
  Vec3 scale = target->LocalScale();
  target->SetLocalScale({scale.x * _scaleMultiplier.x, scale.y * _scaleMultiplier.y, scale.z});
  _isInverted = false;
}

}  // namespace Cooking
