// The scroll that shows a round's formula (three crystals with their amounts, joined by plus signs
// and an equals sign, then the potion), and what the round's popup does as a round begins and ends.
#include "engine/tween/Tweens.h"
#include "games/spellnook/crystals/CrystalPieces.h"
#include "games/spellnook/ui/TutorialSignals.h"
#include "ui/screens/ScreenSignals.h"

namespace Spellnook::Gameplay::Crystals {

// Labels a potion picture with its colour, by which SetupScroll finds the one to show.
class CrystalsPotion : public Component {
 public:
  PotionColor color = PotionColor::Universal;

  ENGINE_COMPONENT(CrystalsPotion, Component, Fields(color));
};

// One part of the formula: the crystal of its colour and the number of its amount.
class CrystalsScrollPart : public Component {
 public:
  // Every part hears the same signal with all three colours and amounts, and takes the pair that
  // matches its _partIndex. An index outside 1 to 3 keeps the earlier target and still refreshes
  // the pictures.
  void SetupScrollPart(TargetColors colors, TargetAmounts amounts) {
    switch (_partIndex) {
      case 1:
        _targetColor = colors.targetColor1, _targetAmount = amounts.targetAmount1;
        break;
      case 2:
        _targetColor = colors.targetColor2, _targetAmount = amounts.targetAmount2;
        break;
      case 3:
        _targetColor = colors.targetColor3, _targetAmount = amounts.targetAmount3;
        break;
      default:
        break;
    }
    // The crystals here serve as pictures: those of the target colour are switched on and the
    // others off, so one part can show any colour it has a picture for.
    for (const Ref<DragObject>& crystal : _crystals)
      if (crystal) crystal->Object().SetActive(crystal->color == _targetColor);
    for (size_t k = 0; k < _numbers.size(); ++k) {
      if (!_numbers[k]) continue;
      // The amount counts from 1 and the entries from 0: an amount of 2 shows entry 1. An amount
      // of 0, or one above the number of entries, hides them all.
      bool shown = static_cast<int>(k) + 1 == _targetAmount;
      _numbers[k]->SetActive(shown);
      if (!shown) continue;
      // Only the number being shown is tinted, to match the crystal beside it; one without a
      // sprite is shown untinted.
      if (Ref<SpriteRenderer> number = _numbers[k]->GetComponent<SpriteRenderer>())
        number->SetColor(GetColor(_targetColor));
    }
  }
  Color GetColor(DropObjectColor color) const {
    switch (color) {
      case DropObjectColor::Red:
        return _colorRed;
      case DropObjectColor::Blue:
        return _colorBlue;
      case DropObjectColor::Yellow:
        return _colorYellow;
      case DropObjectColor::Rainbow:
        return _colorMix;
      case DropObjectColor::Green:
        return _colorGreen;
      case DropObjectColor::Pink:
        return _colorPink;
      case DropObjectColor::Purple:
        return _colorPurple;
      // Colours with no case of their own, Universal among them, leave the number white.
      default:
        return Color::White;
    }
  }

 private:
  void OnEnable() override {
    Signals::Get<TargetColorsAndAmountSignal>().AddListener(this,
                                                            &CrystalsScrollPart::SetupScrollPart);
  }
  void OnDisable() override {
    Signals::Get<TargetColorsAndAmountSignal>().RemoveListener(
        this, &CrystalsScrollPart::SetupScrollPart);
  }

  int _partIndex = 1;
  int _targetAmount = 0;
  DropObjectColor _targetColor = DropObjectColor::Universal;
  std::vector<Ref<DragObject>> _crystals;
  // Entry k shows the number k + 1.
  std::vector<Ref<SceneObject>> _numbers;
  Color _colorRed{1}, _colorBlue{1}, _colorGreen{1}, _colorPurple{1}, _colorMix{1}, _colorPink{1},
      _colorYellow{1};

  ENGINE_COMPONENT(CrystalsScrollPart, Component,
                   Fields(_partIndex, _crystals, _numbers, _colorRed, _colorBlue, _colorGreen,
                          _colorPurple, _colorMix, _colorPink, _colorYellow));
};

// Grows in the middle of the screen, pops its parts in one by one and flies to the edge; only then
// may crystals move.
class CrystalsFormulaScroll : public Component {
 public:
  // The shrink begun by ResetScroll does not play out here: AnimateScroll completes it at once, so
  // the show starts from a scroll of scale 0 in the middle with its pieces hidden. If no potion
  // has the colour, the earlier _currentPotion stays; if several have it, the last one wins.
  void SetupScroll(PotionColor color) {
    ResetScroll();
    for (const Ref<CrystalsPotion>& potion : _potions)
      if (potion && potion->color == color) _currentPotion = potion;
    AnimateScroll();
  }
  void ResetScroll() {
    _tweenSequence.Kill(true);
    // When a game stops, this plays in full: the scroll shrinks and returns to the origin together
    // in 0.3 seconds, and the pieces are hidden only once it has gone, so they are not seen
    // vanishing from it.
    _tweenSequence = Tweens::Sequence()
                         .Append(Tweens::Scale(&Object(), 0, 0.3f))
                         .Join(Tweens::Move(&Object(), Vec3(0), 0.3f))
                         .AppendCall(this, &CrystalsFormulaScroll::HidePieces);
  }
  void AnimateScroll();
  void PlayFormulaMoveSound() { FormulaMove(); }

  // In one show FormulaShow fires once as the scroll is about to grow, CrystalShowInFormula three
  // times, before each crystal part, and FormulaMove once before the flight to the edge.
  Event<> FormulaShow, CrystalShowInFormula, FormulaMove;

  // The whole show, on the sequence's own timeline.
  static constexpr float ShowSeconds = 3.9f;

 private:
  void OnEnable() override {
    Signals::Get<TargetPotionColorSignal>().AddListener(this, &CrystalsFormulaScroll::SetupScroll);
    Signals::Get<StopCrystalsGameSignal>().AddListener(this, &CrystalsFormulaScroll::ResetScroll);
  }
  void OnDisable() override {
    Signals::Get<TargetPotionColorSignal>().RemoveListener(this,
                                                           &CrystalsFormulaScroll::SetupScroll);
    Signals::Get<StopCrystalsGameSignal>().RemoveListener(this,
                                                          &CrystalsFormulaScroll::ResetScroll);
  }
  // Keeps the scroll out of sight until the first potion colour arrives.
  void OnFirstFrame() override {
    Object().SetLocalScale(Vec3(0));
    HidePieces();
  }
  // Killed without completing, so a scroll being destroyed does not run the end of its show and
  // unlock the crystals.
  void OnDestroy() override { _tweenSequence.Kill(); }

  // Hides every potion, not only the current one, as the next round may call for another. Pieces
  // are hidden by scale and stay active, so the parts go on hearing their signals.
  void HidePieces() {
    for (const Ref<CrystalsPotion>& potion : _potions)
      if (potion) potion->Object().SetLocalScale(Vec3(0));
    for (const Ref<SceneObject>& piece : Pieces())
      if (piece) piece->SetLocalScale(Vec3(0));
  }
  std::vector<Ref<SceneObject>> Pieces() const {
    return {_plusSign1, _plusSign2, _equalSign, _scrollPart1, _scrollPart2, _scrollPart3};
  }

  Ref<SceneObject> _scrollAwayPosition;
  std::vector<Ref<CrystalsPotion>> _potions;
  Ref<CrystalsPotion> _currentPotion;
  Ref<SceneObject> _scrollPart1, _scrollPart2, _scrollPart3, _plusSign1, _plusSign2, _equalSign;
  Tween _tweenSequence;

  ENGINE_COMPONENT(CrystalsFormulaScroll, Component,
                   Fields(_scrollAwayPosition, _potions, _scrollPart1, _scrollPart2, _scrollPart3,
                          _plusSign1, _plusSign2, _equalSign, FormulaShow, CrystalShowInFormula,
                          FormulaMove),
                   Operations(AnimateScroll, PlayFormulaMoveSound));
};

// Builds the whole show as one sequence. The steps add up to ShowSeconds: 1.3 until the first
// part, 0.3 for each of the three parts, 0.2 for the last steps of the equals sign and potion, a
// rest of 0.5 and a flight of 1, which makes 3.9. A step added or lengthened here means changing
// that constant too.
void CrystalsFormulaScroll::AnimateScroll() {
  // Completes the shrink first; the scroll's position read below for a missing target depends on
  // it.
  _tweenSequence.Kill(true);
  constexpr float Pop = 0.1f;
  // Every step lasts 0.1 seconds. A part or sign goes through three of them, to 0.55, then past
  // its size to 1.3, then back to 1, which gives the bounce.
  auto pop = [](const Ref<SceneObject>& piece, float scale) {
    return Tweens::Scale(piece, scale, Pop).Ease(Ease::Linear);
  };
  Ref<SceneObject> potion = _currentPotion ? Ref<SceneObject>(&_currentPotion->Object()) : nullptr;
  // Without a potion a pause of the same 0.1 seconds takes the step's place, so the timeline keeps
  // its length and the later steps their times.
  auto potionTo = [&](float scale) {
    return potion ? pop(potion, scale) : Tweens::Sequence().AppendInterval(Pop);
  };
  // With no target set, the scroll stays where it is and the last step only brings its scale from
  // 1.2 to 1.
  Vec3 away = _scrollAwayPosition ? _scrollAwayPosition->Position() : Object().Position();
  // Append starts a step after the previous ones, and Join runs it beside the last appended one,
  // so each sign begins to pop while the part before it is at its second step. The InSine ease at
  // the end covers the whole sequence and makes it start slowly: the 0.5 mark of the timeline is
  // reached only after about 1.3 seconds.
  _tweenSequence = Tweens::Sequence()
                       .AppendInterval(0.5f)
                       .AppendCall(this, [this] { FormulaShow(); })
                       .Append(Tweens::Scale(&Object(), 1.5f, 0.3f).Ease(Ease::OutSine))
                       .Append(Tweens::Scale(&Object(), 1.2f, 0.2f).Ease(Ease::OutSine))
                       .AppendInterval(0.3f)
                       .AppendCall(this, [this] { CrystalShowInFormula(); })
                       .Append(pop(_scrollPart1, 0.55f))
                       .Append(pop(_scrollPart1, 1.3f))
                       .Join(pop(_plusSign1, 0.55f))
                       .Append(pop(_scrollPart1, 1))
                       .Join(pop(_plusSign1, 1.3f))
                       .AppendCall(this, [this] { CrystalShowInFormula(); })
                       .Append(pop(_scrollPart2, 0.55f))
                       .Append(pop(_plusSign1, 1))
                       .Join(pop(_scrollPart2, 1.3f))
                       .Join(pop(_plusSign2, 0.55f))
                       .Append(pop(_scrollPart2, 1))
                       .Join(pop(_plusSign2, 1.3f))
                       .AppendCall(this, [this] { CrystalShowInFormula(); })
                       .Append(pop(_scrollPart3, 0.55f))
                       .Append(pop(_plusSign2, 1))
                       .Join(pop(_scrollPart3, 1.3f))
                       .Join(pop(_equalSign, 0.55f))
                       .Append(pop(_scrollPart3, 1))
                       .Join(pop(_equalSign, 1.3f))
                       .Join(potionTo(0.25f))
                       .Append(pop(_equalSign, 1))
                       .Join(potionTo(0.55f))
                       .Append(potionTo(0.416f))
                       .AppendInterval(0.5f)
                       .AppendCall(this, &CrystalsFormulaScroll::PlayFormulaMoveSound)
                       .Append(Tweens::Move(&Object(), away, 1).Ease(Ease::InOutSine))
                       .Join(Tweens::Scale(&Object(), 1, 1).Ease(Ease::InOutSine))
                       .AppendCall(this,
                                   [] {
                                     // This sets _gameStarted in CrystalDrag, so touches on the
                                     // crystals are ignored until the scroll has reached the edge.
                                     Signals::Get<CanDragSignal>().Dispatch(true);
                                     Signals::Get<Common::ShowTutorialButtonSignal>().Dispatch();
                                   })
                       .Ease(Ease::InSine);
}

// The round's popup goes once a potion is picked, and when it comes back at the round's end the
// table is put back for the next round.
class CrystalsPopupAnimation : public Component {
 public:
  // The colour is not used; its arrival only tells that a potion was picked. The 0.4 seconds end
  // before the scroll, started by the same signal, begins to grow.
  void ScalePopupDown(PotionColor) {
    _tweenSequence.Kill(true);
    _tweenSequence = Tweens::Sequence().AppendInterval(HideDelay).AppendCall(
        this, [] { Signals::Get<HideActiveScreenSignal>().Dispatch(); });
  }
  // The sequence is only a wait, as long as the popup's appearance. The scroll shrinks away in 0.3
  // seconds on the same signal, so it is gone well before the table is reset at 0.8. Reset hangs
  // on the kill and not on an appended call, so a potion picked during the wait still has the
  // table put back first.
  void ScalePopupUp() {
    _tweenSequence.Kill(true);
    _tweenSequence = Tweens::Sequence()
                         .AppendInterval(AppearSeconds)
                         .OnKill(this, &CrystalsPopupAnimation::Reset);
  }

  // The wait before the popup goes, and the length of its appearance.
  static constexpr float HideDelay = 0.4f, AppearSeconds = 0.8f;

 private:
  void OnEnable() override {
    Signals::Get<TargetPotionColorSignal>().AddListener(this,
                                                        &CrystalsPopupAnimation::ScalePopupDown);
    Signals::Get<StopCrystalsGameSignal>().AddListener(this, &CrystalsPopupAnimation::ScalePopupUp);
  }
  void OnDisable() override {
    Signals::Get<TargetPotionColorSignal>().RemoveListener(this,
                                                           &CrystalsPopupAnimation::ScalePopupDown);
    Signals::Get<StopCrystalsGameSignal>().RemoveListener(this,
                                                          &CrystalsPopupAnimation::ScalePopupUp);
  }
  void OnDestroy() override { _tweenSequence.Kill(); }
  // The crystals and their places go back first, and only then is the game announced as not
  // started, so listeners of the second signal find the table already restored.
  void Reset() {
    Signals::Get<ResetTheGameSignal>().Dispatch();
    Signals::Get<IfGameStartedSignal>().Dispatch(false);
  }

  Tween _tweenSequence;

  ENGINE_COMPONENT(CrystalsPopupAnimation, Component);
};

}  // namespace Spellnook::Gameplay::Crystals
