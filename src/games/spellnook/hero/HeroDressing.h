// The hero's side of dressing: it wears the saved clothes everywhere, takes a cloth let go on the
// slot of its kind in the dressing room, goes back to a kind's default when the child takes a worn
// cloth off, and turns its clothes black and back with its fur.
//
// A saved name that no cloth of its kind carries, as from an older set of clothes, wears that
// kind's default, so that no kind is left without a cloth.
#pragma once

#include "games/spellnook/dressing/DressingTypes.h"
#include "games/spellnook/hero/HeroClothes.h"

namespace Spellnook {

class HeroDressing : public Component {
 public:
  static inline Ref<HeroDressing> Instance;

  const HeroClothSet& CurrentClothes() const { return _currentClothes; }
  bool IsClothApplied(ClothName clothName) const {
    return _currentClothes.HasClothByName(clothName);
  }
  Ref<DressingClothSlot> GetSlotByType(ClothType type) const;
  bool CanApplyCloth(Vec3 position, ClothType type) const;
  void ApplyCloth(ClothName clothName, const std::vector<HeroCloth*>& clothes);
  void TryApplyCloth(Vec3 objectDroppedPosition, Ref<SceneObject> cloth);
  void ToggleDefaultClothes();
  void ChangeCurrentClothesToBlackColor();
  void ChangeCurrentClothesToDefaultColor();

  Event<> ClothDropSuccess;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { OnDisable(); }
  void OnFirstFrame() override { InitializeCurrentClothes(); }

  void InitializeCurrentClothes();
  void Wear(HeroCloth* cloth);
  void Subscribe(bool on);

  std::vector<Ref<DressingClothSlot>> _slots;
  HeroCostumeRendererContainer _costumeRendererContainer;
  HeroClothSet _defaultClothes, _currentClothes;
  Ref<HeroClothesContainer> _clothesContainer;
  Ref<DressingEvents> _dressingEvents;
  bool _subscribed = false;

  ENGINE_COMPONENT(HeroDressing, Component,
                   Fields(_slots, _costumeRendererContainer, ClothDropSuccess),
                   Operations(ToggleDefaultClothes, ChangeCurrentClothesToBlackColor,
                              ChangeCurrentClothesToDefaultColor));
};

}  // namespace Spellnook
