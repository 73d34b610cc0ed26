/*
 * Carries a request for a new look from the bus to the slot that shows it. A transmitter
 * dispatches the skin's and the slot's ids, with or without a target skin, and each enabled proxy
 * hears them. The proxy finds the slot in the target and the part in its own skin data, then lets
 * its changer join the two. Ids are compared by their numbers, so two separate id objects can name
 * the same slot.
 */
#include "kit/skins/Skins.h"

namespace VezodOdod::SkinFramework {
namespace {

using ById = SkinChannel::ChangeSkinByIdSignal;
using ByTarget = SkinChannel::ChangeSkinByTargetSignal;

// Goes through the list in order, so of two entries with equal ids the first is used. Each entry
// must be set and have an identifier, because both are dereferenced here.
template <class T, class Usual>
Ref<T> FirstWithId(const std::vector<kit::Held<T, Usual>>& list, const IObjectIdentifier& id) {
  for (const Ref<T>& each : list) {
    if (Match(*each->GetIdentifier(), id)) return each;
  }
  return {};
}

}  // namespace

void Slot::DoSkinChangedAction() {
  if (_skinChangedAction) _skinChangedAction->DoAction();
}

void SlotIdentifierTransmitter::TransmitIdWithSkin(Ref<SceneObject> target) {
  if (auto skin = target->GetComponent<ISkinBehaviour>()) Transmit(_skinId, _slotId, skin);
}

void SlotIdentifierTransmitter::Transmit(Ref<IObjectIdentifier> skinId,
                                         Ref<IObjectIdentifier> slotId) {
  Bus::GetSignal<ById>().Dispatch(skinId, slotId);
}

void SlotIdentifierTransmitter::Transmit(Ref<IObjectIdentifier> skinId,
                                         Ref<IObjectIdentifier> slotId,
                                         Ref<ISkinBehaviour> target) {
  Bus::GetSignal<ByTarget>().Dispatch(skinId, slotId, target);
}

Ref<ISlotBehaviour> Skin::GetSlot(const IObjectIdentifier& slotId) const {
  return FirstWithId(_slots, slotId);
}

Ref<ISkinPartBehaviour> SkinData::GetSkinPart(const IObjectIdentifier& slotId) const {
  return FirstWithId(_skinParts, slotId);
}

void SkinChangerProxy::OnEnable() {
  using Id = Ref<IObjectIdentifier>;
  // Both listeners are registered under `this`, which is how `OnDisable` finds them again. The ids
  // and the target are dereferenced, so a dispatcher must not send null ones.
  Bus::GetSignal<ById>().AddListener(this,
                                     [this](Id skin, Id slot) { InvokeChangeSkin(*skin, *slot); });
  Bus::GetSignal<ByTarget>().AddListener(this,
                                         [this](Id skin, Id slot, Ref<ISkinBehaviour> target) {
                                           InvokeChangeSkin(*skin, *slot, *target);
                                         });
}

void SkinChangerProxy::OnDisable() {
  Bus::GetSignal<ById>().RemoveListenersOf(this);
  Bus::GetSignal<ByTarget>().RemoveListenersOf(this);
}

void SkinChangerProxy::InvokeChangeSkin(const IObjectIdentifier& skinId,
                                        const IObjectIdentifier& slotId, ISkinBehaviour& target) {
  Ref<ISlotBehaviour> slot = target.GetSlot(slotId);
  if (!slot) return;
  auto skin = std::ranges::find_if(
      _skins, [&](const auto& data) { return Match(data->SkinIdentifier(), skinId); });
  // The part is null for an unknown skin, and also for a known one that has no part for this slot,
  // so a changer has to accept null.
  _skinChanger->ChangeSkin(*slot, skin == _skins.end() ? nullptr : (*skin)->GetSkinPart(slotId));
  // Runs after the changer, so the action finds the slot with its new look.
  slot->DoSkinChangedAction();
}

}  // namespace VezodOdod::SkinFramework
