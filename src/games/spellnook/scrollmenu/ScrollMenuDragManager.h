// The panel of earned elements at the foot of the hall: a row of icons with their digits that a
// finger scrolls, round and round. The cupboard opens and collapses it; a tap on an element that
// the child holds gives it to the hero. Outside the hall it is out of sight.
#pragma once

#include "engine/Engine.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/physics/touch/Gestures.h"
#include "engine/tween/Tween.h"
#include "games/spellnook/scrollmenu/Elements.h"

namespace Spellnook {
class ScrollCentering;
class SpellnookMainCamera;
}  // namespace Spellnook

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

class ScrollMenuDragManager : public Component {
 public:
  static inline Ref<ScrollMenuDragManager> instance;

  const std::vector<std::shared_ptr<Sprite>>& Numbers() const { return numbers; }
  const std::vector<Ref<BaseElement>>& Elements() const { return scrollElements; }
  bool IsOpen() const { return !isAtDownPosition; }
  // Opens a collapsed panel, or collapses an open one.
  void MoveScrollPanel();
  // Slides the panel up into sight (false) or away below the screen (true), as the sub-games do
  // when they award an element.
  void HideScrollMenuPanel(bool hide, float seconds);
  // The shown count of an element grows by what was earned.
  void AddToElementCount(std::string uniqueName, int amount, bool effects);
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
  // The open height for the camera's projection.
  void DefineStartPosition();
  // Collapsed at once, showing only its handle, as the hall has it after every way in.
  void ShowScrollMenuPanelAtDown();
  // Every element shows its saved count.
  void UpdateElementsCount();
  // An element that has left one end of the row comes in at the other, the spacing kept.
  void CheckBorders(BaseElement& element);
  // The row's glide after a flick ends where it is.
  void StopFling() {
    for (const Ref<BaseElement>& element : scrollElements)
      if (element) element->StopExtraMove();
  }
  // -1 for a gesture that has gone left of where it started, else 1.
  static float GetDirection(const Gesture& gesture) {
    return gesture.position.x - gesture.startPosition.x < 0 ? -1.f : 1.f;
  }
  // How far the row glides on after the finger lets go: the longer the last stretch of the drag
  // took for its way, the shorter the glide. The way is measured from the finger's screen x to
  // where the stretch began; a glide that would come out above `MaxFlingDistance` is a nudge of
  // one unit, so that a drag held long before letting go does not throw the row away.
  static float FlingDistance(float dragDeltaTime, float screenX, float dragStartXPos);
  static constexpr float MaxFlingDistance = 65, ExtraMoveSeconds = 0.2f;
  // The nearest element to a world point, within reach, or none.
  Ref<BaseElement> GetNearestScrollMenuItem(Vec3 world) const;

  bool canDrag = true;
  bool canShowPanel = true;
  // While an element is brought to the middle: every element is kept within the row's ends.
  bool canCheckBorders = false;
  // The row's ends: an element beyond one comes back past the other.
  Vec3 startPos, endPos;

  // A tap took an element (`ElementClick`), or a pull upwards did (`ElementDragStart`).
  Event<> ScrollMenuOpen, ScrollMenuClose, ElementClick, ElementDragStart;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroy() override;
  void Setup();
  void SetupBehaviourInScene();
  void MoveTo(float y, float seconds);
  void MarkAllSeen();
  void OnTap(Gesture& gesture);
  void OnDrag(Gesture& gesture);
  void OnDragStart(Gesture& gesture);
  void OnDragEnd(Gesture& gesture);
  // A touch taken away from a dragging finger ends its drag as a letting go would.
  void OnDragCancel(Gesture& gesture) {
    if (_isDragging) OnDragEnd(gesture);
  }
  // The finger's point in the panel's own space.
  float LocalX(Vec3 world) const { return Object().InverseTransformPoint(world).x; }
  void OnHeroAnimationEnd() { EnableSelection(); }
  // What was earned last is kept, and brought to the middle now and in the hall.
  void OnElementEarned(std::string uniqueName, int amount);
  bool PickByPull(const Gesture& gesture);
  bool IsOwn(const Gesture& gesture) const { return gesture.pickedObject == &Object(); }
  // The row takes touches only once the child has opened it: a panel shown or collapsed lets
  // them through to what lies under it.
  void TakeTouches(bool on);

  float _showHideDistanceY = 3.3f;
  float _hiddenDistanceY = 20;
  float _startPositionYOrthographic = -4.8f, _startPositionYPerspective = -4.2f;
  // The open height in use.
  float _startPositionY = -4.8f;
  std::string _lastAddedElementUniqueName = "none";
  // The last overshoot that a wrap took over.
  float _xOffset = 0;
  Ref<SpellnookMainCamera> _mainCamera;
  Ref<ScrollCentering> _scrollCentering;
  Ref<Collider> _collider;
  float _elementSelectRadius = 1.6f;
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
  int _fingerIndex = -1;
  // Per element, the finger's point less the element's position as the drag began.
  std::vector<Vec3> _deltaPositionsList;
  // Where the drag's last stretch began, along the row, and how long the stretch has taken.
  float _dragStartXPos = 0, _dragDeltaTime = 0;
  float _extraDistanceToMove = 0;
  float _direction = 1;
  float _extraMoveTime = ExtraMoveSeconds;
  // The glide's share of `ExtraMoveSeconds`: none after an element is taken, so that the row stops.
  float elementsExtraMoveTimeMultiplier = 1;
  Gesture currentGesture;
  Tween _sequence;

  ENGINE_COMPONENT(ScrollMenuDragManager, Component,
                   Fields(_showHideDistanceY, _startPositionYOrthographic,
                          _startPositionYPerspective, _elementSelectRadius,
                          _distanceLimitToSelectElement, _pullSeconds, _row, _handleArrow,
                          _exclamationMark, scrollElements, numbers, ScrollMenuOpen,
                          ScrollMenuClose, ElementClick),
                   Operations(MoveScrollPanel));
};

}  // namespace Spellnook
