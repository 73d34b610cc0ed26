/*
 * Holds the work behind the hero's wardrobe: showing and recolouring the pieces of a cloth,
 * listing clothes by kind, and keeping the one worn of each kind. A cloth gathers its renderers on
 * first need and stores their colours in a second list of the same order, which later restores
 * them. Choosing a cloth for a set also writes its name to the preferences.
 */
#include "games/spellnook/hero/HeroClothes.h"

#include "games/spellnook/common/GameDataPrefs.h"

namespace Spellnook {

void HeroCostumeRendererContainer::UpdateColors(const DressingCostumeColorContainer& colors,
                                                bool canColorEyes) const {
  auto paint = [](const Renderers& renderers, Color color) {
    for (const Ref<SpriteRenderer>& renderer : renderers)
      if (renderer) renderer->SetColor(color);
  };
  paint(_armRenderers, colors.armsColor);
  paint(_legRenderers, colors.legsColor);
  paint(_footRenderers, colors.feetColor);
  paint(_bodyBottomRenderers, colors.bodyBottomColor);
  // When false, the eyes keep their present colour, and colors.eyesColor is ignored.
  if (canColorEyes) paint(_eyeRenderers, colors.eyesColor);
}

void HeroCloth::ToggleComponents(bool newState) const {
  for (const Ref<SceneObject>& piece : componentObjects)
    if (piece) piece->SetActive(newState);
}

const std::vector<Ref<SpriteRenderer>>& HeroCloth::GetSpriteRenderers() {
  // An empty result is not remembered: a cloth with no renderers yet is searched again at the next
  // call.
  if (!_spriteRenderers.empty()) return _spriteRenderers;
  for (const Ref<SceneObject>& piece : componentObjects) {
    if (!piece) continue;
    for (const Ref<SpriteRenderer>& renderer :
         piece->GetComponentsInChildren<SpriteRenderer>(Search::All))
      _spriteRenderers.push_back(renderer);
  }
  return _spriteRenderers;
}

// Must run before the first ChangeSpritesToColor, or the changed colour would be kept as the
// default.
void HeroCloth::SaveDefaultColors() {
  if (!_spriteColors.empty()) return;
  // A missing renderer still gets an entry, so positions match: if the second of three is gone,
  // the third colour still belongs to the third renderer.
  for (const Ref<SpriteRenderer>& renderer : GetSpriteRenderers())
    _spriteColors.push_back(renderer ? renderer->GetColor() : Color(1));
}

void HeroCloth::ChangeSpritesToDefaultColor() {
  const std::vector<Ref<SpriteRenderer>>& renderers = GetSpriteRenderers();
  // With no colours saved the loop never runs, and the sprites stay as they are.
  for (size_t i = 0; i < renderers.size() && i < _spriteColors.size(); ++i)
    if (renderers[i]) renderers[i]->SetColor(_spriteColors[i]);
}

void HeroCloth::ChangeSpritesToColor(Color color) {
  for (const Ref<SpriteRenderer>& renderer : GetSpriteRenderers())
    if (renderer) renderer->SetColor(color);
}

std::vector<HeroCloth*> HeroClothesContainer::GetClothesByType(ClothType type) {
  std::vector<HeroCloth*> clothes;
  auto add = [&](auto& list) {
    // These point into the container's own vectors, so adding or removing clothes there can leave
    // them dangling.
    for (auto& cloth : list) clothes.push_back(&cloth);
  };
  if (type == ClothType::Hat) add(hats);
  if (type == ClothType::FaceAttribute) add(faceAttributes);
  if (type == ClothType::BodyCostume) add(bodyCostumes);
  return clothes;
}

void HeroClothSet::SetCloth(HeroCloth* cloth, ClothType type) {
  // Null leaves both the worn cloth and its saved name untouched, so it cannot be used to empty a
  // slot.
  if (!cloth) return;
  std::string name(EnumName(cloth->name));
  switch (type) {
    case ClothType::Hat:
      // The cast is unchecked: the cloth must really be of the kind that type names.
      hat = static_cast<Hat*>(cloth);
      GameDataPrefs::SetCurrentHeroHat(name);
      break;
    case ClothType::FaceAttribute:
      faceAttribute = static_cast<FaceAttribute*>(cloth);
      GameDataPrefs::SetCurrentHeroFaceAttribute(name);
      break;
    case ClothType::BodyCostume:
      bodyCostume = static_cast<BodyCostume*>(cloth);
      GameDataPrefs::SetCurrentHeroBodyCostume(name);
      break;
    default:
      break;
  }
}

HeroCloth* HeroClothSet::GetCloth(ClothType type) const {
  switch (type) {
    case ClothType::Hat:
      return hat;
    case ClothType::FaceAttribute:
      return faceAttribute;
    case ClothType::BodyCostume:
      return bodyCostume;
    default:
      return nullptr;
  }
}

// Empty slots never match, so asking for ClothName::None on an empty set gives false.
bool HeroClothSet::HasClothByName(ClothName clothName) const {
  return (hat && hat->name == clothName) || (faceAttribute && faceAttribute->name == clothName) ||
         (bodyCostume && bodyCostume->name == clothName);
}

}  // namespace Spellnook
