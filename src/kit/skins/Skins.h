// Changing looks. A `Skin` has slots, a `SkinData` has a part for each, a transmitter names both by
// their ids, and every enabled proxy has its changer put the part on the slot. Data writes an id as
// a list of numbers, or as the path of a component that has one.
#pragma once

#include "core/signals/Bus.h"
#include "kit/Held.h"
#include "kit/actions/Actions.h"
#include "kit/tasks/TaskInterfaces.h"

namespace VezodOdod::SkinFramework::inline CoreModule {

using tasks::IObjectIdentifier;

// The same numbers in the same order.
inline bool Match(const IObjectIdentifier& a, const IObjectIdentifier& b) {
  return std::ranges::equal(a.Identifiers(), b.Identifiers());
}

struct ISlotBehaviour {
  virtual ~ISlotBehaviour() = default;
  virtual Ref<SceneObject> GetSlot() const = 0;
  virtual Ref<IObjectIdentifier> GetIdentifier() const = 0;
  virtual void DoSkinChangedAction() = 0;
};

struct ISkinPartBehaviour {
  virtual ~ISkinPartBehaviour() = default;
  virtual Ref<SceneObject> GetSkinPart() const = 0;
  // That of the slot which it is for.
  virtual Ref<IObjectIdentifier> GetIdentifier() const = 0;
};

struct ISkinBehaviour {
  virtual ~ISkinBehaviour() = default;
  virtual Ref<ISlotBehaviour> GetSlot(const IObjectIdentifier& slotId) const = 0;
};

struct ISkinChangerBehaviour {
  virtual ~ISkinChangerBehaviour() = default;
  // Changes nothing without a part, or when an object lacks the component that it takes.
  virtual void ChangeSkin(ISlotBehaviour& slot, Ref<ISkinPartBehaviour> part) = 0;
};

inline namespace Messaging {

struct SkinChannel : BaseChannel {
  // The skin's id, then the slot's.
  struct ChangeSkinByIdSignal : ASignal<Ref<IObjectIdentifier>, Ref<IObjectIdentifier>> {};
  struct ChangeSkinByTargetSignal
      : ASignal<Ref<IObjectIdentifier>, Ref<IObjectIdentifier>, Ref<ISkinBehaviour>> {};
};

}  // namespace Messaging

inline namespace Slots {

class Identifier : public Owner, public IObjectIdentifier {
 public:
  using Shorthand = std::vector<int>;

  Identifier() = default;
  explicit Identifier(Shorthand numbers) {
    _identifiersData.SetSelectedIdentifiers(std::move(numbers));
  }

  std::span<const int> Identifiers() const override {
    return _identifiersData.SelectedIdentifiers();
  }

 private:
  tasks::IdentifiersData _identifiersData;

  ENGINE_TYPE(Identifier, Owner, Fields(_identifiersData));
};

using HeldIdentifier = kit::Held<IObjectIdentifier, Identifier>;

class Slot : public Owner, public ISlotBehaviour {
 public:
  Ref<SceneObject> GetSlot() const override { return _target; }
  Ref<IObjectIdentifier> GetIdentifier() const override { return _identifier; }
  void DoSkinChangedAction() override;

 private:
  HeldIdentifier _identifier;
  Ref<kit::IAction> _skinChangedAction;
  Ref<SceneObject> _target;

  ENGINE_TYPE(Slot, Owner, Fields(_identifier, _skinChangedAction, _target));
};

class SlotIdentifierTransmitter : public Component {
 public:
  // To each proxy's own skin.
  void TransmitId() { Transmit(_skinId, _slotId); }
  // To the skin on that object, if it has one.
  void TransmitIdWithSkin(Ref<SceneObject> target);

  static void Transmit(Ref<IObjectIdentifier> skinId, Ref<IObjectIdentifier> slotId);
  static void Transmit(Ref<IObjectIdentifier> skinId, Ref<IObjectIdentifier> slotId,
                       Ref<ISkinBehaviour> target);

 private:
  HeldIdentifier _skinId, _slotId;

  ENGINE_COMPONENT(SlotIdentifierTransmitter, Component, Fields(_skinId, _slotId),
                   Operations(TransmitId, TransmitIdWithSkin));
};

}  // namespace Slots

inline namespace Skins {

class SkinPart : public Owner, public ISkinPartBehaviour {
 public:
  Ref<SceneObject> GetSkinPart() const override { return _skinPart; }
  Ref<IObjectIdentifier> GetIdentifier() const override { return _slotIdentifier; }

 private:
  Ref<SceneObject> _skinPart;
  HeldIdentifier _slotIdentifier;

  ENGINE_TYPE(SkinPart, Owner, Fields(_skinPart, _slotIdentifier));
};

class Skin : public Component, public ISkinBehaviour {
 public:
  Ref<ISlotBehaviour> GetSlot(const IObjectIdentifier& slotId) const override;

 private:
  std::vector<kit::Held<ISlotBehaviour, Slot>> _slots;

  ENGINE_COMPONENT(Skin, Component, Fields(_slots));
};

}  // namespace Skins

inline namespace Data {

class SkinData : public ConfigAsset {
 public:
  const IObjectIdentifier& SkinIdentifier() const { return *_skinIdentifier; }
  Ref<ISkinPartBehaviour> GetSkinPart(const IObjectIdentifier& slotId) const;

 private:
  std::vector<kit::Held<ISkinPartBehaviour, SkinPart>> _skinParts;
  HeldIdentifier _skinIdentifier;

  ENGINE_TYPE(SkinData, ConfigAsset, Fields(_skinParts, _skinIdentifier));
};

}  // namespace Data

inline namespace SkinChangers {

class SkinChangerProxy : public Component {
 public:
  void SetSkin(Ref<Skin> skin) { _skin = skin; }

  // An unknown slot does nothing; for an unknown skin, only the slot's action runs.
  void InvokeChangeSkin(const IObjectIdentifier& skinId, const IObjectIdentifier& slotId,
                        ISkinBehaviour& target);
  void InvokeChangeSkin(const IObjectIdentifier& skinId, const IObjectIdentifier& slotId) {
    InvokeChangeSkin(skinId, slotId, *_skin);
  }

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::vector<kit::Config<SkinData>> _skins;
  Ref<ISkinChangerBehaviour> _skinChanger;
  Ref<Skin> _skin;

  ENGINE_COMPONENT(SkinChangerProxy, Component, Fields(_skins, _skinChanger, _skin),
                   Operations(SetSkin));
};

}  // namespace SkinChangers
}  // namespace VezodOdod::SkinFramework::inline CoreModule

namespace skins = VezodOdod::SkinFramework;
