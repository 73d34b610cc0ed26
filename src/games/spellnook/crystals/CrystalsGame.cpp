/*
 * Runs a round of the crystals game through signals: a potion button draws three colours and
 * amounts, the formula compares the crystals on the plates with them, and the manager turns the
 * verdict into a right or a wrong ending. A press of the ready button leads to CheckFormulaSignal,
 * CheckIFCorrect answers with IfFormulaCorrectSignal, and GameEnd and the potion maker act on
 * that. The targets must arrive before crystals are dropped, because crystals are grouped by
 * target colour. Marks and lights pick out their own part by index and go back on
 * ResetTheGameSignal.
 */
#include "games/spellnook/crystals/CrystalsGame.h"

#include <stdexcept>

#include "engine/tween/Tweens.h"
#include "games/spellnook/crystals/EarnedPotion.h"
#include "games/spellnook/ui/TutorialSignals.h"
#include "ui/screens/ScreenSignals.h"

namespace Spellnook::Gameplay::Crystals {

// --- The potion buttons ---

void CrystalsPopupPotionButton::OnEnable() {
  Signals::Get<IfGameStartedSignal>().AddListener(this,
                                                  &CrystalsPopupPotionButton::CheckIfGameStarted);
}

void CrystalsPopupPotionButton::OnDisable() {
  Signals::Get<IfGameStartedSignal>().RemoveListener(
      this, &CrystalsPopupPotionButton::CheckIfGameStarted);
}

// Counts different colours and leaves Universal out: {Red, Red, Blue} gives 2 and throws, {Red,
// Blue, Green} gives 3 and passes.
void CrystalsPopupPotionButton::CheckData() {
  std::vector<DropObjectColor> distinct;
  for (DropObjectColor color : _colors)
    if (color != DropObjectColor::Universal &&
        std::find(distinct.begin(), distinct.end(), color) == distinct.end())
      distinct.push_back(color);
  if (distinct.size() < 3)
    throw std::runtime_error("a potion needs three crystal colours other than Universal");
}

void CrystalsPopupPotionButton::ShuffleArray(std::vector<DropObjectColor>& colors) {
  int n = static_cast<int>(colors.size());
  // Place i is swapped with a random place from i to n - 1, itself included, so places already
  // drawn are not touched again. An empty list is left as it is.
  for (int i = 0; i < n; ++i) std::swap(colors[i], colors[Random::Range(i, n)]);
}

void CrystalsPopupPotionButton::SetTargetsAndStartTheGame() {
  // A round takes one potion. The flag is set here at once and the signal sets it in the other
  // listening buttons, so further clicks do nothing until the signal comes with false.
  if (_gameStarted) return;
  _gameStarted = true;
  Signals::Get<IfGameStartedSignal>().Dispatch(true);
  // After the shuffle the first three places are the draw: if {Red, Blue, Green, Pink} becomes
  // {Pink, Red, Green, Blue}, the targets are Pink, Red and Green. With fewer than three colours
  // at() throws.
  ShuffleArray(_colors);
  _targetColors = {_colors.at(0), _colors.at(1), _colors.at(2)};
  // Random::Range leaves its upper bound out, hence the + 1: Range(1, 6) gives 1 to 5.
  _targetAmounts.targetAmount1 = Random::Range(MinAmount, MaxAmount + 1);
  _targetAmounts.targetAmount2 = Random::Range(MinAmount, MaxAmount + 1);
  _targetAmounts.targetAmount3 = Random::Range(MinAmount, MaxAmount + 1);
  // The targets go out before the start signal, so the formula already holds them when the game
  // starts. The potion's colour comes last and brings up the ready button and the potion.
  Signals::Get<TargetColorsAndAmountSignal>().Dispatch(_targetColors, _targetAmounts);
  Signals::Get<StartTheGameSignal>().Dispatch();
  Signals::Get<TargetPotionColorSignal>().Dispatch(_potionColor);
}

// --- The judge of the plates ---

void CrystalsFormula::OnEnable() {
  Signals::Get<TargetColorsAndAmountSignal>().AddListener(
      this, &CrystalsFormula::GetTargetColorsAndamounts);
  Signals::Get<DropObjectInPlateSignal>().AddListener(this,
                                                      &CrystalsFormula::GetObjectDroppedOnThePlate);
  Signals::Get<RemoveObjectFromPlateSignal>().AddListener(
      this, &CrystalsFormula::GetCrystalRemovedFromPlate);
  Signals::Get<CheckFormulaStateSignal>().AddListener(this, &CrystalsFormula::FormulaState);
  Signals::Get<CheckFormulaSignal>().AddListener(this, &CrystalsFormula::CheckIFCorrect);
  Signals::Get<ResetTheGameSignal>().AddListener(this, &CrystalsFormula::ResetFormula);
  // In this class _gameStarted follows CanDragSignal, not IfGameStartedSignal, so the hint button
  // answers only while crystals may be moved.
  Signals::Get<CanDragSignal>().AddListener(this, &CrystalsFormula::CheckIfGameStarted);
}

void CrystalsFormula::OnDisable() {
  Signals::Get<TargetColorsAndAmountSignal>().RemoveListener(
      this, &CrystalsFormula::GetTargetColorsAndamounts);
  Signals::Get<DropObjectInPlateSignal>().RemoveListener(
      this, &CrystalsFormula::GetObjectDroppedOnThePlate);
  Signals::Get<RemoveObjectFromPlateSignal>().RemoveListener(
      this, &CrystalsFormula::GetCrystalRemovedFromPlate);
  Signals::Get<CheckFormulaStateSignal>().RemoveListener(this, &CrystalsFormula::FormulaState);
  Signals::Get<CheckFormulaSignal>().RemoveListener(this, &CrystalsFormula::CheckIFCorrect);
  Signals::Get<ResetTheGameSignal>().RemoveListener(this, &CrystalsFormula::ResetFormula);
  Signals::Get<CanDragSignal>().RemoveListener(this, &CrystalsFormula::CheckIfGameStarted);
}

// Replaces the targets but does not regroup crystals that were added under the old ones;
// ResetFormula has to empty the groups before a new round.
void CrystalsFormula::GetTargetColorsAndamounts(TargetColors colors, TargetAmounts amounts) {
  _targetColor1 = colors.targetColor1;
  _targetColor2 = colors.targetColor2;
  _targetColor3 = colors.targetColor3;
  _targetAmount1 = amounts.targetAmount1;
  _targetAmount2 = amounts.targetAmount2;
  _targetAmount3 = amounts.targetAmount3;
}

// Returns the group itself, which the callers change. The three target colours must differ, since
// the first match wins and a repeated colour would leave the later group empty. With targets Red,
// Blue and Green, a Pink crystal lands among the wrong ones.
std::vector<Ref<DragObject>>& CrystalsFormula::GroupOf(DropObjectColor color) {
  if (color == _targetColor1) return _addedTargetCrystals1;
  if (color == _targetColor2) return _addedTargetCrystals2;
  if (color == _targetColor3) return _addedTargetCrystals3;
  return _addedWrongCrystals;
}

void CrystalsFormula::GetObjectDroppedOnThePlate(Ref<DragObject> crystal) {
  _crystal = crystal;
  // Nothing looks for an entry that is already there, so a crystal dropped twice would count
  // twice; drops and removals have to come in pairs.
  if (crystal) GroupOf(crystal->color).push_back(crystal);
}

void CrystalsFormula::GetCrystalRemovedFromPlate(Ref<DragObject> crystal) {
  _crystal = crystal;
  if (!crystal) return;
  // The group is found again from the colour, which works only while the targets are the same as
  // at the drop.
  auto& group = GroupOf(crystal->color);
  auto found = std::find(group.begin(), group.end(), crystal);
  // Erasing end() is undefined, so a crystal that was never added is passed over.
  if (found != group.end()) group.erase(found);
}

// Compares one part's count with its amount. A true result leaves the state to the caller; a short
// part with no spare crystal returns false and leaves the state at the 2 that FormulaState set
// beforehand.
bool CrystalsFormula::CheckPart(const std::vector<Ref<DragObject>>& group, int amount,
                                DropObjectColor color, const Crystals& crystals) {
  int count = static_cast<int>(group.size());
  if (count < amount) {
    // The loop does not stop at a match, so the last spare crystal of the colour in the list
    // becomes the hint.
    for (const Ref<DragObject>& crystal : crystals) {
      if (!crystal || crystal->color != color || crystal->OnPlate()) continue;
      targetCrystal = crystal;
      formulaState = -1;
    }
    return false;
  }
  if (count > amount) {
    formulaState = 1;
    targetCrystal = group.front();
    return false;
  }
  return true;
}

// The && stops at the first part that is not exact, so the hint is about that part. With amounts
// 2, 3, 1 and 2, 1, 0 crystals added, part 1 passes, part 2 is short and gives -1 with a spare
// crystal or 2 without one, and part 3 is not looked at.
void CrystalsFormula::FormulaState(Crystals crystals) {
  formulaState = 2;
  targetCrystal = {};
  if (CheckPart(_addedTargetCrystals1, _targetAmount1, _targetColor1, crystals) &&
      CheckPart(_addedTargetCrystals2, _targetAmount2, _targetColor2, crystals) &&
      CheckPart(_addedTargetCrystals3, _targetAmount3, _targetColor3, crystals)) {
    // Wrong crystals are looked at only once the three parts are exact; until then the hint is
    // about the target colours.
    if (!_addedWrongCrystals.empty()) {
      formulaState = 1;
      targetCrystal = _addedWrongCrystals.front();
    } else {
      formulaState = 0;
    }
  }
  Signals::Get<FormulaStateSignal>().Dispatch(formulaState, targetCrystal);
  // The marks are worked out from the counts and not from formulaState, so a later part can get
  // its mark while an earlier one is still short.
  Signals::Get<SetCheckMarkSignal>().Dispatch(
      1, static_cast<int>(_addedTargetCrystals1.size()) == _targetAmount1);
  Signals::Get<SetCheckMarkSignal>().Dispatch(
      2, static_cast<int>(_addedTargetCrystals2.size()) == _targetAmount2);
  Signals::Get<SetCheckMarkSignal>().Dispatch(
      3, static_cast<int>(_addedTargetCrystals3.size()) == _targetAmount3);
}

// Unlike FormulaState, this goes through the three parts without stopping, so several red lights
// can come on together. Wrong crystals make the verdict false but light nothing, as they belong to
// no part.
void CrystalsFormula::CheckIFCorrect() {
  bool right = _addedWrongCrystals.empty();
  const std::pair<size_t, int> parts[] = {{_addedTargetCrystals1.size(), _targetAmount1},
                                          {_addedTargetCrystals2.size(), _targetAmount2},
                                          {_addedTargetCrystals3.size(), _targetAmount3}};
  for (int part = 1; part <= 3; ++part) {
    auto [count, amount] = parts[part - 1];
    if (static_cast<int>(count) == amount) continue;
    Signals::Get<SetRedLightsSignal>().Dispatch(part, true);
    right = false;
  }
  Signals::Get<IfFormulaCorrectSignal>().Dispatch(right);
}

void CrystalsFormula::ResetFormula() {
  _addedTargetCrystals1.clear();
  _addedTargetCrystals2.clear();
  _addedTargetCrystals3.clear();
  _addedWrongCrystals.clear();
}

void CrystalsFormula::ShowHintWithoutDelay() {
  if (_gameStarted)
    Signals::Get<ShowHintWithoutDelaySignal>().Dispatch(formulaState, targetCrystal);
}

// --- The round's controller ---

void CrystalsGameManager::OnEnable() {
  Signals::Get<TargetPotionColorSignal>().AddListener(this,
                                                      &CrystalsGameManager::EnableReadyButton);
  Signals::Get<CanDragSignal>().AddListener(this, &CrystalsGameManager::SetCanPressButton);
  Signals::Get<IfFormulaCorrectSignal>().AddListener(this, &CrystalsGameManager::GameEnd);
}

void CrystalsGameManager::OnDisable() {
  Signals::Get<TargetPotionColorSignal>().RemoveListener(this,
                                                         &CrystalsGameManager::EnableReadyButton);
  Signals::Get<CanDragSignal>().RemoveListener(this, &CrystalsGameManager::SetCanPressButton);
  Signals::Get<IfFormulaCorrectSignal>().RemoveListener(this, &CrystalsGameManager::GameEnd);
}

void CrystalsGameManager::OnFirstFrame() {
  Signals::Get<ShowScreenSignal>().Dispatch(_roundPotionsScreen.ID());
}

// CheckFormula hides the button's parent when the plates are judged; the next potion shows it
// again, at full scale whatever the last press left.
void CrystalsGameManager::EnableReadyButton(PotionColor) {
  if (!_readytButton) return;
  _readytButton->SetLocalScale(Vec3(1));
  if (Ref<SceneObject> parent = _readytButton->Parent()) parent->SetActive(true);
}

void CrystalsGameManager::CheckButtonPress() {
  if (!_canPressButton || !_readytButton) return;
  // Comes back through SetCanPressButton and clears _canPressButton, so presses are refused while
  // the tween runs.
  Signals::Get<CanDragSignal>().Dispatch(false);
  _tweenSequence.Kill();
  // HalfScale is read now, before the tween moves: from scale 1 the button goes to 0.5 and back to
  // 1, at 0.2 s each, and the judgement follows after 0.4 s.
  _tweenSequence =
      Tweens::Sequence()
          .Append(Tweens::Scale(_readytButton, HalfScale(), PressSeconds).Ease(Ease::Linear))
          .Append(Tweens::Scale(_readytButton, 1, PressSeconds))
          // Dragging has just been refused, which also refuses presses: the judgement must not
          // ask again.
          .AppendCall(this, &CrystalsGameManager::CheckFormula);
}

void CrystalsGameManager::ScaleCheckButtonDown() {
  if (!_canPressButton || !_readytButton) return;
  _tweenSequence.Kill(true);
  _tweenSequence = Tweens::Scale(_readytButton, HalfScale(), PressSeconds).Ease(Ease::Linear);
}

// The judgement hangs on the end of this tween, so the plates are judged 0.2 s after the release,
// when the button is back at 1.
void CrystalsGameManager::ScaleCheckButtonUp() {
  if (!_canPressButton || !_readytButton) return;
  _tweenSequence.Kill(true);
  _tweenSequence = Tweens::Scale(_readytButton, 1, PressSeconds)
                       .Ease(Ease::Linear)
                       .OnComplete(this, &CrystalsGameManager::CheckFormula);
}

// The button goes first, then CheckFormulaSignal sets off CheckIFCorrect and through it GameEnd.
void CrystalsGameManager::CheckFormula() {
  if (_readytButton)
    if (Ref<SceneObject> parent = _readytButton->Parent()) parent->SetActive(false);
  Signals::Get<CheckFormulaSignal>().Dispatch();
  Signals::Get<Common::HideTutorialSignal>().Dispatch();
}

void CrystalsGameManager::GameEnd(bool right) {
  Signals::Get<Common::HideTutorialButtonSignal>().Dispatch();
  if (right) {
    MagicEffect();
    if (_magicFVX) _magicFVX->SetActive(true);
  } else {
    // This is the event member, which hides the class of the same name here.
    WrongPotion();
    if (_wrongPotion) _wrongPotion->SetActive(true);
  }
  // A press through ScaleCheckButtonUp has not refused dragging yet, so it is refused here for
  // both ways of ending.
  Signals::Get<CanDragSignal>().Dispatch(false);
}

// --- Marks and lights of the formula's parts ---

void CrystalsCheckMarks::OnEnable() {
  Signals::Get<SetCheckMarkSignal>().AddListener(this, &CrystalsCheckMarks::SetCheckMarkReady);
  Signals::Get<ResetTheGameSignal>().AddListener(this, &CrystalsCheckMarks::ResetCheckMark);
}

void CrystalsCheckMarks::OnDisable() {
  Signals::Get<SetCheckMarkSignal>().RemoveListener(this, &CrystalsCheckMarks::SetCheckMarkReady);
  Signals::Get<ResetTheGameSignal>().RemoveListener(this, &CrystalsCheckMarks::ResetCheckMark);
}

void CrystalsCheckMarks::SetCheckMarkReady(int part, bool exact) {
  // The formula sends the marks' state with each recount, so an unchanged value is dropped here;
  // otherwise the animation and ReadySign would run again.
  if (part != _checkMarkIndex || exact == _isReady) return;
  _tweenSequence.Kill(true);
  // The mark grows to 1 in 0.5 s and settles at 0.8 in another 0.1 s, then ReadySign fires.
  // _isReady changes at once, without waiting for the tween.
  if (exact) {
    _tweenSequence = Tweens::Sequence()
                         .Append(Tweens::Scale(&Object(), 1, 0.5f).Ease(Ease::Linear))
                         .Append(Tweens::Scale(&Object(), 0.8f, 0.1f).Ease(Ease::Linear))
                         .AppendCall(this, [this] { ReadySign(); });
    _isReady = true;
  } else {
    _tweenSequence = Tweens::Scale(&Object(), 0, 0.5f).Ease(Ease::Linear);
    _isReady = false;
  }
}

void CrystalsCheckMarks::ResetCheckMark() {
  // Killed before the scale is set, or a running tween would go on writing its own scale over the
  // 0.
  _tweenSequence.Kill();
  Object().SetLocalScale(Vec3(0));
  _isReady = false;
}

void CrystalsRedLights::OnEnable() {
  Signals::Get<SetRedLightsSignal>().AddListener(this, &CrystalsRedLights::SetLights);
  Signals::Get<ResetTheGameSignal>().AddListener(this, &CrystalsRedLights::ResetLights);
}

void CrystalsRedLights::OnDisable() {
  Signals::Get<SetRedLightsSignal>().RemoveListener(this, &CrystalsRedLights::SetLights);
  Signals::Get<ResetTheGameSignal>().RemoveListener(this, &CrystalsRedLights::ResetLights);
}

void CrystalsRedLights::FadeTo(float alpha) {
  if (!_crystalSprite || !_numberSprite) return;
  _tweenSequence.Kill();
  // The steps follow one another: the crystal fades in 0.1 s, then the number, 0.2 s in all.
  _tweenSequence = Tweens::Sequence()
                       .Append(Tweens::Fade(_crystalSprite, alpha, FadeSeconds).Ease(Ease::Linear))
                       .Append(Tweens::Fade(_numberSprite, alpha, FadeSeconds).Ease(Ease::Linear));
}

// Only switches on; a false value is ignored, and the light goes out through ResetLights.
void CrystalsRedLights::SetLights(int part, bool wrong) {
  if (part == _lightIndex && wrong) FadeTo(1);
}

void CrystalsRedLights::ResetLights() { FadeTo(0); }

// --- The potion's end ---

void CrystalPotionMaker::OnEnable() {
  Signals::Get<TargetPotionColorSignal>().AddListener(this,
                                                      &CrystalPotionMaker::SetPotionColorAndTint);
  Signals::Get<IfFormulaCorrectSignal>().AddListener(this,
                                                     &CrystalPotionMaker::AddElementCountDataPrefs);
}

void CrystalPotionMaker::OnDisable() {
  Signals::Get<TargetPotionColorSignal>().RemoveListener(
      this, &CrystalPotionMaker::SetPotionColorAndTint);
  Signals::Get<IfFormulaCorrectSignal>().RemoveListener(
      this, &CrystalPotionMaker::AddElementCountDataPrefs);
}

std::string CrystalPotionMaker::ElementKey() const {
  return PotionKey(GameType::Crystals, potionColor);
}

// Must run before the verdict, because ElementKey builds the key of the awarded potion from the
// colour stored here.
void CrystalPotionMaker::SetPotionColorAndTint(PotionColor color) {
  potionColor = color;
  // Hidden at the end of the last right round; the next potion shows again.
  if (_potionMaker) _potionMaker->SetActive(true);
  for (const CrystalPotion& potion : crystalPotionsArray) {
    bool shown = potion.potionColor == color;
    if (potion.potionSprite) potion.potionSprite->SetActive(shown);
    if (potion.bgColor) potion.bgColor->SetActive(shown);
  }
}

// The count is saved at the verdict, ahead of ShowScrollPanel, which relies on it having grown
// already.
void CrystalPotionMaker::AddElementCountDataPrefs(bool right) {
  if (right) Signals::Get<AddElementCountDataSignal>().Dispatch(ElementKey(), 1);
}

// Times count from this call: the panel slides in over 0.3 s, the potion is hidden at 0.4 s, and
// at 1.3 s the round stops and the panel starts to slide out.
void CrystalPotionMaker::ShowScrollPanel() {
  ShowEarnedPotion(ElementKey(), PanelSeconds);
  CallAfter(DisableSeconds, &CrystalPotionMaker::DisablePotionMaker);
  CallAfter(FinalEffectsSeconds, &CrystalPotionMaker::DelayedFinalEffects);
}

void CrystalPotionMaker::DisablePotionMaker() {
  if (_potionMaker) _potionMaker->SetActive(false);
}

void CrystalPotionMaker::DelayedFinalEffects() {
  Signals::Get<ShowScreenSignal>().Dispatch(_roundPotionsScreen.ID());
  Signals::Get<StopCrystalsGameSignal>().Dispatch();
  Signals::Get<HideScrollPanelSignal>().Dispatch(true, PanelSeconds);
}

// Ends a wrong round as DelayedFinalEffects ends a right one, but with no panel to slide away.
void WrongPotion::OnAnimationcomplete() {
  Signals::Get<ShowScreenSignal>().Dispatch(_roundPotionsScreen.ID());
  Signals::Get<StopCrystalsGameSignal>().Dispatch();
  Object().SetActive(false);
}

// --- Stars ---

void CrystalStars::OnFirstFrame() {
  for (const Ref<SceneObject>& star : _stars)
    if (star) star->SetLocalScale(Vec3(0));
  // Whole seconds from 2 to 4, drawn once, so the interval stays the same afterwards.
  float first = static_cast<float>(Random::Range(2, 5));
  float every = static_cast<float>(Random::Range(2, 5));
  CallEvery(first, every, &CrystalStars::ShowWithRandomTime);
}

void CrystalStars::ShowWithRandomTime() {
  // With a single star the loop below could never find another index and would not end.
  if (_stars.size() < 2) return;
  int index = _lastStarIndex;
  while (index == _lastStarIndex) index = Random::Range(0, static_cast<int>(_stars.size()));
  // Stored before the empty check, so an empty place uses up its turn. A twinkle takes 0.75 s,
  // less than the shortest interval of 2 s, so two do not overlap.
  _lastStarIndex = index;
  Ref<SceneObject> star = _stars[index];
  if (!star) return;
  Tweens::Sequence()
      .Append(Tweens::Scale(star, 2.5f, 0.25f).Ease(Ease::Linear))
      .Append(Tweens::Scale(star, 0, 0.5f).Ease(Ease::Linear));
}

}  // namespace Spellnook::Gameplay::Crystals
