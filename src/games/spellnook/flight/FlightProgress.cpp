/*
 * Carries one flight from the choice of a food to the earned reward. SelectFood stores the food in
 * the shared FlightEvents hub, and the bar and the final animation read it back from there. The
 * bar plays its introduction, then each flying number adds its score only when it lands, and the
 * bar slides to the new total. Once the game counts as completed, the bar shrinks away and the
 * final animation, on its own event, walks through timed steps that show and count the food. The
 * steering hint runs apart from this and is driven by signals alone.
 */
#include "games/spellnook/flight/FlightProgress.h"

#include "games/spellnook/common/SpellnookMainCamera.h"
#include "games/spellnook/flight/FlightHero.h"
#include "games/spellnook/scrollmenu/ScrollMenuDragManager.h"
#include "games/spellnook/ui/TutorialSignals.h"

namespace Spellnook::Gameplay::FlightOnBroom {

using namespace Spellnook::Common;

namespace {

// Without a rect it gives an empty wait of the same length, so a sequence built from it keeps its
// timing and the steps after it still come at the right moment.
Tween AnchoredMove(Ref<RectTransform> rect, Vec2 to, float seconds) {
  if (!rect) return Tweens::Sequence().AppendInterval(seconds);
  return Tweens::To(
      rect, [rect] { return rect->AnchoredPosition(); },
      [rect](Vec2 at) { rect->SetAnchoredPosition(at); }, to, seconds);
}

}  // namespace

void SelectFoodButton::SelectFood() {
  if (!HasEvents()) return;
  FlightEvents& events = Events();
  if (!events.canSelectFood) return;
  // Locked before the choice is announced, so a tap or a listener that gets here meanwhile is
  // turned away.
  events.canSelectFood = false;
  // Must come before OnSelectItem: InitializeBar and SetupFinalAnimation take the picture,
  // rotation and name from the hub's currentFood.
  events.SetCurrentObject(food);
  events.OnSelectItem();
  if (ScrollMenuDragManager::instance)
    ScrollMenuDragManager::instance->HideScrollMenuPanel(true, 0.3f);
  // The lock outlives the screen's buttons, so the hub keeps the call.
  events.CallAfter(FlightEvents::SelectLockSeconds,
                   [hub = Ref<FlightEvents>(&events)] { hub->canSelectFood = true; });
}

// The tweens are killed first, so the ones that listeners start for the food screen are not caught
// by KillAll.
void ResetGameInvoke::ResetGame() {
  Tweens::KillAll();
  Events().OnShowFoodScreen();
}

}  // namespace Spellnook::Gameplay::FlightOnBroom

// References set in the scene win; the component lookup only fills the gaps. The image starts
// transparent and switched off, and StartAnimation switches it on and fades it in.
void ProgressBarNumber::OnCreate() {
  if (!_rectTransform) _rectTransform = GetComponent<RectTransform>();
  if (!_image) _image = GetComponent<UiImage>();
  if (_image) _image->SetColor(_image->GetColor().WithAlpha(0));
  DisableObject();
}

// Goes from the world through the main camera to the screen, and from there into the parent rect's
// own space, since the number lives on a canvas. If a step gives no result, the number stays where
// it was.
void ProgressBarNumber::ChangesRectPosition(Vec3 world) {
  Ref<Camera> camera = Camera::Main();
  auto* parent = dynamic_cast<RectTransform*>(
      Object().Parent() ? &*Object().Parent()->GetComponent<RectTransform>() : nullptr);
  if (!camera || !parent) return;
  if (auto local = parent->ScreenToLocal(Vec2(camera->WorldToScreen(world))))
    Object().SetLocalPosition({local->x, local->y, 0});
}

void ProgressBarNumber::Land() {
  // The callback is moved out and the member emptied before the call, so one flight reports its
  // landing once, even if the callback leads back here.
  Callback<> landed = std::move(_onLanded);
  _onLanded = {};
  if (landed) landed();
  DisableObject();
}

// Grows and fades in for 0.25 s, shrinks back for 0.25 s, jumps for 1 s and fades out for 1 s. The
// callback therefore comes about 2.5 s after the start, when the number has faded, not when it
// touches the bar.
void ProgressBarNumber::StartAnimation(Vec3 finalPosition, Callback<> onAnimationComplete) {
  if (_image) _image->SetEnabled(true);
  // The same number again before the last one landed: that one counts now.
  if (_sequence.IsActive()) {
    // Killed before Land is called by hand, so the old sequence cannot complete and land a second
    // time.
    _sequence.Kill();
    Land();
    // Land has just switched the image off through DisableObject, and the new flight needs it.
    if (_image) _image->SetEnabled(true);
  }
  // Stored only after the earlier flight has landed; sooner, it would overwrite the callback that
  // flight still owed.
  _onLanded = std::move(onAnimationComplete);
  Ref<SceneObject> self = &Object();
  _sequence = Tweens::Sequence()
                  .Append(Tweens::Scale(self, 2, 0.25f))
                  .Join(Tweens::Fade(_image, 1, 0.25f))
                  .AppendCall(this, &ProgressBarNumber::EnableEffect)
                  .Append(Tweens::Scale(self, 1, 0.25f))
                  .Append(Tweens::LocalJump(self, {finalPosition.x, finalPosition.y, 0}, 1, 1, 1))
                  .Append(Tweens::Fade(_image, 0, 1))
                  .Ease(Ease::InCirc)
                  .OnComplete(this, &ProgressBarNumber::Land);
}

// Runs once the number has popped up, just before it shrinks and jumps. Clearing the trail first
// drops points from an earlier place, which would otherwise be joined to the new one by a streak.
void ProgressBarNumber::EnableEffect() {
  if (_trail) {
    _trail->Clear();
    _trail->SetEmitting(true);
  }
  if (!_particle) return;
  // DisableObject sets this rate to 0 after each flight, so it has to be restored here.
  _particle->rateOverDistance = _defaultEmissionRate;
  _particle->SetEmitting(true);
  _particle->Play();
}

// Hides only the drawing parts. The scene object stays active, so the same number can be started
// again without being woken first.
void ProgressBarNumber::DisableObject() {
  if (_image) _image->SetEnabled(false);
  if (_trail) {
    _trail->SetEmitting(false);
    _trail->Clear();
  }
  if (_particle) _particle->rateOverDistance = 0;
}

namespace Spellnook::Gameplay::FlightOnBroom {

void ProgressBar::OnCreate() {
  _barSlider = GetComponent<Slider>();
  _barRect = GetComponent<RectTransform>();
}

void ProgressBar::OnFirstFrame() {
  if (HeroMovementController::Instance)
    _heroTransform = &HeroMovementController::Instance->Object();
  // Hidden by scale, not by switching the object off; AnimateBarAtStart scales it up again.
  Object().SetLocalScale({0, 0, 0});
  if (_barEdgeParticles) _barEdgeParticles->Object().SetActive(false);
  Events().SelectItem.Add(this, &ProgressBar::InitializeBar);
  Events().ShowNumber.Add(this, &ProgressBar::UpdateScore);
}

// The sequences hold callbacks that use this bar, so they must end with it.
void ProgressBar::OnDestroy() {
  _barStartAnimationSequence.Kill();
  _barUpdateAnimationSequence.Kill();
  _barFinishAnimationSequence.Kill();
  if (HasEvents()) Events().Forget(this);
}

// Puts back whatever the last flight left behind, then starts the introduction. The values have to
// be set before AnimateBarAtStart, whose tweens start out from them.
void ProgressBar::InitializeBar() {
  Events().ResetScore();
  // Re-arms CheckBarFilled, which finishes the bar once per flight.
  _wasBarFilled = false;
  if (_barSlider) _barSlider->SetValue(0);
  if (selectedItemContainer) {
    selectedItemContainer->SetAnchoredPosition({0, 0});
    selectedItemContainer->Object().SetLocalRotation(FromEuler(Events().currentFood.rotation));
  }
  if (selectedItemImage) {
    selectedItemImage->SetSprite(Events().currentFood.Picture());
    selectedItemImage->SetNativeSize();
  }
  if (_barRect) _barRect->SetAnchoredPosition(Vec2(_barFocusedPosition));
  Object().SetLocalScale({0, 0, 0});
  if (_barEdgeParticles) {
    // AnimateBarAtFinish switched this object off. It comes back silent, and UpdateBarValue turns
    // the emission on while the bar slides.
    _barEdgeParticles->Object().SetActive(true);
    _barEdgeParticles->SetEmitting(false);
  }
  if (_barEdgeImage) _barEdgeImage->SetColor(_barEdgeImage->GetColor().WithAlpha(0));
  Object().SetActive(true);
  AnimateBarAtStart();
}

// The bar pops up in the middle of its show, fills, empties and moves to its place. The steps add
// up: 1 s wait, 0.5 s pop and 0.3 s pause make 1.8 s; filling ends at 3 s, emptying at 3.75 s, and
// after a 0.5 s pause the 1 s move ends at 5.25 s. Only then does the hub hear that the bar is
// ready.
void ProgressBar::AnimateBarAtStart() {
  _barStartAnimationSequence.Kill();
  Ref<SceneObject> self = &Object();
  auto slider = [this](float end, float seconds) {
    return Tweens::To(
        _barSlider, [this] { return _barSlider->Value(); },
        [this](float value) { _barSlider->SetValue(value); }, end, seconds);
  };
  // The picture travels in two parts: with the default x of -100 it goes to -200 while the slider
  // fills, then covers the last 100 units in 0.2 s.
  Vec2 filled(_barItemFilledPosition);
  _barStartAnimationSequence =
      Tweens::Sequence()
          .AppendInterval(1)
          .Append(Tweens::Scale(self, _barFocusedScale * 1.25f, 0.3f).Ease(Ease::OutSine))
          .Append(Tweens::Scale(self, _barFocusedScale, 0.2f).Ease(Ease::OutSine))
          .AppendInterval(0.3f)
          .AppendCall(this, [this] { FillProgressBar(); })
          .Append(
              AnchoredMove(selectedItemContainer, {filled.x - 100, filled.y}, 1).Ease(Ease::Linear))
          .Join(slider(_barSlider->Max(), 1).Ease(Ease::Linear))
          .Append(AnchoredMove(selectedItemContainer, filled, 0.2f).Ease(Ease::Linear))
          .Append(slider(_barSlider->Min(), 0.75f))
          .AppendInterval(0.5f)
          .AppendCall(this, [this] { MoveProgressBarUpStart(); })
          .Append(AnchoredMove(_barRect, Vec2(_barDefaultPosition), 1).Ease(Ease::InOutSine))
          .Join(Tweens::Scale(self, _barDefaultScale, 1).Ease(Ease::InOutSine))
          .OnComplete(this, [this] {
            // The bar's own listeners hear of the end before the hub does.
            MoveProgressBarUpEnd();
            Events().OnBarAnimationCompleted();
          });
}

// Numbers count from 1 and the list from 0, and a number outside the list takes the nearest image.
// With three images, 2 gives index 1, 5 gives index 2 and 0 gives index 0.
void ProgressBar::ChangeNumberImage(int number) {
  int index = std::clamp(number, 1, static_cast<int>(_numbers.size())) - 1;
  _currentNumber = _numbers.empty() ? nullptr : _numbers[index];
}

// Starts from where the hero is now, so it has to be called right before the flight begins.
void ProgressBar::PlaceNumber() {
  if (_currentNumber && _heroTransform)
    _currentNumber->ChangesRectPosition(_heroTransform->Position() + _numberOffset);
}

void ProgressBar::UpdateScore(int number) {
  ChangeNumberImage(number);
  if (!_currentNumber) return;
  PlaceNumber();
  _currentNumber->StartAnimation(_numberFinalPosition,
                                 {this, [this, number] {
                                    // The hub's score must change first, because UpdateBarValue
                                    // reads currentScore as the slider's goal.
                                    Events().UpdateScore(number);
                                    UpdateBarValue({this, &ProgressBar::CheckBarFilled});
                                  }});
}

// Slides from the value now shown to the hub's total, so a call that cuts off an earlier slide
// also covers what that one had not shown yet. The slide takes 1 s; with an edge image, its
// fade-out from 1 s to 1.5 s delays onComplete to 1.5 s.
void ProgressBar::UpdateBarValue(Callback<> onComplete) {
  _barUpdateAnimationSequence.Kill();
  auto edge = [this](bool on) {
    if (_barEdgeParticles) _barEdgeParticles->SetEmitting(on);
    if (on && _barEdgeParticles) _barEdgeParticles->Play();
  };
  // Without a slider a 1 s wait takes its place, so onComplete, and with it the check for a full
  // bar, still comes.
  Tween slide = _barSlider ? Tweens::To(
                                 _barSlider, [this] { return _barSlider->Value(); },
                                 [this](float value) { _barSlider->SetValue(value); },
                                 Events().currentScore, 1)
                                 .Ease(Ease::OutSine)
                           : Tweens::Sequence().AppendInterval(1);
  _barUpdateAnimationSequence =
      Tweens::Sequence()
          .AppendCall(this,
                      [this, edge] {
                        FillProgressBar();
                        edge(true);
                      })
          .Append(slide)
          .Join(_barEdgeImage ? Tweens::Fade(_barEdgeImage, 1, 0.5f) : Tweens::Sequence())
          .InsertCall(1, this, [edge] { edge(false); })
          .Insert(1, _barEdgeImage ? Tweens::Fade(_barEdgeImage, 0, 0.5f) : Tweens::Sequence())
          .OnComplete(std::move(onComplete));
}

// Called after each slide that completes. The flag lets only the first one past the goal finish
// the flight, as further numbers may still land afterwards.
void ProgressBar::CheckBarFilled() {
  if (!Events().IsGameCompleted() || _wasBarFilled) return;
  _wasBarFilled = true;
  Events().OnBarFilled();
  Signals::Get<HideTutorialButtonSignal>().Dispatch();
  Signals::Get<HideTutorialSignal>().Dispatch();
  AnimateBarAtFinish();
}

// The start and update sequences are stopped because they move the same scale and slider that are
// now being put away.
void ProgressBar::AnimateBarAtFinish() {
  HideProgressBar();
  _barStartAnimationSequence.Kill();
  _barUpdateAnimationSequence.Kill();
  _barFinishAnimationSequence.Kill();
  _barFinishAnimationSequence = Tweens::Sequence()
                                    .AppendCall(this,
                                                [this] {
                                                  if (_barEdgeParticles)
                                                    _barEdgeParticles->Object().SetActive(false);
                                                })
                                    .Append(Tweens::Scale(&Object(), 0, 1).Ease(Ease::InSine));
}

// Three different events hide the animation, so it is gone whether the next step is a new game, a
// reset or the food screen.
void FlightFinalAnimation::OnFirstFrame() {
  Events().SelectItem.Add(this, &FlightFinalAnimation::SetupFinalAnimation);
  Events().GameInitialized.Add(this, &FlightFinalAnimation::StopAnimation);
  Events().ResetGame.Add(this, &FlightFinalAnimation::StopAnimation);
  Events().ShowFoodScreen.Add(this, &FlightFinalAnimation::StopAnimation);
  Events().GameCompleted.Add(this, &FlightFinalAnimation::StartAnimation);
}

void FlightFinalAnimation::OnDestroy() {
  if (HasEvents()) Events().Forget(this);
}

// Runs when the food is chosen, well before the reward shows, and leaves on only the objects whose
// name matches the choice.
void FlightFinalAnimation::SetupFinalAnimation() {
  for (const FoodAnimationItem& item : _foodAnimationItems)
    if (item.food()) item.food()->SetActive(item.foodName() == Events().currentFood.name);
}

void FlightFinalAnimation::StopAnimation() {
  if (_finalAnimationObject) _finalAnimationObject->SetActive(false);
}

// The food is sent to the data at once and does not wait for the show. The rest is a chain of
// delays: the panel comes at 5.5 s, its count rises at 6.1 s and it hides at 6.6 s.
void FlightFinalAnimation::StartAnimation() {
  StartFinalAnimation();
  if (_finalAnimationObject) _finalAnimationObject->SetActive(true);
  AddFoodCountToData();
  CallAfter(PanelDelaySeconds, &FlightFinalAnimation::ShowScrollPanel);
}

void FlightFinalAnimation::AddFoodCountToData() {
  Signals::Get<AddElementCountDataSignal>().Dispatch(GetCurrentFoodUniqueName(), 1);
}

// Asks for the food to be centred before the panel appears. The name is read from the hub again at
// each step, so currentFood must not change until AddFoodCount has run.
void FlightFinalAnimation::ShowScrollPanel() {
  Signals::Get<ElementToCenterSignal>().Dispatch(GetCurrentFoodUniqueName());
  Signals::Get<HideScrollPanelSignal>().Dispatch(false, 0.3f);
  MoveFoodToScroll();
  CallAfter(CountDelaySeconds, &FlightFinalAnimation::AddFoodCount);
}

void FlightFinalAnimation::AddFoodCount() {
  Signals::Get<AddToElementCountSignal>().Dispatch(GetCurrentFoodUniqueName(), 1, true);
  CallAfter(HideDelaySeconds, &FlightFinalAnimation::DelayedFinalEffects);
}

void FlightFinalAnimation::DelayedFinalEffects() {
  Signals::Get<HideScrollPanelSignal>().Dispatch(true, 0.3f);
}

void FlightTutorial::OnFirstFrame() {
  // Turns a share of the screen's width into a world x, once. SetInitialPosition uses the result,
  // so it has to come after this.
  if (SpellnookMainCamera::Instance)
    _startPositionX =
        SpellnookMainCamera::Instance->camera().ViewportToWorld({_startViewportPositionX, 0, 10}).x;
  SetInitialPosition();
  if (_fingerSprite) _fingerSprite->SetColor(Color(0, 0, 0, 0));
  Signals::Get<ShowDelayedTutorialSignal>().AddListener(this, &FlightTutorial::ShowTutorial);
  Signals::Get<ShowTutorialSignal>().AddListener(this, &FlightTutorial::ShowTutorialOnTap);
  Signals::Get<HideTutorialSignal>().AddListener(this, &FlightTutorial::HideTutorial);
}

void FlightTutorial::OnDestroy() {
  Signals::Get<ShowDelayedTutorialSignal>().RemoveListenersOf(this);
  Signals::Get<ShowTutorialSignal>().RemoveListenersOf(this);
  Signals::Get<HideTutorialSignal>().RemoveListenersOf(this);
  _fingerMovementTween.Kill();
  _callTween.Kill();
  _fadeTween.Kill();
  _hintRoutine.Stop();
}

// The x is a world value and the y a local one. The local position is read again after the world x
// is set, so that the second write keeps it.
void FlightTutorial::SetInitialPosition() {
  Vec3 at = Object().Position();
  Object().SetPosition({_startPositionX, at.y, at.z});
  Vec3 local = Object().LocalPosition();
  Object().SetLocalPosition({local.x, _startLocalPositionY, local.z});
}

Task<> FlightTutorial::Hint(float delay) {
  co_await Seconds(delay);
  ShowFinger();
}

// A new request restarts the wait. ShowFinger adds half a second of its own, so a delay of 3 shows
// the finger after about 3.5 s.
void FlightTutorial::ShowTutorial(float delay) {
  _hintRoutine.Stop();
  _hintRoutine = StartRoutine(Hint(delay));
}

// After 0.5 s the finger returns to its start, fades in and loops: 0.5 s rest, 1 s out, 0.5 s
// rest, 1 s back, so 3 s a round until it is killed.
void FlightTutorial::ShowFinger() {
  _callTween.Kill();
  _callTween = Tweens::DelayedCall(0.5f, this, [this] {
    SetInitialPosition();
    if (_fingerAnimator) {
      // Back to the animator's first state, so that the trigger acts the same way each time.
      _fingerAnimator->Rebind();
      _fingerAnimator->SetTrigger("down");
    }
    _fadeTween.Kill();
    if (_fingerSprite) _fadeTween = Tweens::Tint(_fingerSprite, Color::White, 0.3f);
    _fingerMovementTween.Kill();
    Ref<SceneObject> self = &Object();
    _fingerMovementTween =
        Tweens::Sequence()
            .AppendInterval(0.5f)
            .Append(Tweens::LocalMoveY(self, _startLocalPositionY + _moveDistanceY, 1)
                        .Ease(Ease::InOutSine))
            .AppendInterval(0.5f)
            .Append(Tweens::LocalMoveY(self, _startLocalPositionY, 1).Ease(Ease::InOutSine))
            .Loops(Forever);
  });
}

void FlightTutorial::HideFinger() {
  // The finger may still be waiting for its half second; without this it would appear after being
  // hidden.
  _callTween.Kill();
  _fingerMovementTween.Kill();
  _fadeTween.Kill();
  if (_fingerSprite)
    _fadeTween = Tweens::Tint(_fingerSprite, Color(0, 0, 0, 0), 0.3f).OnComplete(this, [this] {
      // Reset only once the finger is invisible, so the jump to the first pose is not seen.
      if (_fingerAnimator) _fingerAnimator->Rebind();
    });
}

// Also stops a hint that is still counting down, which HideFinger alone would leave running.
void FlightTutorial::HideTutorial() {
  HideFinger();
  _hintRoutine.Stop();
}

// Cancels the delayed hint first, or it would restart the finger in the middle of its movement.
// The 0.3 s fade-out fits in the 0.5 s that ShowFinger waits.
void FlightTutorial::ShowTutorialOnTap() {
  HideTutorial();
  ShowFinger();
}

}  // namespace Spellnook::Gameplay::FlightOnBroom
