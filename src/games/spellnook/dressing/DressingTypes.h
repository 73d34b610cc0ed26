// What the dressing room and the hero share: the kinds and names of clothes, the colours a costume
// gives the hero, the hero's drop slots and the room's event object. The names of clothes are
// stored as text, so they stay as they are spelled here.
#pragma once

#include "engine/Engine.h"
#include "engine/physics/colliders/Collider.h"

namespace Spellnook {

enum class ClothType { None, Hat, FaceAttribute, BodyCostume };
enum class EmotionType { None, Happy, Sad };
enum class ClothName {
  None,
  Default,
  HatStudent,
  HatDino,
  HatMagician,
  HatPirate,
  HatQuillby,
  HatPunk,
  HatGenie,
  HatRedHelmet,
  HatAstrologer,
  FaceAttributeSuperHeroMask,
  FaceAttributeVioletMask,
  FaceAttributeGlassesBlue,
  FaceAttributeGlassesQuillby,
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
  BodyCostumeMystara,
  BodyCostumeQuillby,
};

// The colours that a body costume gives the hero's own parts.
struct DressingCostumeColorContainer {
  Color eyesColor{1}, armsColor{1}, legsColor{1}, feetColor{1}, bodyBottomColor{1};

  ENGINE_RECORD(DressingCostumeColorContainer,
                Fields(eyesColor, armsColor, legsColor, feetColor, bodyBottomColor));
};

// Where on the hero a cloth of its kind may be let go.
class DressingClothSlot : public Component {
 public:
  ClothType slotType = ClothType::None;
  Ref<Collider> slotCollider;

  // Within the collider's upright box, whatever the depth.
  bool Contains(Vec3 world) const {
    if (!slotCollider) return false;
    Bounds box = slotCollider->WorldBounds();
    return box.Contains({world.x, world.y, box.Center().z});
  }

  ENGINE_COMPONENT(DressingClothSlot, Component, Fields(slotType, slotCollider));
};

// How the clothes, their scrolls and the hero tell each other what happens in the dressing room.
// It also holds the cloth that is moving now.
class DressingEvents : public Component {
 public:
  static inline Ref<DressingEvents> Instance;

  Ref<SceneObject> currentMovingCloth;
  ClothName currentMovingClothName = ClothName::None;
  ClothType currentMovingClothType = ClothType::None;
  EmotionType currentMovingClothEmotion = EmotionType::None;

  void SetCurrentMovingCloth(Ref<SceneObject> cloth, ClothName name, ClothType type,
                             EmotionType emotion) {
    currentMovingCloth = cloth;
    currentMovingClothName = name;
    currentMovingClothType = type;
    currentMovingClothEmotion = emotion;
  }
  void ResetCurrentMovingCloth() { SetCurrentMovingCloth({}, {}, {}, {}); }

  Event<> MoveDragStart, Move, MoveDragEnd, MoveStartAppliedObject, MoveTapStart, MoveTapEnd;
  // Where a cloth was let go, and the cloth; the hero answers with one of the two results.
  Event<Vec3, Ref<SceneObject>> DropClothAtPosition;
  Event<> DropSuccess, DropFail, ReturnObject, ScrollMoveEnd;

 private:
  void OnCreate() override { Instance = this; }

  ENGINE_COMPONENT(DressingEvents, Component);
};

}  // namespace Spellnook
