// What the dressing game is made of: the three kinds of clothes, their names, the moods they bring,
// the four heroes, and the cloth objects that a hero wears. Nothing of it is stored: a hero's
// clothes last until the child leaves the game.
#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/render/renderers/SpriteRenderer.h"

namespace Dressing {

// A hero wears at most one cloth of each kind but `None`.
enum class ClothType { None, Hat, FaceAttribute, BodyCostume };

enum class EmotionType { None, Happy, Sad };

enum class HeroName { Raccoon, Cat, Tiger, Panda, None };

// The prefix tells the kind, but nothing reads it: a cloth's type is stored with it. Equal names
// tie a cloth in a scroll to the hero's own cloth object. The values are kept in this order.
enum class ClothName {
  None,
  Default,
  HatStudent,
  HatDino,
  HatMagician,
  HatPirate,
  HatWizard,
  HatPunk,
  HatGenie,
  HatRedHelmet,
  HatAstrologer,
  FaceAttributeSuperHeroMask,
  FaceAttributeVioletMask,
  FaceAttributeGlassesBlue,
  FaceAttributeGlassesRound,
  FaceAttributeSunglasses,
  FaceAttributeGlassesStar,
  FaceAttributeBlackMask,
  FaceAttributeMustache,
  BodyCostumeDracula,
  BodyCostumeSuperHero,
  BodyCostumeGenie,
  BodyCostumeStudent,
  BodyCostumeDino,
  BodyCostumeAstrologer,
  BodyCostumeSorcerer,
  BodyCostumeWizard,
  HatArtist,
  HatCaptain,
  HatCook,
  HatCrown,
  HatFiremansHelmet,
  HatPoliceman,
  HatSanta,
  HatScout,
  HatSnapback,
  HatWig,
  HatSummerHat,
  HatPinkBow,
  FaceAttributeBeardBrown,
  FaceAttributeBeardGrey,
  FaceAttributeMustacheBrown,
  FaceAttributeMustacheGrey,
  FaceAttributeSantasBead,
  FaceAttributeGlassesHeart,
  BodyCostumeArtist,
  BodyCostumeFireman,
  BodyCostumePirate,
  BodyCostumePoliceman,
  BodyCostumeSanta,
  BodyCostumeScout,
  BodyCostumeSport,
  BodyCostumeTuxedo,
  BodyCostumePinkDress,
  BodyCostumeVioletDress,
};

// The six colours that a body costume gives the hero's own body.
struct CostumeColorContainer {
  CostumeColorContainer() = default;
  explicit CostumeColorContainer(Color color)
      : eyeColor(color),
        armColor(color),
        legColor(color),
        footTopColor(color),
        footBottomColor(color),
        bodyBottomColor(color) {}

  Color eyeColor = Color::White, armColor = Color::White, legColor = Color::White,
        footTopColor = Color::White, footBottomColor = Color::White, bodyBottomColor = Color::White;

  ENGINE_RECORD(CostumeColorContainer, Fields(eyeColor, armColor, legColor, footTopColor,
                                              footBottomColor, bodyBottomColor));
};

// The parts of one hero that body costumes recolour.
class CostumeRendererContainer {
 public:
  // Eyes last, and only when asked.
  void UpdateColors(const CostumeColorContainer& newColors, bool canColorEyes);

 private:
  using Renderers = std::vector<Ref<SpriteRenderer>>;
  Renderers _eyeRenderers, _armRenderers, _legRenderers, _footTopRenderers, _footBottomRenderers,
      _bodyBottomRenderers;

  ENGINE_RECORD(CostumeRendererContainer,
                Fields(_eyeRenderers, _armRenderers, _legRenderers, _footTopRenderers,
                       _footBottomRenderers, _bodyBottomRenderers));
};

// One cloth object on a hero's body: the pictures that show it, active exactly while it is worn.
struct HeroCloth {
  virtual ~HeroCloth() = default;
  virtual ClothType type() const { return ClothType::None; }

  ClothName name = ClothName::None;
  std::vector<Ref<SceneObject>> components;

  void ToggleComponents(bool newState) const;
};

struct Hat : HeroCloth {
  ClothType type() const override { return ClothType::Hat; }
  ENGINE_RECORD(Hat, Fields(name, components));
};

struct FaceAttribute : HeroCloth {
  ClothType type() const override { return ClothType::FaceAttribute; }
  ENGINE_RECORD(FaceAttribute, Fields(name, components));
};

// Putting one on recolours the hero's own body to match it, eyes included.
struct BodyCostume : HeroCloth {
  ClothType type() const override { return ClothType::BodyCostume; }
  CostumeColorContainer colors;

  void ApplyColorsTo(CostumeRendererContainer& clothRenderers) const {
    clothRenderers.UpdateColors(colors, true);
  }

  ENGINE_RECORD(BodyCostume, Fields(name, components, colors));
};

// The three clothes worn at once.
struct HeroClothSet {
  Hat hat;
  FaceAttribute faceAttribute;
  BodyCostume bodyCostume;

  // None for `None`.
  const HeroCloth* GetCloth(ClothType type) const;
  HeroCloth* GetCloth(ClothType type) {
    return const_cast<HeroCloth*>(std::as_const(*this).GetCloth(type));
  }
  // Takes a body costume's colours along. Does nothing for `None`.
  void SetCloth(const HeroCloth& cloth, ClothType type);
  bool HasClothByName(ClothName clothName) const;

  ENGINE_RECORD(HeroClothSet, Fields(hat, faceAttribute, bodyCostume));
};

// Every cloth object that one hero can wear.
class ClothesContainer : public Component {
 public:
  // Empty for `None`.
  std::vector<const HeroCloth*> GetClothesByType(ClothType type) const;

  std::vector<Hat> hats;
  std::vector<FaceAttribute> faceAttributes;
  std::vector<BodyCostume> bodyCostumes;

 private:
  ENGINE_COMPONENT(ClothesContainer, Component, Fields(hats, faceAttributes, bodyCostumes));
};

// The area of a hero's body where a cloth of one kind is taken.
class ClothSlot : public Component {
 public:
  ClothType slotType = ClothType::None;
  Ref<Collider> slotCollider;

 private:
  ENGINE_COMPONENT(ClothSlot, Component, Fields(slotType, slotCollider));
};

class HeroIdentifier : public Component {
 public:
  HeroName GetHeroName() const { return _heroName; }
  bool IsSelectedHero(HeroName heroName) const { return _heroName == heroName; }

 private:
  HeroName _heroName = HeroName::None;

  ENGINE_COMPONENT(HeroIdentifier, Component, Fields(_heroName));
};

}  // namespace Dressing
