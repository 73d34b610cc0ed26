// The round of the crystals game: the potion buttons that draw a formula, the judge of the
// plates, the ready button, the marks and lights of the formula's parts, and what a round's end
// shows and awards.
#pragma once

#include "engine/tween/Tween.h"
#include "games/spellnook/crystals/CrystalPieces.h"
#include "ui/screens/ScreenConfiguration.h"

namespace Spellnook::Gameplay::Crystals {

// A potion of the round's popup. Its formula takes three of its colours in a fresh order, each
// with an amount from 1 to 5.
class CrystalsPopupPotionButton : public Component {
 public:
  void SetTargetsAndStartTheGame();
  void CheckIfGameStarted(bool started) { _gameStarted = started; }
  static void ShuffleArray(std::vector<DropObjectColor>& colors);

  static constexpr int MinAmount = 1, MaxAmount = 5;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void CheckData() override;

  TargetColors _targetColors;
  TargetAmounts _targetAmounts;
  PotionColor _potionColor = PotionColor::Universal;
  bool _gameStarted = false;
  std::vector<DropObjectColor> _colors{3, DropObjectColor::Universal};

  ENGINE_COMPONENT(CrystalsPopupPotionButton, Component, Fields(_potionColor, _colors),
                   Operations(SetTargetsAndStartTheGame));
};

// Keeps which crystals lie on the plates, grouped by the target colour they match, and works out
// how far the formula is met.
class CrystalsFormula : public Component {
 public:
  void GetTargetColorsAndamounts(TargetColors colors, TargetAmounts amounts);
  void GetObjectDroppedOnThePlate(Ref<DragObject> crystal);
  void GetCrystalRemovedFromPlate(Ref<DragObject> crystal);
  void FormulaState(Crystals crystals);
  void CheckIFCorrect();
  void ResetFormula();
  void CheckIfGameStarted(bool started) { _gameStarted = started; }
  // The hint button: the last state's hint, at once.
  void ShowHintWithoutDelay();

  int State() const { return formulaState; }
  Ref<DragObject> HintCrystal() const { return targetCrystal; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  std::vector<Ref<DragObject>>& GroupOf(DropObjectColor color);
  // Fills in the state of one part: -1 or 1 with its hint, or true when the part is exact.
  bool CheckPart(const std::vector<Ref<DragObject>>& group, int amount, DropObjectColor color,
                 const Crystals& crystals);

  std::vector<Ref<DragObject>> _addedTargetCrystals1, _addedTargetCrystals2, _addedTargetCrystals3,
      _addedWrongCrystals;
  DropObjectColor _targetColor1{}, _targetColor2{}, _targetColor3{};
  int _targetAmount1 = 0, _targetAmount2 = 0, _targetAmount3 = 0;
  Ref<DragObject> _crystal;
  int formulaState = 2;
  Ref<DragObject> targetCrystal;
  bool _gameStarted = false;

  ENGINE_COMPONENT(CrystalsFormula, Component, Fields(), Operations(ShowHintWithoutDelay));
};

class CrystalsGameManager : public Component {
 public:
  void EnableReadyButton(PotionColor);
  // The hint's press: dragging stops, and the plates are judged once the button is back up.
  void CheckButtonPress();
  void ScaleCheckButtonDown();
  void ScaleCheckButtonUp();
  void CheckFormula();
  void SetCanPressButton(bool allowed) { _canPressButton = allowed; }
  void GameEnd(bool right);
  bool CanPressButton() const { return _canPressButton; }

  Event<> MagicEffect, WrongPotion;

  static constexpr float PressSeconds = 0.2f;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFirstFrame() override;
  void OnDestroy() override { _tweenSequence.Kill(); }
  float HalfScale() const { return Object().LocalScale().x * 0.5f; }

  ScreenInternalID _roundPotionsScreen;
  Ref<SceneObject> _readytButton;
  Ref<SceneObject> _magicFVX, _wrongPotion;
  Tween _tweenSequence;
  bool _canPressButton = false;

  ENGINE_COMPONENT(CrystalsGameManager, Component,
                   Fields(_roundPotionsScreen, _readytButton, _magicFVX, _wrongPotion, MagicEffect,
                          WrongPotion),
                   Operations(CheckButtonPress, ScaleCheckButtonDown, ScaleCheckButtonUp,
                              CheckFormula));
};

class CrystalsCheckMarks : public Component {
 public:
  void SetCheckMarkReady(int part, bool exact);
  void ResetCheckMark();

  Event<> ReadySign;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { _tweenSequence.Kill(); }

  int _checkMarkIndex = 1;
  Tween _tweenSequence;
  bool _isReady = false;

  ENGINE_COMPONENT(CrystalsCheckMarks, Component, Fields(_checkMarkIndex, ReadySign));
};

class CrystalsRedLights : public Component {
 public:
  void SetLights(int part, bool wrong);
  void ResetLights();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { _tweenSequence.Kill(); }
  void FadeTo(float alpha);

  static constexpr float FadeSeconds = 0.1f;

  int _lightIndex = 1;
  Tween _tweenSequence;
  Ref<SpriteRenderer> _crystalSprite, _numberSprite;

  ENGINE_COMPONENT(CrystalsRedLights, Component,
                   Fields(_lightIndex, _crystalSprite, _numberSprite));
};

struct CrystalPotion {
  PotionColor potionColor = PotionColor::Universal;
  Ref<SceneObject> potionSprite, bgColor;

  PotionColor ItemPotionColor() const { return potionColor; }

  ENGINE_RECORD(CrystalPotion, Fields(potionColor, potionSprite, bgColor));
};

// Shows the potion being made and, on a right end, awards it.
class CrystalPotionMaker : public Component {
 public:
  void SetPotionColorAndTint(PotionColor color);
  void AddElementCountDataPrefs(bool right);
  // Called by the potion's own animation once the magic has made it.
  void ShowScrollPanel();
  void DisablePotionMaker();
  void DelayedFinalEffects();
  std::string ElementKey() const;

  static constexpr float DisableSeconds = 0.4f, FinalEffectsSeconds = 1.3f, PanelSeconds = 0.3f;

 private:
  void OnEnable() override;
  void OnDisable() override;

  ScreenInternalID _roundPotionsScreen;
  std::vector<CrystalPotion> crystalPotionsArray;
  Ref<SceneObject> _potionMaker;
  PotionColor potionColor = PotionColor::Universal;

  ENGINE_COMPONENT(CrystalPotionMaker, Component,
                   Fields(_roundPotionsScreen, crystalPotionsArray, _potionMaker),
                   Operations(ShowScrollPanel, DisablePotionMaker, DelayedFinalEffects));
};

// The potion that went wrong; its own animation calls both operations.
class WrongPotion : public Component {
 public:
  void PlayWrongPotionsSound() { _onPotionsWrong(); }
  void OnAnimationcomplete();

 private:
  ScreenInternalID _roundPotionsScreen;
  Event<> _onPotionsWrong;

  ENGINE_COMPONENT(WrongPotion, Component, Fields(_roundPotionsScreen, _onPotionsWrong),
                   Operations(PlayWrongPotionsSound, OnAnimationcomplete));
};

// Stars that twinkle one at a time, never the same one twice running.
class CrystalStars : public Component {
 public:
  void ShowWithRandomTime();

 private:
  void OnFirstFrame() override;

  std::vector<Ref<SceneObject>> _stars;
  int _lastStarIndex = 0;

  ENGINE_COMPONENT(CrystalStars, Component, Fields(_stars));
};

}  // namespace Spellnook::Gameplay::Crystals
