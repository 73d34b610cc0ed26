// The clothes the raccoon can wear: each is pieces on its body, shown and hidden together, that
// remember the colours they had when first worn, so that they can go black and back.
#pragma once

#include "engine/Engine.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "games/spellnook/dressing/DressingTypes.h"

namespace Spellnook {

// The hero's own parts that a body costume colours.
struct HeroCostumeRendererContainer {
  using Renderers = std::vector<Ref<SpriteRenderer>>;
  Renderers _eyeRenderers, _armRenderers, _legRenderers, _footRenderers, _bodyBottomRenderers;

  void UpdateColors(const DressingCostumeColorContainer& colors, bool canColorEyes) const;

  ENGINE_RECORD(HeroCostumeRendererContainer, Fields(_eyeRenderers, _armRenderers, _legRenderers,
                                                     _footRenderers, _bodyBottomRenderers));
};

struct HeroCloth {
  virtual ~HeroCloth() = default;
  virtual ClothType type() const = 0;

  void ToggleComponents(bool newState) const;
  // Every sprite renderer under the pieces, inactive ones too, pieces in order; found once.
  const std::vector<Ref<SpriteRenderer>>& GetSpriteRenderers();
  // Only the first time: later recolourings return to these.
  void SaveDefaultColors();
  void ChangeSpritesToDefaultColor();
  void ChangeSpritesToColor(Color color);

  ClothName name = ClothName::None;
  std::vector<Ref<SceneObject>> componentObjects;

 private:
  std::vector<Ref<SpriteRenderer>> _spriteRenderers;
  std::vector<Color> _spriteColors;

  ENGINE_RECORD(HeroCloth, Fields(name, (componentObjects, "components")));
};

struct Hat : HeroCloth {
  ClothType type() const override { return ClothType::Hat; }
  ENGINE_TYPE(Hat, HeroCloth);
};

struct FaceAttribute : HeroCloth {
  ClothType type() const override { return ClothType::FaceAttribute; }
  ENGINE_TYPE(FaceAttribute, HeroCloth);
};

struct BodyCostume : HeroCloth {
  ClothType type() const override { return ClothType::BodyCostume; }
  void ApplyColorsTo(const HeroCostumeRendererContainer& renderers) const {
    renderers.UpdateColors(colors, true);
  }
  // One colour for all but the eyes.
  void ApplyColorsTo(const HeroCostumeRendererContainer& renderers, Color color) const {
    renderers.UpdateColors({color, color, color, color, color}, false);
  }

  DressingCostumeColorContainer colors;

  ENGINE_TYPE(BodyCostume, HeroCloth, Fields(colors));
};

// Every cloth the hero can wear, by kind.
class HeroClothesContainer : public Component {
 public:
  std::vector<HeroCloth*> GetClothesByType(ClothType type);

  std::vector<Hat> hats;
  std::vector<FaceAttribute> faceAttributes;
  std::vector<BodyCostume> bodyCostumes;

  ENGINE_COMPONENT(HeroClothesContainer, Component, Fields(hats, faceAttributes, bodyCostumes));
};

// One cloth of each kind: what the hero wears, or its defaults. Its items belong to the container.
struct HeroClothSet {
  // Also saves the cloth's name as the one worn of its kind.
  void SetCloth(HeroCloth* cloth, ClothType type);
  HeroCloth* GetCloth(ClothType type) const;
  bool HasClothByName(ClothName clothName) const;

  Hat* hat = nullptr;
  FaceAttribute* faceAttribute = nullptr;
  BodyCostume* bodyCostume = nullptr;
};

}  // namespace Spellnook
