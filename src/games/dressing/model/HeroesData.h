// Which clothes each hero wears, for the length of one visit.
#pragma once

#include <memory>

#include "games/dressing/model/Clothes.h"

namespace Dressing {

class DressingHero;

struct DressingHeroData {
  HeroName GetHeroName() const { return _heroName; }
  // The hero's own live set: what the hero changes shows here at once.
  const std::shared_ptr<HeroClothSet>& ClothSet() const { return _clothSet; }
  void SetClothSet(std::shared_ptr<HeroClothSet> set) { _clothSet = std::move(set); }

  HeroName _heroName = HeroName::None;
  std::shared_ptr<HeroClothSet> _clothSet;

  ENGINE_RECORD(DressingHeroData, Fields(_heroName));
};

// In the root scene. Listens for the heroes' sets while enabled.
class DressingHeroesDataContainer : public Component {
 public:
  const std::vector<DressingHeroData>& Data() const { return _data; }
  Ref<DressingHero> Hero() const { return _hero; }

  // Every entry of that name gets the set itself, not a copy.
  void UpdateHeroData(HeroName heroName, std::shared_ptr<HeroClothSet> heroClothSet);
  // The same hero again changes nothing.
  void TrySetDressingHero(Ref<DressingHero> hero);

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::vector<DressingHeroData> _data;
  Ref<DressingHero> _hero;

  ENGINE_COMPONENT(DressingHeroesDataContainer, Component, Fields(_data));
};

}  // namespace Dressing
