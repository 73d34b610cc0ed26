// Clothes come in sets of a hat, a face attribute and a body costume that belong together, and as
// unique clothes of no set. The container knows which sets the hero wears part of; the setter
// chooses where the scrolls of one `Dressing` sub-scene start.
#pragma once

#include "games/dressing/cloth/DraggableCloth.h"
#include "kit/utils/Randomizers.h"

namespace Dressing {

class DressingHero;

struct DraggableClothSet {
  Ref<DraggableCloth> GetClothByType(ClothType type) const;
  bool operator==(const DraggableClothSet& other) const {
    return _hatCloth == other._hatCloth && _faceAttributeCloth == other._faceAttributeCloth &&
           _bodyCostumeCloth == other._bodyCostumeCloth;
  }

  Ref<DraggableCloth> _hatCloth, _faceAttributeCloth, _bodyCostumeCloth;

  ENGINE_RECORD(DraggableClothSet, Fields(_hatCloth, _faceAttributeCloth, _bodyCostumeCloth));
};

class DressingScrollClothSetsContainer : public Component {
 public:
  const std::vector<DraggableClothSet>& ClothSets() const { return _clothSets; }
  const std::vector<DraggableClothSet>& AppliedClothSets() const { return _appliedClothSets; }
  bool IsApplied(const DraggableClothSet& set) const;
  std::vector<Ref<DraggableCloth>> GetUniqueClothesByType(ClothType type) const;
  Ref<DraggableCloth> GetUniqueAppliedClothByType(ClothType type) const;

  // Once; every scroll asks for it before it sorts, whatever the order of first frames.
  void InitializeAppliedClothes();

 private:
  void OnFirstFrame() override { InitializeAppliedClothes(); }

  std::vector<DraggableClothSet> _clothSets;
  std::vector<Ref<DraggableCloth>> _uniqueHats, _uniqueFaceAttributes, _uniqueCostumes;
  std::vector<DraggableClothSet> _appliedClothSets;
  Ref<DraggableCloth> _appliedHat, _appliedFaceAttribute, _appliedCostume;
  bool _initialized = false;

  ENGINE_COMPONENT(DressingScrollClothSetsContainer, Component,
                   Fields(_clothSets, _uniqueHats, _uniqueFaceAttributes, _uniqueCostumes));
};

// The first `Dressing` of a visit starts at the first set; every later one at a drawn one. The
// scrolls that share a setter start alike.
class DressingInitialClothSetter : public Component {
 public:
  static constexpr int DefaultIndex = 0;

  int GetCachedIndex();

 private:
  Ref<kit::IRandomizer> _randomizer;
  Ref<DressingScrollClothSetsContainer> _clothSetsContainer;
  std::vector<int> _indices;
  int _cachedIndex = DefaultIndex;
  bool _cached = false;

  ENGINE_COMPONENT(DressingInitialClothSetter, Component,
                   Fields(_randomizer, _clothSetsContainer, _indices));
};

// The worn clothes of the current hero, or none.
const HeroClothSet* WornClothes();

}  // namespace Dressing
