/*
 * Works out which clothes the hero already wears and at which index the scrolls start.
 * InitializeAppliedClothes compares the worn names with the sets and unique clothes once and
 * stores the matches; the applied queries just read that result, so they come up empty until it
 * has run.
 */
#include "games/dressing/scroll/ClothSets.h"

#include <algorithm>

#include "games/dressing/flow/DressingEvents.h"
#include "games/dressing/hero/DressingHero.h"
#include "kit/utils/Randomizers.h"

namespace Dressing {

// Points into the hero's own data, so the caller does not own it; null means there is no hub or no
// hero.
const HeroClothSet* WornClothes() {
  if (!DressingEvents::Instance) return nullptr;
  Ref<DressingHero> hero = DressingEvents::Instance->Hero();
  return hero ? &hero->CurrentClothes() : nullptr;
}

Ref<DraggableCloth> DraggableClothSet::GetClothByType(ClothType type) const {
  switch (type) {
    case ClothType::Hat:
      return _hatCloth;
    case ClothType::FaceAttribute:
      return _faceAttributeCloth;
    case ClothType::BodyCostume:
      return _bodyCostumeCloth;
    case ClothType::None:
      break;
  }
  return {};
}

bool DressingScrollClothSetsContainer::IsApplied(const DraggableClothSet& set) const {
  return std::ranges::find(_appliedClothSets, set) != _appliedClothSets.end();
}

std::vector<Ref<DraggableCloth>> DressingScrollClothSetsContainer::GetUniqueClothesByType(
    ClothType type) const {
  switch (type) {
    case ClothType::Hat:
      return _uniqueHats;
    case ClothType::FaceAttribute:
      return _uniqueFaceAttributes;
    case ClothType::BodyCostume:
      return _uniqueCostumes;
    case ClothType::None:
      break;
  }
  return {};
}

Ref<DraggableCloth> DressingScrollClothSetsContainer::GetUniqueAppliedClothByType(
    ClothType type) const {
  switch (type) {
    case ClothType::Hat:
      return _appliedHat;
    case ClothType::FaceAttribute:
      return _appliedFaceAttribute;
    case ClothType::BodyCostume:
      return _appliedCostume;
    case ClothType::None:
      break;
  }
  return {};
}

void DressingScrollClothSetsContainer::InitializeAppliedClothes() {
  // A second run would append the same sets again, and both the first frame and the scrolls call
  // this.
  if (std::exchange(_initialized, true)) return;
  const HeroClothSet* worn = WornClothes();
  if (!worn) return;
  auto isWorn = [worn](const Ref<DraggableCloth>& cloth) {
    return cloth && worn->HasClothByName(cloth->GetClothName());
  };
  for (const DraggableClothSet& set : _clothSets) {
    // One worn piece is enough: with just the hat on, the whole set counts as applied.
    if (isWorn(set._hatCloth) || isWorn(set._faceAttributeCloth) || isWorn(set._bodyCostumeCloth))
      _appliedClothSets.push_back(set);
  }
  auto lastWorn = [&](const std::vector<Ref<DraggableCloth>>& list) {
    Ref<DraggableCloth> found;
    for (const Ref<DraggableCloth>& cloth : list)
      if (isWorn(cloth)) found = cloth;
    return found;
  };
  _appliedHat = lastWorn(_uniqueHats);
  _appliedFaceAttribute = lastWorn(_uniqueFaceAttributes);
  _appliedCostume = lastWorn(_uniqueCostumes);
}

int DressingInitialClothSetter::GetCachedIndex() {
  if (_cached) return _cachedIndex;
  if (_randomizer) _randomizer->SetMax(static_cast<int>(_indices.size()));
  Ref<DressingEvents> hub = DressingEvents::Instance;
  if (!hub || !hub->HasShownInitialCloth() || _indices.empty() || !_randomizer) {
    _cachedIndex = DefaultIndex;
    if (hub) hub->SetHasShownInitialCloth(true);
  } else {
    int drawn = _randomizer->GetIndex();
    // With indices 2, 5, 7 a draw of 1 gives 5, while a draw of 9 is clamped to 2 and gives 7. An
    // empty list was turned away above, since its upper bound would be -1.
    _cachedIndex = _indices[Clamp(drawn, 0, static_cast<int>(_indices.size()) - 1)];
  }
  // The first call also marks the hub as shown, so without this a second scroll on the same setter
  // would go on to a draw and could start elsewhere.
  _cached = true;
  return _cachedIndex;
}

}  // namespace Dressing
