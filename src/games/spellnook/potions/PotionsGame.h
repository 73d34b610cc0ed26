// The round of the potions game: the popup's potion buttons, the recipe book, the cauldron that
// counts and judges the fruits and colours its soup, and what a round's end shows and awards.
#pragma once

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "games/spellnook/potions/PotionsFruit.h"
#include "ui/screens/ScreenConfiguration.h"

namespace Spellnook::Gameplay::Potions {

// Starts a round with the potion and pattern set on it. Its Button is locked from the start signal
// to the reset, and since the enabled popup buttons hear both, a second potion can't be picked in
// mid-round.
class PotionsPopupButton : public Component {
 public:
  void SetUpAndStartTheGame();
  void SetCanClickFalse() { SetClickable(false); }
  void ResetClick() { SetClickable(true); }

  static constexpr int MinFruits = 5, MaxFruits = 8;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void SetClickable(bool clickable);

  PotionColor _potionColor = PotionColor::Blue;
  // The cauldron cycles its colours by this flag and not by PotionColor::MixColor, so the two have
  // to be set to agree.
  bool _isMixcolor = false;
  PatternType _patternType = PatternType::peasPattern;

  ENGINE_COMPONENT(PotionsPopupButton, Component, Fields(_potionColor, _isMixcolor, _patternType),
                   Operations(SetUpAndStartTheGame));
};

// Pops up with the potion's colour and the pattern to look for, then settles on the table; its
// animation calls the operations below.
class PotionsBook : public Component {
 public:
  void GetPotionColor(PotionColor color, bool mixed);
  void GetTargetPattern(PatternType pattern, int count);
  void BookPopups();
  void ResetTheBook();
  void PlaySound() { BookShow(); }
  void PlayBookMoveSound() { BookMoveOnTable(); }
  void PlayFruitsAnimationSound() { FruitsAnimate(); }
  // Fruits may now be moved.
  void MoveBookOnToTable();

  Event<> BookShow, BookMoveOnTable, FruitsAnimate;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFirstFrame() override;
  void Show(Ref<SceneObject>& current, Ref<SceneObject> next);

  Ref<SceneObject> _yellowFill, _redFill, _blueFill, _greenFill, _pinkFill, _purpleFill,
      _mixColorFill, _orangeFill;
  Ref<SceneObject> _peasPattern, _stripsHorizontalPattern, _zigZagPattern, _stripsVerticalPattern,
      _wavesDiagonalPattern, _trianglesPattern, _speckPattern, _meshesPattern;
  // The pictures on show or, after a reset, the last ones shown, now switched off.
  Ref<SceneObject> _currentPattern, _currentFill;
  Ref<Animator> _animator;

  ENGINE_COMPONENT(PotionsBook, Component,
                   Fields(_yellowFill, _redFill, _blueFill, _greenFill, _pinkFill, _purpleFill,
                          _mixColorFill, _orangeFill, _peasPattern, _stripsHorizontalPattern,
                          _zigZagPattern, _stripsVerticalPattern, _wavesDiagonalPattern,
                          _trianglesPattern, _speckPattern, _meshesPattern, _animator, BookShow,
                          BookMoveOnTable, FruitsAnimate),
                   Operations(PlaySound, PlayBookMoveSound, PlayFruitsAnimationSound,
                              MoveBookOnToTable));
};

// Judges the fruits and turns the result into soup colour, particles and animation. A fruit passes
// through DropInside, GetGameState, two moves and Arrive: the counts change as it is sent, the
// soup as it lands. Code that reads the counts has to allow for fruits in between.
class PotionsCauldron : public Component {
 public:
  void GetPotionColor(PotionColor color, bool mixed);
  void GetTargetPatternAndAmount(PatternType pattern, int count);
  void DropInside(Ref<PotionsFruit> fruit);
  // Counts the fruit as it is sent; its judgement waits for its arrival.
  bool GetGameState(PotionsFruit& fruit);
  void TweenSoupColor();
  void MixColorSoup();
  void ResetCauldron();
  void OnRightPotionAnimationEnd();
  void OnWrongPotionAnimationEnd();

  // Right fruits sent so far, including those in the air; back to 0 after a spoilt soup or a
  // reset.
  int CollectedFruits() const { return _collectedFruitsCount; }
  // Right fruits still to be sent. It is 0 while the last one flies and after a spoilt soup, and
  // -1 from a finished round until the next pattern arrives.
  int MissingFruits() const { return targetPatternsCount; }

  Event<> FruitsDropInCauldron, Boiling, StopBoiling, FinalMagic, CoollectedAll, WrongFruit,
      WrongPotion;

  // A fruit takes 0.6 + 0.3 = 0.9 s from being sent to Arrive.
  static constexpr float AboveSeconds = 0.6f, InsideSeconds = 0.3f, TintSeconds = 1;
  static constexpr int InsideOrder = 21;

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;
  void Arrive(Ref<PotionsFruit> fruit, bool right);
  void StartColorCycle();
  void StopColorCycle() { _colorCycle.Stop(); }
  // Stops whichever system _currentParticles points to now, so it has to be called before that
  // reference changes.
  void StopParticles() {
    if (_currentParticles) _currentParticles->Stop();
  }

  Ref<SceneObject> _insidePos, _beforeDropPos;
  int _collectedFruitsCount = 0;
  int targetPatternsCount = 0;
  PatternType _targetPattern = PatternType::nothing;
  bool _isMixColor = false;
  // The plain colour; the strength is kept apart in _soupColorAlpha and joined to it in the tint.
  Color _currentSoupColor{1};
  // 0 until a right fruit lands, then 0.5 and 1; a reset takes it back to 0.
  float _soupColorAlpha = 0;
  // Seconds between two steps of the mixed soup; the lower limit in Fields keeps the steps apart.
  float _changeSoupMixColorTime = 3;
  Ref<Animator> _cauldronAnimator;
  Ref<SceneObject> _magicFVX, _wrongPotion;
  Ref<SpriteRenderer> _soupSprite;
  Color _yellowSoupColor{1}, _redSoupColor{1}, _blueSoupColor{1}, _greenSoupColor{1},
      _pinkSoupColor{1}, _purpleSoupColor{1}, _orangeSoupColor{1}, startSoupColor{1},
      badSoupColor{1};
  Ref<ParticleSystem> _yellowParticle, _redParticle, _blueParticle, _greenParticle, _pinkParticle,
      _purpleParticle, _orangeParticle, _wrongParticles, _currentParticles;
  Tween _soupTween;
  // Finishing the round does not stop the cycle, so a mixed soup goes on changing until the reset;
  // a wrong fruit stops it at once.
  Task<> _colorCycle;

  ENGINE_COMPONENT(PotionsCauldron, Component,
                   Fields(_insidePos, _beforeDropPos, (_changeSoupMixColorTime, AtLeast(0.1f)),
                          _cauldronAnimator, _magicFVX, _wrongPotion, _soupSprite, _yellowSoupColor,
                          _redSoupColor, _blueSoupColor, _greenSoupColor, _pinkSoupColor,
                          _purpleSoupColor, _orangeSoupColor, startSoupColor, badSoupColor,
                          _yellowParticle, _redParticle, _blueParticle, _greenParticle,
                          _pinkParticle, _purpleParticle, _orangeParticle, _wrongParticles,
                          FruitsDropInCauldron, Boiling, StopBoiling, FinalMagic, CoollectedAll,
                          WrongFruit, WrongPotion),
                   Operations(OnRightPotionAnimationEnd, OnWrongPotionAnimationEnd));
};

// One colour's pictures on the finished potion. PotionsMaker shows the entries that match the
// round's colour and hides the others; either reference may be empty.
struct PotionsItem {
  PotionColor potionColor = PotionColor::Universal;
  Ref<SceneObject> potionFill, bgColor;

  ENGINE_RECORD(PotionsItem, Fields(potionColor, potionFill, bgColor));
};

// Dresses the finished potion in the round's colour, records the award and closes a successful
// round. The colour signal has to come first, because the award and the panel both take their key
// from it.
class PotionsMaker : public Component {
 public:
  void SetPotionColorAndTint(PotionColor color, bool mixed);
  void AddelementCountToData();
  // Called by the magic's own animation once the potion is made.
  void ShowScrollPanel();
  void DisablePotionMaker();
  void DelayedFinalEffects();
  void SendResetTheGameSignal();
  std::string ElementKey() const;

  // Counted from ShowScrollPanel, the potion hides at 0.5 s, the screen is asked for at 1.3 s and
  // the reset follows at 1.3 + 0.2 = 1.5 s. If DisableSeconds went past that, it could hide the
  // potion of a round already begun.
  static constexpr float DisableSeconds = 0.5f, FinalEffectsSeconds = 1.3f, ResetSeconds = 0.2f,
                         PanelSeconds = 0.3f;

 private:
  void OnEnable() override;
  void OnDisable() override;

  ScreenInternalID _potionsScreen;
  std::vector<PotionsItem> _potionsItemArray;
  // Switched off after a right round and on again by the next colour signal. If it were this
  // component's own object, OnDisable would drop the listener that brings it back.
  Ref<SceneObject> _potionMaker;
  // Universal until the first potion is picked.
  PotionColor potionColor = PotionColor::Universal;

  ENGINE_COMPONENT(PotionsMaker, Component, Fields(_potionsScreen, _potionsItemArray, _potionMaker),
                   Operations(ShowScrollPanel, DisablePotionMaker, DelayedFinalEffects));
};

// The spoilt potion; its own animation calls both operations.
class PotionsWrongPotion : public Component {
 public:
  void PlayWrongPotionsSound() { _wrongPotionShake(); }
  void OnAnimationcomplete();
  void DisableWrongPotion();

 private:
  ScreenInternalID _potionsScreen;
  Event<> _wrongPotionShake;

  ENGINE_COMPONENT(PotionsWrongPotion, Component, Fields(_potionsScreen, _wrongPotionShake),
                   Operations(PlayWrongPotionsSound, OnAnimationcomplete));
};

}  // namespace Spellnook::Gameplay::Potions
