/*
 * Answers a dropped cloth and keeps what the hero wears in step with the cloth objects shown. A
 * drop reaches `TryApplyCloth` through the hub, is tested against the slots and, if accepted,
 * changes both the objects and `_worn`. Lifting a worn cloth off puts the default of its type back
 * by the same steps. `_worn` is shared through a signal, so it is changed in place and not
 * replaced after `OnCreate`.
 */
#include "games/dressing/hero/DressingHero.h"

#include "games/dressing/cloth/DraggableCloth.h"
#include "games/dressing/flow/DressingEvents.h"
#include "games/dressing/flow/Messages.h"
#include "games/dressing/flow/ScenesManagerDressing.h"

namespace Dressing {

using namespace Messages;

DressingEvents& DressingHero::Hub() {
  if (!_dressingEvents) _dressingEvents = DressingEvents::Instance;
  return *_dressingEvents;
}

// Works on a copy, so dressing the hero leaves the set given in data as it was.
void DressingHero::OnCreate() { _worn = std::make_shared<HeroClothSet>(_currentClothes); }

void DressingHero::OnEnable() {
  if (_subscribed || !DressingEvents::Instance) return;
  _subscribed = true;
  Hub().DropClothAtPosition.Add(this, &DressingHero::TryApplyCloth);
  Hub().MoveStartAppliedObject.Add(this, &DressingHero::ToggleDefaultClothes);
  Signals::Get<UpdateHeroSignal>().AddListener(this, &DressingHero::TryUpdateHero);
}

void DressingHero::OnDisable() { Unsubscribe(); }

void DressingHero::Unsubscribe() {
  if (!_subscribed) return;
  _subscribed = false;
  if (_dressingEvents) {
    _dressingEvents->DropClothAtPosition.Remove(this, &DressingHero::TryApplyCloth);
    _dressingEvents->MoveStartAppliedObject.Remove(this, &DressingHero::ToggleDefaultClothes);
  }
  Signals::Get<UpdateHeroSignal>().RemoveListener(this, &DressingHero::TryUpdateHero);
}

void DressingHero::InitializeCurrentClothes(const HeroClothSet& defaultClothes) {
  for (ClothType type : {ClothType::Hat, ClothType::FaceAttribute, ClothType::BodyCostume}) {
    if (_worn->GetCloth(type)->name != ClothName::None) continue;
    const HeroCloth& fallback = *defaultClothes.GetCloth(type);
    _worn->SetCloth(fallback, type);
    fallback.ToggleComponents(true);
  }
  // Sent after the loop, so receivers get a set whose empty places are already filled; through the
  // shared pointer they also see later changes.
  Signals::Get<SaveHeroClothSetSignal>().Dispatch(Name(), _worn);
}

void DressingHero::TryApplyCloth(Vec3 objectDroppedPosition, Ref<DraggableCloth> cloth) {
  Ref<DressingHero> current = Hub().Hero();
  if (!current || current->Name() != Name()) return;
  if (!cloth || !CanApplyCloth(objectDroppedPosition, *cloth)) return Hub().OnDropFail();

  ClothType type = cloth->GetClothType();
  ApplyCloth(Hub().CurrentMovingClothName(), _clothesContainer->GetClothesByType(type));
  if (ScenesManagerDressing::Instance) ScenesManagerDressing::Instance->SetCanShowButton(true);
  ClothDropSuccess();
  // Raised last, so listeners find the new cloth already in `_worn` and on show.
  Hub().OnDropSuccess();
}

bool DressingHero::CanApplyCloth(Vec3 objectDroppedPosition, const DraggableCloth& cloth) const {
  for (const Ref<ClothSlot>& slot : _slots) {
    if (!slot || !slot->slotCollider) continue;
    Bounds bounds = slot->slotCollider->WorldBounds();
    // Only x and y of the drop count; depth comes from the slot. With the slot's object at z 2 and
    // bounds from 1.8 to 1.9, the point is tested at 1.9, so a collider set off from its object
    // can still be hit.
    Vec3 point(objectDroppedPosition.x, objectDroppedPosition.y,
               slot->slotCollider->Object().Position().z);
    // Flat colliders have no depth to speak of.
    point.z = Clamp(point.z, bounds.min.z, bounds.max.z);
    if (bounds.Contains(point) && slot->slotType == cloth.GetClothType()) return true;
  }
  return false;
}

void DressingHero::ApplyCloth(ClothName clothName, const std::vector<const HeroCloth*>& clothes) {
  for (const HeroCloth* cloth : clothes) {
    if (cloth->name != clothName) continue;
    // The old cloth is hidden before the new one is shown. If both are the same object it ends up
    // visible; the reverse order would leave it hidden.
    if (const HeroCloth* worn = _worn->GetCloth(cloth->type())) worn->ToggleComponents(false);
    cloth->ToggleComponents(true);
    _worn->SetCloth(*cloth, cloth->type());
    if (auto* costume = dynamic_cast<const BodyCostume*>(cloth))
      costume->ApplyColorsTo(_costumeRendererContainer);
  }
}

Ref<ClothSlot> DressingHero::GetSlotByType(ClothType type) const {
  for (const Ref<ClothSlot>& slot : _slots)
    if (slot && slot->slotType == type) return slot;
  return {};
}

// Takes the type from the hub's record, so the moving cloth must be recorded before
// `MoveStartAppliedObject` is raised. As in `ApplyCloth`, hiding comes first, which keeps the
// default visible when it is itself the cloth worn.
void DressingHero::ToggleDefaultClothes() {
  ClothType type = Hub().CurrentMovingClothType();
  HeroCloth* worn = _worn->GetCloth(type);
  const HeroCloth* fallback = _defaultClothes.GetCloth(type);
  if (!worn || !fallback) return;
  worn->ToggleComponents(false);
  fallback->ToggleComponents(true);
  _worn->SetCloth(*fallback, type);
  if (type == ClothType::BodyCostume)
    _defaultClothes.bodyCostume.ApplyColorsTo(_costumeRendererContainer);
}

void DressingHero::TryUpdateHero(HeroName heroName) {
  if (heroName == Name()) Hub().SetDressingHero(this);
}

}  // namespace Dressing
