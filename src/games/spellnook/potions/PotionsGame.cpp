/*
 * Passes a round along by signals: a popup button sends the potion, then the pattern and count,
 * then the start, so the book and the cauldron know the recipe before the book pops up. The book's
 * animation unlocks dragging, and dropped fruits go to the cauldron, which counts them when they
 * are sent and reacts when they land. A full count leads through animations to the award panel, a
 * wrong fruit to the spoilt potion. Both ends send the stop signal, show the potions screen and,
 * 0.2 s later, send the reset that readies the pieces for another round.
 */
#include "games/spellnook/potions/PotionsGame.h"

#include "engine/canvas/controls/Button.h"
#include "engine/tween/Tweens.h"
#include "games/spellnook/common/SpellnookScenesManager.h"
#include "games/spellnook/crystals/EarnedPotion.h"
#include "games/spellnook/ui/TutorialSignals.h"
#include "ui/screens/ScreenSignals.h"

namespace Spellnook::Gameplay::Potions {

// --- The popup's buttons ---

void PotionsPopupButton::OnEnable() {
  // A button that was switched off has missed the reset signal, so it is unlocked again on being
  // enabled.
  SetClickable(true);
  Signals::Get<StartTheGameSignal>().AddListener(this, &PotionsPopupButton::SetCanClickFalse);
  Signals::Get<ResetTheGameSignal>().AddListener(this, &PotionsPopupButton::ResetClick);
}

void PotionsPopupButton::OnDisable() {
  Signals::Get<StartTheGameSignal>().RemoveListener(this, &PotionsPopupButton::SetCanClickFalse);
  Signals::Get<ResetTheGameSignal>().RemoveListener(this, &PotionsPopupButton::ResetClick);
}

// Without a Button beside it this does nothing, and SetUpAndStartTheGame then has no lock to check
// and lets a press through.
void PotionsPopupButton::SetClickable(bool clickable) {
  if (Ref<Button> button = GetComponent<Button>()) button->SetInteractable(clickable);
}

// The colour and pattern must go out before the start, because the start pops up the book. The
// start signal also comes back to the enabled popup buttons through SetCanClickFalse, so further
// presses are refused until ResetClick.
void PotionsPopupButton::SetUpAndStartTheGame() {
  if (Ref<Button> button = GetComponent<Button>(); button && !button->IsInteractable()) return;
  // The upper bound is left out of the draw, so Range(5, 9) gives 5, 6, 7 or 8.
  int count = Random::Range(MinFruits, MaxFruits + 1);
  Signals::Get<TargetPotionColorSignal>().Dispatch(_potionColor, _isMixcolor);
  Signals::Get<SetTargetPatternSignal>().Dispatch(_patternType, count);
  Signals::Get<StartTheGameSignal>().Dispatch();
}

// --- The recipe book ---

static constexpr const char* BlinkTrigger = "blink";
static constexpr const char* ResetTrigger = "reset";

// The book hides by shrinking to scale zero, not by being switched off, so it stays subscribed and
// hears the next round's signals.
void PotionsBook::OnEnable() {
  Signals::Get<TargetPotionColorSignal>().AddListener(this, &PotionsBook::GetPotionColor);
  Signals::Get<SetTargetPatternSignal>().AddListener(this, &PotionsBook::GetTargetPattern);
  Signals::Get<StartTheGameSignal>().AddListener(this, &PotionsBook::BookPopups);
  Signals::Get<ResetTheGameSignal>().AddListener(this, &PotionsBook::ResetTheBook);
}

void PotionsBook::OnDisable() {
  Signals::Get<TargetPotionColorSignal>().RemoveListener(this, &PotionsBook::GetPotionColor);
  Signals::Get<SetTargetPatternSignal>().RemoveListener(this, &PotionsBook::GetTargetPattern);
  Signals::Get<StartTheGameSignal>().RemoveListener(this, &PotionsBook::BookPopups);
  Signals::Get<ResetTheGameSignal>().RemoveListener(this, &PotionsBook::ResetTheBook);
}

// The defaults give Show a picture to fall back on; a choice that arrived before the first frame
// is kept. ResetTheBook then hides whichever is set.
void PotionsBook::OnFirstFrame() {
  if (!_currentPattern) _currentPattern = _peasPattern;
  if (!_currentFill) _currentFill = _greenFill;
  Object().SetLocalScale(Vec3(0));
  ResetTheBook();
}

// Takes current by reference, so that _currentFill or _currentPattern follows the picture on show.
// A null next keeps the old picture and turns it on again, which is needed because ResetTheBook
// switched it off.
void PotionsBook::Show(Ref<SceneObject>& current, Ref<SceneObject> next) {
  if (next) {
    if (current) current->SetActive(false);
    current = next;
  }
  if (current) current->SetActive(true);
}

// With red after blue, Show turns the blue fill off and the red one on. A colour outside the
// table, such as Universal, leaves next null, so the previous fill comes back.
void PotionsBook::GetPotionColor(PotionColor color, bool) {
  const std::pair<PotionColor, Ref<SceneObject>> fills[] = {
      {PotionColor::Orange, _orangeFill}, {PotionColor::Blue, _blueFill},
      {PotionColor::Yellow, _yellowFill}, {PotionColor::MixColor, _mixColorFill},
      {PotionColor::Green, _greenFill},   {PotionColor::Pink, _pinkFill},
      {PotionColor::Purple, _purpleFill}, {PotionColor::Red, _redFill}};
  Ref<SceneObject> next;
  for (const auto& [each, fill] : fills)
    if (each == color) next = fill;
  Show(_currentFill, next);
}

// The count matters to the cauldron alone. PatternType::nothing matches no entry, so the last
// pattern would be shown again.
void PotionsBook::GetTargetPattern(PatternType pattern, int) {
  const std::pair<PatternType, Ref<SceneObject>> patterns[] = {
      {PatternType::peasPattern, _peasPattern},
      {PatternType::stripsHorizontalPattern, _stripsHorizontalPattern},
      {PatternType::zigZagPattern, _zigZagPattern},
      {PatternType::stripsVerticalPattern, _stripsVerticalPattern},
      {PatternType::wavesDiagonalPattern, _wavesDiagonalPattern},
      {PatternType::trianglesPattern, _trianglesPattern},
      {PatternType::speckPattern, _speckPattern},
      {PatternType::meshesPattern, _meshesPattern}};
  Ref<SceneObject> next;
  for (const auto& [each, object] : patterns)
    if (each == pattern) next = object;
  Show(_currentPattern, next);
}

void PotionsBook::BookPopups() {
  if (!_animator) return;
  // ResetTheBook may have left its trigger waiting; cleared here, it can't send the book back
  // during the blink.
  _animator->ResetTrigger(ResetTrigger);
  _animator->SetTrigger(BlinkTrigger);
}

// The transform is set by hand besides the trigger, so the book is hidden even without an
// animator. The current pictures are switched off but stay referenced for Show.
void PotionsBook::ResetTheBook() {
  if (_animator) _animator->SetTrigger(ResetTrigger);
  Object().SetPosition(Vec3(0));
  Object().SetRotation(Quat(1, 0, 0, 0));
  Object().SetLocalScale(Vec3(0));
  if (_currentPattern) _currentPattern->SetActive(false);
  if (_currentFill) _currentFill->SetActive(false);
}

// Dragging is unlocked here and not at the start signal, so the recipe is seen before a fruit can
// move. GetGameState locks it again.
void PotionsBook::MoveBookOnToTable() {
  Signals::Get<DragEnabledSignal>().Dispatch(true);
  Signals::Get<Common::ShowTutorialButtonSignal>().Dispatch();
}

// --- The cauldron ---

static constexpr const char* CorrectTrigger = "correct";
static constexpr const char* WrongTrigger = "wrong";

// Subscribes from the first frame until destruction, independent of enabling, so a switched-off
// cauldron still follows the round.
void PotionsCauldron::OnFirstFrame() {
  Signals::Get<TargetPotionColorSignal>().AddListener(this, &PotionsCauldron::GetPotionColor);
  Signals::Get<SetTargetPatternSignal>().AddListener(this,
                                                     &PotionsCauldron::GetTargetPatternAndAmount);
  Signals::Get<DropFruitSignal>().AddListener(this, &PotionsCauldron::DropInside);
  Signals::Get<ResetTheGameSignal>().AddListener(this, &PotionsCauldron::ResetCauldron);
  if (SpellnookScenesManager::Instance)
    SpellnookScenesManager::Instance->LoadSceneCompleted.Add(this, &PotionsCauldron::ResetCauldron);
  // The load that made it has completed before its first frame, so it starts as after one.
  ResetCauldron();
}

void PotionsCauldron::OnDestroy() {
  Signals::Get<TargetPotionColorSignal>().RemoveListener(this, &PotionsCauldron::GetPotionColor);
  Signals::Get<SetTargetPatternSignal>().RemoveListener(
      this, &PotionsCauldron::GetTargetPatternAndAmount);
  Signals::Get<DropFruitSignal>().RemoveListener(this, &PotionsCauldron::DropInside);
  Signals::Get<ResetTheGameSignal>().RemoveListener(this, &PotionsCauldron::ResetCauldron);
  if (SpellnookScenesManager::Instance)
    SpellnookScenesManager::Instance->LoadSceneCompleted.Remove(this,
                                                                &PotionsCauldron::ResetCauldron);
  // Ends a tint still running, which could otherwise outlast the cauldron that started it.
  _soupTween.Kill();
}

// Stores the colour without showing it; the soup changes when the first fruit lands. The mixed
// potion borrows pink's colour and particles, which makes blue the first step of its cycle.
void PotionsCauldron::GetPotionColor(PotionColor color, bool mixed) {
  const std::tuple<PotionColor, Color, Ref<ParticleSystem>> soups[] = {
      {PotionColor::Orange, _orangeSoupColor, _orangeParticle},
      {PotionColor::Blue, _blueSoupColor, _blueParticle},
      {PotionColor::Yellow, _yellowSoupColor, _yellowParticle},
      {PotionColor::MixColor, _pinkSoupColor, _pinkParticle},
      {PotionColor::Green, _greenSoupColor, _greenParticle},
      {PotionColor::Pink, _pinkSoupColor, _pinkParticle},
      {PotionColor::Purple, _purpleSoupColor, _purpleParticle},
      {PotionColor::Red, _redSoupColor, _redParticle}};
  for (const auto& [each, soup, particles] : soups) {
    if (each != color) continue;
    _currentSoupColor = soup;
    _currentParticles = particles;
  }
  _isMixColor = mixed;
}

// Starts the new countdown. ResetCauldron leaves it alone, so this replaces the -1 of a finished
// round or the 0 of a spoilt one.
void PotionsCauldron::GetTargetPatternAndAmount(PatternType pattern, int count) {
  _targetPattern = pattern;
  targetPatternsCount = count;
}

// With a target of 5, right fruits take the countdown through 4, 3, 2 and 1 to 0, and dragging
// locks as the fifth is sent. A wrong fruit locks it at once and leaves both counts to Arrive.
bool PotionsCauldron::GetGameState(PotionsFruit& fruit) {
  if (fruit.patternType != _targetPattern) {
    Signals::Get<DragEnabledSignal>().Dispatch(false);
    return false;
  }
  ++_collectedFruitsCount;
  if (--targetPatternsCount == 0) Signals::Get<DragEnabledSignal>().Dispatch(false);
  return true;
}

// The verdict is taken now and carried through both moves, since later fruits can change the
// counts meanwhile. The fruit first goes above the opening, then down; the cauldron's own position
// stands in for an unset marker.
void PotionsCauldron::DropInside(Ref<PotionsFruit> fruit) {
  if (!fruit) return;
  bool right = GetGameState(*fruit);
  Vec3 above = _beforeDropPos ? _beforeDropPos->Position() : Object().Position();
  fruit->MoveToPosition(above, AboveSeconds,
                        {this, [this, fruit, right] {
                           // The fruit may be gone by the end of the first move, and then the
                           // second is not started.
                           if (!fruit) return;
                           fruit->SetSortingOrder(InsideOrder);
                           Vec3 inside = _insidePos ? _insidePos->Position() : Object().Position();
                           fruit->MoveToPosition(
                               inside, InsideSeconds,
                               {this, [this, fruit, right] { Arrive(fruit, right); }});
                         }});
}

// The counts read here include fruits still in the air. If two right fruits are sent before the
// first lands, that landing already sees 2 and takes the soup straight to full strength.
void PotionsCauldron::Arrive(Ref<PotionsFruit>, bool right) {
  FruitsDropInCauldron();
  if (!right) {
    WrongFruit();
    Signals::Get<Common::HideTutorialSignal>().Dispatch();
    Boiling();
    // The cycle must end before the bad tint starts, or its next step would colour over it.
    if (_isMixColor) StopColorCycle();
    if (_soupSprite) {
      _soupTween.Kill();
      _soupTween = Tweens::Tint(_soupSprite, badSoupColor, TintSeconds).Ease(Ease::Linear);
    }
    StopParticles();
    if (_wrongParticles) {
      _wrongParticles->Object().SetActive(true);
      _wrongParticles->Play();
    }
    if (_cauldronAnimator) _cauldronAnimator->SetTrigger(WrongTrigger);
    _collectedFruitsCount = targetPatternsCount = 0;
    Signals::Get<Common::HideTutorialButtonSignal>().Dispatch();
    return;
  }
  // The first fruit brings the soup to half strength, the second to full with particles and
  // boiling. From then on the strength of 1 skips both branches, so later fruits don't restart the
  // tint.
  if (_collectedFruitsCount == 1) {
    _soupColorAlpha = 0.5f;
    if (_isMixColor)
      StartColorCycle();
    else
      TweenSoupColor();
  } else if (_collectedFruitsCount > 1 && _soupColorAlpha < 1) {
    _soupColorAlpha = 1;
    if (_isMixColor) {
      StartColorCycle();
    } else {
      TweenSoupColor();
      if (_currentParticles) _currentParticles->Play();
    }
    Boiling();
  }
  if (targetPatternsCount != 0) return;
  CoollectedAll();
  // If the last two fruits are in the air together, the first to land finds 0 and ends the round;
  // -1 keeps the other from awarding the potion twice.
  targetPatternsCount = -1;
  if (_cauldronAnimator) _cauldronAnimator->SetTrigger(CorrectTrigger);
  Signals::Get<Common::HideTutorialSignal>().Dispatch();
  Signals::Get<PotionsAddElementCountSignal>().Dispatch();
  Signals::Get<Common::HideTutorialButtonSignal>().Dispatch();
}

// The strength goes into the tint and not into _currentSoupColor, which MixColorSoup compares with
// the plain colours. The old tween is killed so that two don't pull the sprite towards different
// colours.
void PotionsCauldron::TweenSoupColor() {
  if (!_soupSprite) return;
  _soupTween.Kill();
  _soupTween = Tweens::Tint(_soupSprite, _currentSoupColor.WithAlpha(_soupColorAlpha), TintSeconds)
                   .Ease(Ease::Linear);
}

// The first step comes at once, the next after _changeSoupMixColorTime seconds. Restarting for the
// second fruit therefore moves the soup on one colour immediately, at the new strength.
void PotionsCauldron::StartColorCycle() {
  StopColorCycle();
  _colorCycle = CallEvery(0, _changeSoupMixColorTime, &PotionsCauldron::MixColorSoup);
}

void PotionsCauldron::MixColorSoup() {
  // Must come before _currentParticles is replaced below, or the old system would play on.
  StopParticles();
  auto same = [](Color a, Color b) {
    // Compares all four channels by squared distance with a tiny tolerance, so rounding doesn't
    // break the match.
    float r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b, al = a.a - b.a;
    return r * r + g * g + bl * bl + al * al < 9.9999994e-11f;
  };
  // Blue, yellow, pink and round again; from pink the first step shows blue.
  if (same(_currentSoupColor, _blueSoupColor)) {
    _currentSoupColor = _yellowSoupColor, _currentParticles = _yellowParticle;
  } else if (same(_currentSoupColor, _yellowSoupColor)) {
    _currentSoupColor = _pinkSoupColor, _currentParticles = _pinkParticle;
  } else {
    _currentSoupColor = _blueSoupColor, _currentParticles = _blueParticle;
  }
  if (_collectedFruitsCount > 1 && _currentParticles) _currentParticles->Play();
  TweenSoupColor();
}

// The colour cycle stops before the tint back to the start colour, or a later step would undo it.
// The pattern and countdown stay until the next potion is picked.
void PotionsCauldron::ResetCauldron() {
  StopBoiling();
  if (_isMixColor) {
    StopColorCycle();
    _isMixColor = false;
  }
  if (_wrongParticles) _wrongParticles->Object().SetActive(false);
  StopParticles();
  _currentSoupColor = startSoupColor;
  if (_soupSprite) {
    _soupTween.Kill();
    _soupTween =
        Tweens::Tint(_soupSprite, startSoupColor.WithAlpha(1), TintSeconds).Ease(Ease::Linear);
  }
  _soupColorAlpha = 0;
  _collectedFruitsCount = 0;
  if (_cauldronAnimator) _cauldronAnimator->Rebind();
  if (_magicFVX) _magicFVX->SetActive(false);
  if (_wrongPotion) _wrongPotion->SetActive(false);
}

// The magic switched on here has its own animation, which goes on to
// PotionsMaker::ShowScrollPanel.
void PotionsCauldron::OnRightPotionAnimationEnd() {
  FinalMagic();
  if (_magicFVX) _magicFVX->SetActive(true);
}

void PotionsCauldron::OnWrongPotionAnimationEnd() {
  WrongPotion();
  if (_wrongPotion) _wrongPotion->SetActive(true);
}

// --- The potion's end ---

void PotionsMaker::OnEnable() {
  Signals::Get<TargetPotionColorSignal>().AddListener(this, &PotionsMaker::SetPotionColorAndTint);
  Signals::Get<PotionsAddElementCountSignal>().AddListener(this,
                                                           &PotionsMaker::AddelementCountToData);
}

void PotionsMaker::OnDisable() {
  Signals::Get<TargetPotionColorSignal>().RemoveListener(this,
                                                         &PotionsMaker::SetPotionColorAndTint);
  Signals::Get<PotionsAddElementCountSignal>().RemoveListener(this,
                                                              &PotionsMaker::AddelementCountToData);
}

std::string PotionsMaker::ElementKey() const { return PotionKey(GameType::Potions, potionColor); }

// Keeps the colour for ElementKey, so the award and the panel name the potion picked for this
// round.
void PotionsMaker::SetPotionColorAndTint(PotionColor color, bool) {
  potionColor = color;
  // Hidden at the end of the last right round; the next potion shows again.
  if (_potionMaker) _potionMaker->SetActive(true);
  for (const PotionsItem& item : _potionsItemArray) {
    bool shown = item.potionColor == color;
    if (item.potionFill) item.potionFill->SetActive(shown);
    if (item.bgColor) item.bgColor->SetActive(shown);
  }
}

// Sent when the last fruit lands, so the potion is recorded before the animations and the panel
// run.
void PotionsMaker::AddelementCountToData() {
  Signals::Get<AddElementCountDataSignal>().Dispatch(ElementKey(), 1);
}

void PotionsMaker::ShowScrollPanel() {
  ShowEarnedPotion(ElementKey(), PanelSeconds);
  CallAfter(DisableSeconds, &PotionsMaker::DisablePotionMaker);
  CallAfter(FinalEffectsSeconds, &PotionsMaker::DelayedFinalEffects);
}

void PotionsMaker::DisablePotionMaker() {
  if (_potionMaker) _potionMaker->SetActive(false);
}

// The reset waits a little after the screen is asked for, so the table is not cleared at the same
// moment.
void PotionsMaker::DelayedFinalEffects() {
  Signals::Get<StopTheGameSignal>().Dispatch();
  Signals::Get<ShowScreenSignal>().Dispatch(_potionsScreen.ID());
  Signals::Get<HideScrollPanelSignal>().Dispatch(true, PanelSeconds);
  CallAfter(ResetSeconds, &PotionsMaker::SendResetTheGameSignal);
}

void PotionsMaker::SendResetTheGameSignal() { Signals::Get<ResetTheGameSignal>().Dispatch(); }

void PotionsWrongPotion::OnAnimationcomplete() {
  Signals::Get<StopTheGameSignal>().Dispatch();
  Signals::Get<ShowScreenSignal>().Dispatch(_potionsScreen.ID());
  CallAfter(PotionsMaker::ResetSeconds, &PotionsWrongPotion::DisableWrongPotion);
}

// The reset goes out first, while this object is still active, and then the potion hides itself
// for the next spoilt round.
void PotionsWrongPotion::DisableWrongPotion() {
  Signals::Get<ResetTheGameSignal>().Dispatch();
  Object().SetActive(false);
}

}  // namespace Spellnook::Gameplay::Potions
