// The park's endless strip of pages, which follows a finger, coasts, and snaps to the nearest page.
#pragma once

#include "engine/Engine.h"
#include "engine/pointers/PointerEvent.h"
#include "engine/tween/Ease.h"

// Positions are normalised: page p sits at p times `Step()`. The strip has no ends, so a position
// may lie anywhere; the pages wrap round so that they always stand in one continuous row about the
// middle of the screen.
class CustomInfinityScrollSnap : public Component,
                                 public BeginDragHandler,
                                 public DragHandler,
                                 public EndDragHandler {
 public:
  static inline Ref<CustomInfinityScrollSnap> Instance;

  void InitScroll(int page);
  // Folds a page number into [0, page count).
  int GetRelativePage(std::optional<int> nextPage = {}) const;
  void ScrollMoveToClosest(bool right, bool isAlignToCurrentPage, Ease ease,
                           Callback<> callback = {});
  void ShowItems(int from, int to);
  void GoThroughItems(int from, int to, Callback<> onComplete = {});
  // A small push to the right, after which the strip settles back on its page.
  Task<> Tween(Callback<> callback = {});

  float Position() const { return _position; }
  void SetPosition(float position);
  float Step() const { return _step; }
  int CurrentPage() const { return _currentPage; }
  int TotalPages() const { return _totalPages; }
  // In pixels a second, positive while the pages move to the right.
  float Velocity() const { return _velocity; }
  bool IsHeld() const { return _held; }
  float ChildSize() const { return _childSize; }

  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;

  Event<int> OnPageFixed;
  Event<int> OnPageChange;
  bool CanMoveToClosest = false;

 private:
  void OnCreate() override { Instance = this; }
  void OnDestroy() override;
  void OnFrame() override;
  void OnScrollValueChange();
  void Layout();
  void StopMove();
  Task<> HideAfter(Ref<SceneObject> blocker, float realSeconds);
  Task<> MovePosition(float target, float seconds, Ease ease, Callback<> callback);

  static constexpr float SnapSeconds = 0.8f;
  static constexpr float SlowestCoast = 100;
  // Of a page, near enough to count as resting on it.
  static constexpr float OnPage = 0.001f;
  // Of the park's camera at 768 pixels high, near enough for coasting.
  static constexpr float PixelsPerUnit = 76.8f;

  Ref<SceneObject> _screensContainer;
  // The distance between pages, in world units.
  float _childSize = 12;
  float _deceleration = 0.05f;
  float _step = 1;
  float _position = 0, _lastNormalizedPosition = 0;
  int _currentPage = 0, _lastPage = 0, _totalPages = 0;
  float _velocity = 0;
  bool _held = false;
  float _positionLastFrame = 0;
  Vec3 _lastWorldPoint;
  Task<> _moveScroll;

  ENGINE_COMPONENT(CustomInfinityScrollSnap, Component,
                   Fields(_screensContainer, _childSize, _deceleration, OnPageFixed),
                   Operations(InitScroll));
};
