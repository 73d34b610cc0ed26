// The hub through which the clothes, the hero, the scrolls and the eyes of the dressing game talk,
// and the record of the one cloth that moves.
//
// A moving cloth fills the record before it raises `MoveStart`. When it is let go it raises
// `DropClothAtPosition`, inside which the current hero answers with exactly one of `DropSuccess`
// or `DropFail`; only then come `MoveEnd` and the clearing of the record.
#pragma once

#include "games/dressing/model/HeroesData.h"

namespace Dressing {

class DraggableCloth;

class DressingEvents : public Component {
 public:
  static inline Ref<DressingEvents> Instance;

  DressingHeroesDataContainer& HeroesDataContainer() const { return *_heroesDataContainer; }
  Ref<DressingHero> Hero() const { return _heroesDataContainer->Hero(); }
  void SetDressingHero(Ref<DressingHero> hero) { _heroesDataContainer->TrySetDressingHero(hero); }

  Event<> MoveStart, Move, MoveEnd, MoveStartAppliedObject, MoveTapStart, MoveTapEnd;
  Event<Vec3, Ref<DraggableCloth>> DropClothAtPosition;
  Event<> DropSuccess, DropFail, ReturnObject, ScrollMoveEnd;

  void OnMoveStart() { MoveStart(); }
  void OnMove() { Move(); }
  void OnMoveEnd() { MoveEnd(); }
  void OnMoveStartAppliedObject() { MoveStartAppliedObject(); }
  void OnMoveTapStart() { MoveTapStart(); }
  void OnMoveTapEnd() { MoveTapEnd(); }
  void OnDropClothAtPosition(Vec3 position, Ref<DraggableCloth> cloth) {
    DropClothAtPosition(position, cloth);
  }
  void OnDropSuccess() { DropSuccess(); }
  void OnDropFail() { DropFail(); }
  void OnReturnObject() { ReturnObject(); }
  void OnScrollMoveEnd() { ScrollMoveEnd(); }

  Ref<DraggableCloth> CurrentMovingCloth() const { return _currentMovingCloth; }
  ClothName CurrentMovingClothName() const { return _currentMovingClothName; }
  ClothType CurrentMovingClothType() const { return _currentMovingClothType; }
  EmotionType CurrentMovingClothEmotion() const { return _currentMovingClothEmotion; }
  void SetCurrentMovingCloth(Ref<DraggableCloth> cloth);
  void ResetCurrentMovingCloth();

  bool HasShownInitialCloth() const { return _hasShownInitialCloth; }
  void SetHasShownInitialCloth(bool shown) { _hasShownInitialCloth = shown; }

 private:
  void OnCreate() override;
  void OnFirstFrame() override;

  Ref<DressingHeroesDataContainer> _heroesDataContainer;
  Ref<DraggableCloth> _currentMovingCloth;
  ClothName _currentMovingClothName = ClothName::None;
  ClothType _currentMovingClothType = ClothType::None;
  EmotionType _currentMovingClothEmotion = EmotionType::None;
  bool _hasShownInitialCloth = false;

  ENGINE_COMPONENT(DressingEvents, Component,
                   Fields(_heroesDataContainer, MoveStart, Move, MoveEnd, MoveStartAppliedObject,
                          MoveTapStart, MoveTapEnd, DropSuccess, DropFail, ReturnObject,
                          ScrollMoveEnd));
};

}  // namespace Dressing
