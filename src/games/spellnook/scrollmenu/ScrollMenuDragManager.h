// The panel of earned elements at the foot of the hall: a row of icons with their digits that a
// finger scrolls, round and round. The cupboard opens and collapses it; a tap on an element that
// the child holds gives it to the hero. Outside the hall it is out of sight.
#pragma once

#include "engine/Engine.h"
#include "engine/physics/touch/Gestures.h"
#include "engine/tween/Tween.h"
#include "games/spellnook/scrollmenu/Elements.h"

namespace Spellnook {

// The hero's reaction to an element is over: the panel and the cupboard answer again.
struct HeroAnimationEndSignal : ASignal<> {};
// A quick pull upwards took the element out of the panel; the finger carries it on.
struct SelectedElementSignal : ASignal<Ref<BaseElement>> {};
// While an element is in hand, the hero cannot be tapped or carried.
struct HeroToggleDragAreaSignal : ASignal<bool> {};
// The hint shows the child an element going to the hero; its count stays as it is.
struct SelectElementForTutorialSignal : ASignal<Ref<BaseElement>> {};
// A finger works the panel (true): its row is dragged or an element is out of it. Meanwhile the
// hall is not panned, neither by a drag of the room nor by its arrows.
struct EnableScrollMenuDragSignal : ASignal<bool> {};
// In a sub-game: the panel slides away (true) or in with its row in view (false), in so many
// seconds.
struct HideScrollPanelSignal : ASignal<bool, float> {};
// The element of that unique name comes to the middle of the row.
struct ElementToCenterSignal : ASignal<std::string> {};

class ScrollMenuDragManager : public Component {
 public:
  static inline Ref<ScrollMenuDragManager> instance;

  const std::vector<std::shared_ptr<Sprite>>& Numbers() const { return numbers; }
  const std::vector<Ref<BaseElement>>& Elements() const { return scrollElements; }
  bool IsOpen() const { return !isAtDownPosition; }
  // Opens a collapsed panel, or collapses an open one.
  void MoveScrollPanel();
  // Collapses the panel, even while an element is in hand.
  void MoveScrollPanelDown();
  // The element in hand is gone or back: the panel answers again.
  void EnableSelection();
  // In the hall only: 0 shows the mark on the handle exactly when some element is new, 1 shows it,
  // -1 hides it.
  void ShowExclamationMark(int state);
  Ref<SceneObject> Handle() const { return _handleArrow; }
  // For the hint: the element of that name goes to the hero, and the panel waits for its reaction.
  void SelectElementForTutorial(const std::string& uniqueName);
  // Brings the element to the middle of the row.
  void CenterAnElement(const std::string& uniqueName);
  // Slides the panel away, or in with its row in view; it takes no touch either way.
  void HideScrollMenuPanel(bool hide, float seconds);
  // The nearest element to a world point, within reach, or none.
  Ref<BaseElement> GetNearestScrollMenuItem(Vec3 world) const;

  bool canDrag = true;
  bool canShowPanel = true;

 private:
  void OnCreate() override { instance = this; }
  void OnFirstFrame() override;
  void OnDestroy() override;
  void LayOut();
  void SetupBehaviourInScene();
  void MoveTo(float y, float seconds);
  void MarkAllSeen();
  void ShiftRow(float dx);
  void OnTap(Gesture& gesture);
  void OnDrag(Gesture& gesture);
  void OnDragStart(Gesture& gesture);
  void OnDragEnd(Gesture& gesture) { EndRowDrag(gesture, true); }
  void OnDragCancel(Gesture& gesture) { EndRowDrag(gesture, false); }
  void EndRowDrag(const Gesture& gesture, bool letGo);
  // The row glides on after a flick, at the speed the finger let go of it, for a moment.
  void Fling(float distance);
  void OnHeroAnimationEnd() { EnableSelection(); }
  bool PickByPull(const Gesture& gesture);
  bool IsOwn(const Gesture& gesture) const { return gesture.pickedObject == &Object(); }

  float _showHideDistanceY = 3.3f;
  float _hiddenDistanceY = 20;
  float _startPositionY = -4;
  float _elementSelectRadius = 1.6f;
  float _xdifference = 3.35f;
  // Pixels upwards, and seconds since the finger came down, of a pull that takes an element.
  float _distanceLimitToSelectElement = 50;
  float _pullSeconds = 0.5f;
  Ref<SceneObject> _row;
  Ref<SceneObject> _handleArrow;
  Ref<SceneObject> _exclamationMark;
  std::vector<Ref<BaseElement>> scrollElements;
  std::vector<std::shared_ptr<Sprite>> numbers;

  bool isAtDownPosition = true;
  bool _isDragging = false;
  // The row's speed under the finger, units a second, and how far the glide has taken it.
  float _rowSpeed = 0;
  float _flung = 0;
  float _extraMoveTime = 0.2f;
  float _maxFlingDistance = 7;
  Tween _sequence;
  Tween _fling;

  ENGINE_COMPONENT(ScrollMenuDragManager, Component,
                   Fields(_showHideDistanceY, _startPositionY, _elementSelectRadius, _xdifference,
                          _distanceLimitToSelectElement, _pullSeconds, (_extraMoveTime, AtLeast(0)),
                          (_maxFlingDistance, AtLeast(0)), _row, _handleArrow, _exclamationMark,
                          scrollElements, numbers),
                   Operations(MoveScrollPanel));
};

}  // namespace Spellnook
