/*
 * Carries out the lookups and changes on a hero's clothes: recolouring body parts, showing a
 * cloth's pictures, and reading or replacing a cloth by its type. The getters hand out pointers
 * into the set or container itself, not copies, so these are valid only while their owner lives
 * and its lists are not resized.
 */
#include "games/dressing/model/Clothes.h"

namespace Dressing {

void CostumeRendererContainer::UpdateColors(const CostumeColorContainer& newColors,
                                            bool canColorEyes) {
  const std::pair<const Renderers*, Color> groups[] = {
      {&_armRenderers, newColors.armColor},
      {&_legRenderers, newColors.legColor},
      {&_footTopRenderers, newColors.footTopColor},
      {&_footBottomRenderers, newColors.footBottomColor},
      {&_bodyBottomRenderers, newColors.bodyBottomColor},
  };
  for (const auto& [renderers, color] : groups) {
    for (const Ref<SpriteRenderer>& renderer : *renderers)
      if (renderer) renderer->SetColor(color);
  }
  if (!canColorEyes) return;
  for (const Ref<SpriteRenderer>& renderer : _eyeRenderers)
    if (renderer) renderer->SetColor(newColors.eyeColor);
}

void HeroCloth::ToggleComponents(bool newState) const {
  for (const Ref<SceneObject>& component : components)
    if (component) component->SetActive(newState);
}

const HeroCloth* HeroClothSet::GetCloth(ClothType type) const {
  switch (type) {
    case ClothType::Hat:
      return &hat;
    case ClothType::FaceAttribute:
      return &faceAttribute;
    case ClothType::BodyCostume:
      return &bodyCostume;
    case ClothType::None:
      break;
  }
  return nullptr;
}

void HeroClothSet::SetCloth(const HeroCloth& cloth, ClothType type) {
  switch (type) {
    case ClothType::Hat:
      // Assigns just the shared base part, name and components, which is all that a hat or face
      // attribute holds.
      static_cast<HeroCloth&>(hat) = cloth;
      break;
    case ClothType::FaceAttribute:
      static_cast<HeroCloth&>(faceAttribute) = cloth;
      break;
    case ClothType::BodyCostume:
      // The cast is unchecked: with this type the caller must pass a real BodyCostume, as its
      // colours are read too.
      bodyCostume = static_cast<const BodyCostume&>(cloth);
      break;
    case ClothType::None:
      break;
  }
}

// An unfilled place has the name `None`, so asking for `None` is true while at least one place is
// unfilled.
bool HeroClothSet::HasClothByName(ClothName clothName) const {
  return hat.name == clothName || faceAttribute.name == clothName || bodyCostume.name == clothName;
}

std::vector<const HeroCloth*> ClothesContainer::GetClothesByType(ClothType type) const {
  std::vector<const HeroCloth*> clothes;
  auto add = [&](const auto& list) {
    for (const auto& cloth : list) clothes.push_back(&cloth);
  };
  switch (type) {
    case ClothType::Hat:
      add(hats);
      break;
    case ClothType::FaceAttribute:
      add(faceAttributes);
      break;
    case ClothType::BodyCostume:
      add(bodyCostumes);
      break;
    case ClothType::None:
      break;
  }
  return clothes;
}

}  // namespace Dressing
