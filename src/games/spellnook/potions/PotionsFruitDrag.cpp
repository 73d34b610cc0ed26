/*
 * Turns the player's drags and taps into fruits dropped in the cauldron, and points a hint at a
 * fruit that still belongs there. A drag chooses its fruit at the start, carries it along, and at
 * the end either raises `DropFruitSignal` or sends the fruit home; a tap raises that signal
 * straight away. `_currentFruit` outlives the gesture that set it, so `_isDragging` tells whether
 * a drag is really under way. A reset draws a new set of fruits, and a new target pattern restarts
 * the wait for the hint.
 */
#include "games/spellnook/potions/PotionsFruitDrag.h"

#include "games/spellnook/common/SpellnookScenesManager.h"
#include "games/spellnook/crystals/TableTouch.h"
#include "games/spellnook/ui/TutorialSignals.h"
#include "ui/screens/ScreenSignals.h"

namespace Spellnook::Gameplay::Potions {

void PotionsFruitDrag::OnFirstFrame() {
  mainCamera = Camera::Main();
  Subscribe();
  Signals::Get<ShowScreenSignal>().Dispatch(_potionsScreen.ID());
  // The first set is drawn here without waiting for a reset. Until one is chosen, no fruit can be
  // picked or hinted at.
  SelectFruitSetter();
}

void PotionsFruitDrag::Subscribe() {
  Gestures::On(GestureType::DragStart).Add(this, &PotionsFruitDrag::On_Drag_start);
  Gestures::On(GestureType::Drag).Add(this, &PotionsFruitDrag::On_Drag);
  Gestures::On(GestureType::DragEnd).Add(this, &PotionsFruitDrag::On_Drag_End);
  Gestures::On(GestureType::Cancel).Add(this, &PotionsFruitDrag::OnCancel);
  Gestures::On(GestureType::Tap).Add(this, &PotionsFruitDrag::DropFruitOnTap);
  Signals::Get<ResetTheGameSignal>().AddListener(this, &PotionsFruitDrag::SelectFruitSetter);
  Signals::Get<DragEnabledSignal>().AddListener(this, &PotionsFruitDrag::IsDragEnabled);
  Signals::Get<SetTargetPatternSignal>().AddListener(this,
                                                     &PotionsFruitDrag::GetTargetPatternAndAmount);
  if (SpellnookScenesManager::Instance)
    SpellnookScenesManager::Instance->LoadSceneCompleted.Add(this,
                                                             &PotionsFruitDrag::SendResetSignal);
}

// Mirrors `Subscribe`: a listener added there needs its removal here.
void PotionsFruitDrag::Unsubscribe() {
  Gestures::On(GestureType::DragStart).Remove(this, &PotionsFruitDrag::On_Drag_start);
  Gestures::On(GestureType::Drag).Remove(this, &PotionsFruitDrag::On_Drag);
  Gestures::On(GestureType::DragEnd).Remove(this, &PotionsFruitDrag::On_Drag_End);
  Gestures::On(GestureType::Cancel).Remove(this, &PotionsFruitDrag::OnCancel);
  Gestures::On(GestureType::Tap).Remove(this, &PotionsFruitDrag::DropFruitOnTap);
  Signals::Get<ResetTheGameSignal>().RemoveListener(this, &PotionsFruitDrag::SelectFruitSetter);
  Signals::Get<DragEnabledSignal>().RemoveListener(this, &PotionsFruitDrag::IsDragEnabled);
  Signals::Get<SetTargetPatternSignal>().RemoveListener(
      this, &PotionsFruitDrag::GetTargetPatternAndAmount);
  if (SpellnookScenesManager::Instance)
    SpellnookScenesManager::Instance->LoadSceneCompleted.Remove(this,
                                                                &PotionsFruitDrag::SendResetSignal);
}

Vec3 PotionsFruitDrag::TouchWorldPoint(Vec2 screenPosition) const {
  return TableTouch::WorldPoint(mainCamera, screenPosition);
}

Ref<PotionsFruit> PotionsFruitDrag::GetNearestFruit(Vec2 screenPosition) const {
  if (!_currentFruitSetter) return {};
  // A fruit in the cauldron can't be picked again until its reset clears the flag.
  return TableTouch::Nearest(_currentFruitSetter->Fruits(), TouchWorldPoint(screenPosition),
                             _fruitSelectRadius,
                             [](const PotionsFruit& fruit) { return !fruit.isInsideCauldron; });
}

void PotionsFruitDrag::On_Drag_start(Gesture& gesture) {
  if (!IsOwn(gesture)) return;
  _fingerIndex = gesture.fingerIndex;
  if (!_dragEnabled) {
    // Forgetting the last fruit makes the end of this drag do nothing, as `EndDrag` returns
    // without one.
    _currentFruit = {};
    return;
  }
  // The fruit the finger came down on: by the time the drag begins the finger has slid on, and a
  // fruit on its way back has slid away from it, so that a neighbour may be nearer by then.
  _currentFruit = GetNearestFruit(gesture.startPosition);
  if (!_currentFruit) return;
  // A fruit caught on its way back stays under the finger, and in front.
  _currentFruit->StopMove();
  FruitsPickUp();
  _isDragging = true;
  _currentFruit->SetSortingOrder(DraggedOrder);
  // Taken after the fruit has been stopped, so the gap is that of a fruit at rest. A finger at x 3
  // on a fruit at x 2.5 gives 0.5, which both the following and the drop take into account.
  _deltaPosition = TouchWorldPoint(gesture.position) - _currentFruit->Object().Position();
  Signals::Get<Common::HideTutorialSignal>().Dispatch();
}

void PotionsFruitDrag::On_Drag(Gesture& gesture) {
  if (!IsOwn(gesture)) return;
  if (!_dragEnabled) {
    // Those who hear this step after us see no object.
    gesture.pickedObject = {};
    return;
  }
  // Only the finger that began the drag moves the fruit; a second one is ignored.
  if (gesture.fingerIndex != _fingerIndex || !_isDragging || !_currentFruit) return;
  UpdatePosition(TouchWorldPoint(gesture.position));
}

void PotionsFruitDrag::UpdatePosition(Vec3 touch) {
  TableTouch::Follow(_currentFruit->Object(), touch, _touchOffset, _deltaPosition,
                     _dragSpeedCoefficient);
}

// Shared by a normal end and a cancel. It doesn't ask `_dragEnabled`, so a fruit already in hand
// is still put down when dragging was switched off midway.
void PotionsFruitDrag::EndDrag(const Gesture& gesture) {
  if (!_currentFruit) return;
  _isDragging = false;
  DropFruit(TableTouch::CarriedTo(TouchWorldPoint(gesture.position), _touchOffset, _deltaPosition));
  // Comes after the drop, which marks a fruit in the cauldron, so the hint goes to another one.
  ShowTutorial();
}

void PotionsFruitDrag::On_Drag_End(Gesture& gesture) {
  if (IsOwn(gesture)) EndDrag(gesture);
}

void PotionsFruitDrag::OnCancel(Gesture& gesture) {
  // `_currentFruit` may be left from an earlier drag or a tap, so without the `_isDragging` test a
  // cancel could drop that fruit a second time.
  if (_isDragging && IsOwn(gesture)) EndDrag(gesture);
}

void PotionsFruitDrag::DropFruit(Vec3 carriedTo) {
  // A copy, so that the flag below lands on the dropped fruit even if a listener to the signal
  // changes `_currentFruit`.
  Ref<PotionsFruit> fruit = _currentFruit;
  Bounds box = _cauldronCollider ? _cauldronCollider->WorldBounds() : Bounds{};
  // The box only, as seen from the front.
  auto over = [&](Vec3 at) {
    return at.x >= box.min.x && at.x <= box.max.x && at.y >= box.min.y && at.y <= box.max.y;
  };
  // Where the finger let it go, though it still trails there after a quick drag; or where it is.
  bool inside = _cauldronCollider && (over(carriedTo) || over(fruit->Object().Position()));
  // With a box from -2 to 2 across and 0 to 3 up, a release at (1, 1) counts as inside even while
  // the fruit trails at (4, 1).
  if (inside) {
    // Listeners hear of the drop before the flag is set, so they still see the fruit as outside.
    Signals::Get<DropFruitSignal>().Dispatch(fruit);
    fruit->isInsideCauldron = true;
    return;
  }
  FruitsMoveBack();
  fruit->MoveToPosition(MoveBackSeconds);
}

void PotionsFruitDrag::DropFruitOnTap(Gesture& gesture) {
  if (!IsOwn(gesture)) return;
  if (!_dragEnabled) {
    _currentFruit = {};
    return;
  }
  // A tap needs no test against the cauldron's box: the nearest free fruit goes in from wherever
  // it lies.
  Ref<PotionsFruit> fruit = GetNearestFruit(gesture.position);
  if (!fruit) return;
  _currentFruit = fruit;
  fruit->SetSortingOrder(DraggedOrder);
  Signals::Get<Common::HideTutorialSignal>().Dispatch();
  Signals::Get<DropFruitSignal>().Dispatch(fruit);
  fruit->isInsideCauldron = true;
}

void PotionsFruitDrag::SelectFruitSetter() {
  if (_fruitSettersArray.empty()) return;
  // The old set is switched off before the draw, since the same one may come up again; it is then
  // switched off and on, and listens anew. The index is checked because it may lie past the end of
  // a short array.
  if (_fruitSetterRandomIndex < static_cast<int>(_fruitSettersArray.size()))
    if (Ref<PotionsFruitSetter> set = _fruitSettersArray[_fruitSetterRandomIndex])
      set->Object().SetActive(false);
  int sets = std::min(SetsToDrawFrom, static_cast<int>(_fruitSettersArray.size()));
  // The upper bound is exclusive, so sets from `SetsToDrawFrom` onwards are never drawn.
  _fruitSetterRandomIndex = Random::Range(0, sets);
  _currentFruitSetter = _fruitSettersArray[_fruitSetterRandomIndex];
  if (_currentFruitSetter) _currentFruitSetter->Object().SetActive(true);
}

void PotionsFruitDrag::GetTargetPatternAndAmount(PatternType pattern, int) {
  targetPattern = pattern;
  // The earlier wait is stopped first, so a quick change of target doesn't leave two hints
  // pending.
  _hintRoutine.Stop();
  _hintRoutine = StartRoutine(WaitAndShowTutorial());
}

Task<> PotionsFruitDrag::WaitAndShowTutorial() {
  co_await Seconds(HintSeconds);
  // The fruit is looked up only now, so one dropped during the wait isn't pointed at.
  ShowTutorial();
}

// Finds the first fruit outside the cauldron that wears the whole target pattern. The set shuffles
// this array as it deals the patterns, so which fruit comes first varies between rounds. Empty
// once all the right fruits are in.
Ref<PotionsFruit> PotionsFruitDrag::HintFruit() const {
  if (!_currentFruitSetter) return {};
  for (const Ref<PotionsFruit>& fruit : _currentFruitSetter->Fruits())
    if (fruit && fruit->patternType == targetPattern && !fruit->isInsideCauldron) return fruit;
  return {};
}

void PotionsFruitDrag::ShowTutorial() {
  if (Ref<PotionsFruit> fruit = HintFruit())
    Signals::Get<ShowTutorialSignal>().Dispatch(&fruit->Object());
}

void PotionsFruitDrag::ShowHintWithoutDelay() {
  // Unlike `ShowTutorial`, this gives no hint while dragging is switched off.
  if (!_dragEnabled) return;
  if (Ref<PotionsFruit> fruit = HintFruit())
    Signals::Get<ShowHintsWithoutDelaySignal>().Dispatch(&fruit->Object());
}

// Runs after any scene load, so the scene's name is checked to keep other scenes from resetting
// the game.
void PotionsFruitDrag::SendResetSignal() {
  if (SpellnookScenesManager::Instance &&
      SpellnookScenesManager::Instance->CurrentSceneName() == SceneName::Potions)
    Signals::Get<ResetTheGameSignal>().Dispatch();
}

void PotionsFruitDrag::OnPause(bool paused) {
  // Acts only on the return from a pause. A fruit in hand goes home and the finger is forgotten,
  // so later moves of that drag no longer carry it; a fruit in the cauldron stays there.
  if (!paused && _isPaused && _currentFruit) {
    _fingerIndex = NoFinger;
    _isDragging = false;
    if (!_currentFruit->isInsideCauldron) _currentFruit->MoveToPosition(MoveBackSeconds);
  }
  // Stored last, because the test above needs the state from before this call.
  _isPaused = paused;
}

}  // namespace Spellnook::Gameplay::Potions
