// A hero that can be dressed: it decides whether a dropped cloth fits, and shows what it wears
// through cloth objects of its own. It listens while enabled, so on `Dressing` only the chosen
// hero answers, and on `Menu` all four hear the choice of a hero.
#pragma once

#include "games/dressing/model/Clothes.h"

namespace Dressing {

class DraggableCloth;
class DressingEvents;

class DressingHero : public Component {
 public:
  HeroName Name() const { return _heroIdentifier->GetHeroName(); }

  // The drop test; the current hero alone answers, with `DropSuccess` or `DropFail`.
  void TryApplyCloth(Vec3 objectDroppedPosition, Ref<DraggableCloth> cloth);
  // Whether the point lies in a slot of the cloth's type, in the plane of each slot.
  bool CanApplyCloth(Vec3 objectDroppedPosition, const DraggableCloth& cloth) const;
  // Puts on the cloth object of that name; without one, the hero's clothes stay as they are.
  void ApplyCloth(ClothName clothName, const std::vector<const HeroCloth*>& clothes);
  bool IsClothApplied(ClothName clothName) const { return _worn->HasClothByName(clothName); }
  // The first of that type, or none.
  Ref<ClothSlot> GetSlotByType(ClothType type) const;

  // Fills each empty place from the defaults, and hands the live set over.
  void InitializeCurrentClothes(const HeroClothSet& defaultClothes);
  // The child takes a worn cloth off: the default of its type goes back on at once.
  void ToggleDefaultClothes();
  void TryUpdateHero(HeroName heroName);

  const HeroClothSet& CurrentClothes() const { return *_worn; }

  Event<> ClothDropSuccess;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFirstFrame() override { InitializeCurrentClothes(_defaultClothes); }
  void Unsubscribe();
  DressingEvents& Hub();

  Ref<HeroIdentifier> _heroIdentifier;
  Ref<ClothesContainer> _clothesContainer;
  std::vector<Ref<ClothSlot>> _slots;
  CostumeRendererContainer _costumeRendererContainer;
  HeroClothSet _defaultClothes;
  // As set in data: a place named `None` is filled from the defaults.
  HeroClothSet _currentClothes;

  // What the hero wears now, shared with the heroes data.
  std::shared_ptr<HeroClothSet> _worn;
  Ref<DressingEvents> _dressingEvents;
  bool _subscribed = false;

  ENGINE_COMPONENT(DressingHero, Component,
                   Fields(_heroIdentifier, _clothesContainer, _slots, _costumeRendererContainer,
                          _defaultClothes, ClothDropSuccess, _currentClothes),
                   Operations(ToggleDefaultClothes));
};

}  // namespace Dressing
