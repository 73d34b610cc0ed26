/*
 * Keeps the current hero and each hero's clothes, the latter fed by a signal that is heard only
 * while enabled.
 */
#include "games/dressing/model/HeroesData.h"

#include "games/dressing/flow/Messages.h"
#include "games/dressing/hero/DressingHero.h"

namespace Dressing {

using Messages::SaveHeroClothSetSignal;

void DressingHeroesDataContainer::UpdateHeroData(HeroName heroName,
                                                 std::shared_ptr<HeroClothSet> heroClothSet) {
  for (DressingHeroData& entry : _data)
    if (entry.GetHeroName() == heroName) entry.SetClothSet(heroClothSet);
}

void DressingHeroesDataContainer::TrySetDressingHero(Ref<DressingHero> hero) {
  // Heroes are compared by name, so a second object with the same name does not replace the first.
  // An empty reference passes the check and clears the current hero.
  if (_hero && hero && _hero->Name() == hero->Name()) return;
  _hero = hero;
}

void DressingHeroesDataContainer::OnEnable() {
  Signals::Get<SaveHeroClothSetSignal>().AddListener(this,
                                                     &DressingHeroesDataContainer::UpdateHeroData);
}

void DressingHeroesDataContainer::OnDisable() {
  Signals::Get<SaveHeroClothSetSignal>().RemoveListener(
      this, &DressingHeroesDataContainer::UpdateHeroData);
}

}  // namespace Dressing
