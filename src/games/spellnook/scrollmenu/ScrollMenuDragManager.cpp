/*
 * Runs the panel of elements: its slides up and down, the scrolling of its row, and the taking of
 * an element by tap or upward pull. Signals and gestures come in here, and slides go through
 * _sequence, so a new one replaces the one under way. isAtDownPosition says where the panel rests,
 * canDrag whether the row answers a finger, and canShowPanel whether MoveScrollPanel may act.
 * Taking an element clears the last two, and EnableSelection sets them again from the scene and
 * the panel's place. Row positions wrap between startPos and endPos, which ScrollCentering
 * supplies.
 */
#include "games/spellnook/scrollmenu/ScrollMenuDragManager.h"

#include <cmath>

#include "engine/tween/Tweens.h"
#include "games/spellnook/common/GameDataPrefs.h"
#include "games/spellnook/common/SpellnookMainCamera.h"
#include "games/spellnook/common/SpellnookScenesManager.h"
#include "games/spellnook/scrollmenu/ScrollCentering.h"

namespace Spellnook {

void ScrollMenuDragManager::OnCreate() {
  // Elements reach the panel through this pointer, for instance to borrow its digit sprites on
  // their first frame.
  instance = this;
  _collider = GetComponent<Collider>();
}

void ScrollMenuDragManager::TakeTouches(bool on) {
  if (_collider) _collider->SetEnabled(on);
}

void ScrollMenuDragManager::OnFirstFrame() {
  DefineStartPosition();
  _scrollCentering = GetComponent<ScrollCentering>();
  if (_scrollCentering) _scrollCentering->LayOut();
  // The open height must be known by now. The panel waits out of sight, at -24.8 for an open
  // height of -4.8, until a setup or a slide brings it in.
  MoveTo(_startPositionY - _hiddenDistanceY, 0);
  Gestures::On(GestureType::Tap).Add(this, &ScrollMenuDragManager::OnTap);
  Gestures::On(GestureType::Drag).Add(this, &ScrollMenuDragManager::OnDrag);
  Gestures::On(GestureType::DragStart).Add(this, &ScrollMenuDragManager::OnDragStart);
  Gestures::On(GestureType::DragEnd).Add(this, &ScrollMenuDragManager::OnDragEnd);
  Gestures::On(GestureType::Cancel).Add(this, &ScrollMenuDragManager::OnDragCancel);
  Signals::Get<MoveScrollPanelUpSignal>().AddListener(this,
                                                      &ScrollMenuDragManager::MoveScrollPanel);
  Signals::Get<HeroAnimationEndSignal>().AddListener(this,
                                                     &ScrollMenuDragManager::OnHeroAnimationEnd);
  Signals::Get<SetupScrollMenuSignal>().AddListener(this, &ScrollMenuDragManager::Setup);
  Signals::Get<HideScrollPanelSignal>().AddListener(this,
                                                    &ScrollMenuDragManager::HideScrollMenuPanel);
  Signals::Get<AddToElementCountSignal>().AddListener(this,
                                                      &ScrollMenuDragManager::AddToElementCount);
  Signals::Get<AddElementCountDataSignal>().AddListener(this,
                                                        &ScrollMenuDragManager::OnElementEarned);
  // The first place may have come before this frame.
  ShowExclamationMark(0);
}

void ScrollMenuDragManager::OnDestroy() {
  Signals::Get<HideScrollPanelSignal>().RemoveListenersOf(this);
  // The slide's completion works on this object's fields, so the slide must not outlive it.
  _sequence.Kill();
  Gestures::On(GestureType::Tap).Remove(this, &ScrollMenuDragManager::OnTap);
  Gestures::On(GestureType::Drag).Remove(this, &ScrollMenuDragManager::OnDrag);
  Gestures::On(GestureType::DragStart).Remove(this, &ScrollMenuDragManager::OnDragStart);
  Gestures::On(GestureType::DragEnd).Remove(this, &ScrollMenuDragManager::OnDragEnd);
  Gestures::On(GestureType::Cancel).Remove(this, &ScrollMenuDragManager::OnDragCancel);
  Signals::Get<SetupScrollMenuSignal>().RemoveListener(this, &ScrollMenuDragManager::Setup);
  Signals::Get<HideScrollPanelSignal>().RemoveListener(this,
                                                       &ScrollMenuDragManager::HideScrollMenuPanel);
  Signals::Get<AddToElementCountSignal>().RemoveListener(this,
                                                         &ScrollMenuDragManager::AddToElementCount);
  Signals::Get<AddElementCountDataSignal>().RemoveListener(this,
                                                           &ScrollMenuDragManager::OnElementEarned);
}

void ScrollMenuDragManager::OnFrame() {
  // Set while ScrollCentering glides the row; drags and flicks wrap each icon as they move it.
  if (!canCheckBorders) return;
  for (const Ref<BaseElement>& element : scrollElements)
    if (element) CheckBorders(*element);
}

void ScrollMenuDragManager::CheckBorders(BaseElement& element) {
  Vec3 at = element.Object().LocalPosition();
  float period = endPos.x - startPos.x;
  // Without a positive distance between the ends, the loops below would not bring an icon any
  // nearer to the range.
  if (period <= 0) return;
  // With ends at -10.05 and 6.7, an icon at 7.7 is 1 too far and comes in at -9.05. The loop
  // repeats for an icon more than a whole row beyond. One exactly on an end stays there.
  while (at.x > endPos.x) {
    _xOffset = at.x - endPos.x;
    at.x = startPos.x + _xOffset;
  }
  while (at.x < startPos.x) {
    _xOffset = startPos.x - at.x;
    at.x = endPos.x - _xOffset;
  }
  element.Object().SetLocalPosition({at.x, at.y, 0});
}

void ScrollMenuDragManager::DefineStartPosition() {
  if (!_mainCamera) _mainCamera = SpellnookMainCamera::Instance;
  // With no camera found, the orthographic height is used.
  bool orthographic = !_mainCamera || _mainCamera->camera().IsOrthographic();
  _startPositionY = orthographic ? _startPositionYOrthographic : _startPositionYPerspective;
}

void ScrollMenuDragManager::Setup() {
  DefineStartPosition();
  SetupBehaviourInScene();
}

void ScrollMenuDragManager::UpdateElementsCount() {
  for (const Ref<BaseElement>& element : scrollElements) element->SetNumbersFromData();
}

void ScrollMenuDragManager::ShowScrollMenuPanelAtDown() {
  // Set before MoveTo, whose completion reads it to decide whether the row may be dragged.
  isAtDownPosition = true;
  canDrag = false;
  TakeTouches(false);
  if (_handleArrow) _handleArrow->SetLocalScale({1, 1, 1});
  MoveTo(_startPositionY - _showHideDistanceY, 0);
}

void ScrollMenuDragManager::OnElementEarned(std::string uniqueName, int amount) {
  // An amount below 1 also overwrites the remembered name, so the next setup in the hall falls
  // back to the first element held.
  _lastAddedElementUniqueName = amount >= 1 ? uniqueName : "none";
  GameDataPrefs::SetLastElementUniqueName(_lastAddedElementUniqueName);
  if (amount >= 1) CenterAnElement(uniqueName);
}

void ScrollMenuDragManager::SetupBehaviourInScene() {
  // Counts are refreshed first, because the search for a held element at the end reads them.
  UpdateElementsCount();
  bool inHub = SpellnookScenesManager::Instance->CurrentSceneName() == SceneName::Menu;
  canShowPanel = inHub;
  ShowScrollMenuPanelAtDown();
  // The collapsed state set just above stays outside the hall; only the height changes, from
  // showing the handle to out of sight.
  if (!inHub) return MoveTo(_startPositionY - _hiddenDistanceY, 0);
  ShowExclamationMark(0);
  // The child finds what it earned last, or else the first thing it holds, in the middle.
  _lastAddedElementUniqueName = GameDataPrefs::LastElementUniqueName();
  for (const Ref<BaseElement>& element : scrollElements)
    if (element->GetUniqueName() == _lastAddedElementUniqueName)
      return CenterAnElement(_lastAddedElementUniqueName);
  for (const Ref<BaseElement>& element : scrollElements)
    if (element->ItemCount() > 0) return CenterAnElement(element->GetUniqueName());
}

void ScrollMenuDragManager::SelectElementForTutorial(const std::string& uniqueName) {
  Ref<BaseElement> found;
  for (const Ref<BaseElement>& element : scrollElements)
    if (element && element->GetUniqueName() == uniqueName) found = element;
  if (!found) return;
  // The same lock as after a tap, but without lowering a count. EnableSelection lifts it.
  canDrag = false;
  canShowPanel = false;
  elementsExtraMoveTimeMultiplier = 0;
  Signals::Get<SelectElementForTutorialSignal>().Dispatch(found);
}

void ScrollMenuDragManager::CenterAnElement(const std::string& uniqueName) {
  if (_scrollCentering) _scrollCentering->CenterAnElement(uniqueName);
}

void ScrollMenuDragManager::HideScrollMenuPanel(bool hide, float seconds) {
  _sequence.Kill();
  float y = _startPositionY - (hide ? _hiddenDistanceY : 0);
  _sequence =
      Tweens::LocalMoveY(&Object(), y, seconds).Ease(Ease::Linear).OnComplete(this, [=, this] {
        // The state changes only when the slide has ended, so IsOpen() gives the old answer
        // meanwhile. Unlike MoveTo, this slide neither turns the collider on nor marks the
        // elements as seen.
        if (isAtDownPosition != hide) {
          isAtDownPosition = hide;
          if (_handleArrow) _handleArrow->SetLocalScale({1, isAtDownPosition ? 1.f : -1.f, 1});
        }
        canDrag = !isAtDownPosition;
      });
}

void ScrollMenuDragManager::AddToElementCount(std::string uniqueName, int amount, bool effects) {
  for (const Ref<BaseElement>& element : scrollElements) {
    if (!element || element->GetUniqueName() != uniqueName) continue;
    // The saved count has been changed by whoever awarded it.
    element->AddToItemCount(std::max(amount, 0));
    int state = GameDataPrefs::GetElementsParticlesState(uniqueName);
    if ((state == 0 || state == 1) && effects) element->SwitchParticleState(state == amount);
    if (amount >= 1) ShowExclamationMark(0);
    if (amount >= 1 && effects) element->Bounce();
    return;
  }
}

void ScrollMenuDragManager::MoveScrollPanel() {
  if (!canShowPanel) return;
  isAtDownPosition = !isAtDownPosition;
  if (isAtDownPosition) {
    ScrollMenuClose();
    // Closing lets touches through at once, while opening takes them only when the slide has
    // ended, in MoveTo.
    TakeTouches(false);
  } else {
    ScrollMenuOpen();
  }
  // The row stays still during the slide; MoveTo's completion sets this again from
  // isAtDownPosition.
  canDrag = false;
  // The arrow points the way the panel will go.
  if (_handleArrow) _handleArrow->SetLocalScale({1, isAtDownPosition ? 1.f : -1.f, 1});
  MoveTo(_startPositionY - (isAtDownPosition ? _showHideDistanceY : 0), 0.3f);
}

// Unlike MoveScrollPanel, this does not ask canShowPanel and does not raise ScrollMenuClose.
void ScrollMenuDragManager::MoveScrollPanelDown() {
  if (isAtDownPosition) return;
  isAtDownPosition = true;
  canDrag = false;
  TakeTouches(false);
  if (_handleArrow) _handleArrow->SetLocalScale({1, 1, 1});
  MoveTo(_startPositionY - _showHideDistanceY, 0.3f);
}

void ScrollMenuDragManager::EnableSelection() {
  // Only the hall opens the panel.
  canShowPanel = SpellnookScenesManager::Instance->CurrentSceneName() == SceneName::Menu;
  // A panel collapsed while the element was in hand stays undraggable. The glide multiplier is not
  // restored here but at the next drag start.
  canDrag = !isAtDownPosition;
}

void ScrollMenuDragManager::MoveTo(float y, float seconds) {
  _sequence.Kill();
  _sequence =
      Tweens::LocalMoveY(&Object(), y, seconds).Ease(Ease::InOutSine).OnComplete(this, [this] {
        // Reads the state as the slide ends, so callers set isAtDownPosition before calling. Only
        // an open panel goes on to take touches and count its elements as seen.
        canDrag = !isAtDownPosition;
        if (!canDrag) return;
        TakeTouches(true);
        MarkAllSeen();
      });
}

void ScrollMenuDragManager::MarkAllSeen() {
  // Once the panel has been open, nothing in it counts as new.
  ShowExclamationMark(-1);
  for (const Ref<BaseElement>& element : scrollElements)
    if (GameDataPrefs::GetElementsParticlesState(element->GetUniqueName()) != 0)
      GameDataPrefs::SetElementsParticlesState(element->GetUniqueName(), -1);
}

void ScrollMenuDragManager::ShowExclamationMark(int state) {
  if (!_exclamationMark || SpellnookScenesManager::Instance->CurrentSceneName() != SceneName::Menu)
    return;
  bool shown = state > 0;
  // Only 0 looks through the elements; 1 and -1 settle the answer by themselves.
  if (state == 0)
    for (const Ref<BaseElement>& element : scrollElements)
      shown = shown || GameDataPrefs::GetElementsParticlesState(element->GetUniqueName()) > 0;
  _exclamationMark->SetActive(shown);
}

Ref<BaseElement> ScrollMenuDragManager::GetNearestScrollMenuItem(Vec3 world) const {
  Ref<BaseElement> nearest;
  // Starting from the reach makes it a strict limit: with 1.6, an element exactly 1.6 away is not
  // found. Depth is ignored, and on a tie the earlier element stays.
  float best = _elementSelectRadius;
  for (const Ref<BaseElement>& element : scrollElements) {
    Vec3 at = element->Object().Position();
    float distance = glm::length(Vec2(at - world));
    if (distance < best) best = distance, nearest = element;
  }
  return nearest;
}

void ScrollMenuDragManager::OnTap(Gesture& gesture) {
  if (!IsOwn(gesture) || !canDrag ||
      SpellnookScenesManager::Instance->CurrentSceneName() != SceneName::Menu)
    return;
  Ref<BaseElement> element = GetNearestScrollMenuItem(gesture.WorldPoint());
  if (!element || element->ItemCount() < 1) return;
  ElementClick();
  // The locks are set before the signal goes out, so that a listener which calls EnableSelection
  // at once is not overruled afterwards.
  canDrag = canShowPanel = false;
  elementsExtraMoveTimeMultiplier = 0;
  // Lowers the shown and the saved count together; GiveBackOne is the way to undo it.
  element->AddToItemCount(-1);
  Signals::Get<SelectElementOnTapSignal>().Dispatch(element);
}

void ScrollMenuDragManager::OnDragStart(Gesture& gesture) {
  if (!IsOwn(gesture) || !canDrag) return;
  _isDragging = true;
  // The finger catches the row where it is.
  StopFling();
  elementsExtraMoveTimeMultiplier = 1;
  currentGesture = gesture;
  _fingerIndex = gesture.fingerIndex;
  SceneObject& row = _row ? *_row : Object();
  Vec3 touch = row.InverseTransformPoint(gesture.WorldPoint());
  _deltaPositionsList.clear();
  // An empty entry still gets a place, so that the indices match scrollElements in OnDrag. A touch
  // at 2 on an icon at 3.35 stores -1.35, and a finger at 2.5 then puts the icon at 3.85.
  for (const Ref<BaseElement>& element : scrollElements)
    _deltaPositionsList.push_back(element ? touch - element->Object().LocalPosition() : Vec3{});
  // The stretch's first way is counted from the screen point where the finger came down, taken as
  // it is into the panel's space; the time of the last drag's stretch runs on.
  _dragStartXPos = LocalX({gesture.startPosition.x, gesture.startPosition.y, 0});
  Signals::Get<EnableScrollMenuDragSignal>().Dispatch(true);
}

float ScrollMenuDragManager::FlingDistance(float dragDeltaTime, float screenX,
                                           float dragStartXPos) {
  float way = std::abs(std::abs(screenX) - std::abs(dragStartXPos));
  // This comes to way / (200 * time): 300 in 0.1 seconds gives 15, while 300 in 0.02 gives 75,
  // which is above the limit and becomes 1. Time without way gives 0, way without time gives
  // infinity and so 1, and neither gives NaN.
  float distance = 50 / (dragDeltaTime / way * 10000);
  // A finger let go without way or time leaves the row where it is.
  if (std::isnan(distance)) return 0;
  return distance > MaxFlingDistance ? 1.f : distance;
}

void ScrollMenuDragManager::OnDragEnd(Gesture& gesture) {
  if (!IsOwn(gesture)) return;
  if (!canDrag) {
    // The panel stopped answering meanwhile (it closed, or an element was taken): no glide, but
    // the hall that the drag stilled is given back.
    if (std::exchange(_isDragging, false))
      Signals::Get<EnableScrollMenuDragSignal>().Dispatch(false);
    return;
  }
  _isDragging = false;
  float distance = FlingDistance(_dragDeltaTime, gesture.position.x, _dragStartXPos);
  _direction = GetDirection(gesture);
  // Normally 0.2 seconds; a multiplier of 0 leaves the glide no time.
  _extraMoveTime = elementsExtraMoveTimeMultiplier * ExtraMoveSeconds;
  for (const Ref<BaseElement>& element : scrollElements)
    if (element) element->DoExtraMove(_direction * distance, _extraMoveTime);
  currentGesture = gesture;
  Signals::Get<EnableScrollMenuDragSignal>().Dispatch(false);
}

void ScrollMenuDragManager::OnDrag(Gesture& gesture) {
  if (!IsOwn(gesture) || !canDrag || gesture.fingerIndex != _fingerIndex || scrollElements.empty())
    return;
  // A pull is tested first, because it must not scroll the row as well.
  if (PickByPull(gesture)) return;
  Vec3 world = gesture.WorldPoint();
  SceneObject& row = _row ? *_row : Object();
  float under = row.InverseTransformPoint(world).x;
  for (size_t i = 0; i < scrollElements.size() && i < _deltaPositionsList.size(); ++i) {
    if (!scrollElements[i]) continue;
    SceneObject& element = scrollElements[i]->Object();
    // Each icon is placed from the finger's point and its own stored offset, so errors do not add
    // up from frame to frame and a wrapped icon returns to its proper side.
    element.SetLocalPosition({under - _deltaPositionsList[i].x, element.LocalPosition().y, 0});
    CheckBorders(*scrollElements[i]);
  }
  // The drag is measured in stretches: one that has taken long for its way starts afresh here.
  float x = LocalX(world);
  _dragDeltaTime += Time::Delta();
  _extraDistanceToMove = _dragDeltaTime / std::abs(std::abs(x) - std::abs(_dragStartXPos)) * 10000;
  // Above 10 means less than 1000 units of way per second of the stretch. A finger at rest has no
  // way, which gives infinity and also starts afresh.
  if (_extraDistanceToMove > 10) {
    _dragStartXPos = x;
    // Kept just above zero, as it is a divisor in FlingDistance. Letting go right after a restart
    // with a way of 300 gives 1.5 million, so the row is only nudged by 1.
    _dragDeltaTime = 0.000001f;
  }
}

bool ScrollMenuDragManager::PickByPull(const Gesture& gesture) {
  Vec2 moved = gesture.position - gesture.startPosition;
  // Any move to the left still counts as a pull; one as far to the right is a scroll.
  if (moved.y <= _distanceLimitToSelectElement || moved.x >= _distanceLimitToSelectElement ||
      gesture.seconds >= _pullSeconds ||
      SpellnookScenesManager::Instance->CurrentSceneName() != SceneName::Menu)
    return false;
  // A pull scrolls nothing, whether or not it finds an element held under the finger.
  Ref<BaseElement> element = GetNearestScrollMenuItem(gesture.WorldPoint());
  if (!element || element->ItemCount() < 1) return true;
  ElementDragStart();
  // With canDrag off, later moves of the same finger cannot take a second element. _isDragging
  // stays set, so that OnDragEnd still gives the hall back.
  canDrag = canShowPanel = false;
  elementsExtraMoveTimeMultiplier = 0;
  element->AddToItemCount(-1);
  Signals::Get<SelectedElementSignal>().Dispatch(element);
  return true;
}

}  // namespace Spellnook
