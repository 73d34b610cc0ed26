#pragma once

#include "engine/Engine.h"
#include "engine/canvas/controls/ScrollView.h"
#include "ui/tween/TweenUI.h"

// A scroll view that can also centre a child, glide to a place, show its bars only while it moves,
// hold still when its content fits, and leave a drag across its axis to the view around it.
//
//   CustomScrollRect: {content: Content, vertical: false, centerOnChild: true}
class CustomScrollRect : public ScrollView {
 public:
  Vec2 GetAnchoredPosition() const { return Content()->AnchoredPosition(); }
  // Where the last drag began, in the content's own space.
  Vec2 LocalPressPosition() const { return _localPressPosition; }
  bool IsActive() const { return IsActiveAndEnabled() && Content(); }

  // These two glide the content to, or by, an anchored position. The view is disabled meanwhile.
  TweenUI::Handle ScrollTo(float x, float y, float time);
  TweenUI::Handle AddScroll(float x, float y);

  // For a view that centres its children. False when there is no such child, or it is near the
  // middle already. Going to an index takes no time.
  bool ScrollTo(int index) { return ScrollToChild(index, 0); }
  bool ScrollNext() { return ScrollToNeighbour(1); }
  bool ScrollPrevious() { return ScrollToNeighbour(-1); }
  void ScrollNextAction() { ScrollNext(); }
  void ScrollPreviousAction() { ScrollPrevious(); }

  bool ScrollBarsVisible() const { return _scrollbarsVisible; }
  virtual void SetScrollBarsVisible(bool visible);

  bool ScrollsAlong(int axis) const override;
  void OnInitializePotentialDrag(PointerEvent& event) override;
  void OnBeginDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;

  // Around each drag and each glide.
  Event<> onScrollStart, onScrollEnd;
  // With its sibling index, in every frame in which a child is the one to be centred.
  Event<int> onCenterOnChild;
  // With the target of every `ScrollTo`.
  Event<Vec2> onScrollTo;

 protected:
  void OnEnable() override;
  void Advance() override;
  Vec2 RestOffset() override { return CalculateChildOffset(); }
  void UpdateBounds() override;

 private:
  Ref<CustomScrollRect> ParentScroll() const;
  bool CentersChildren() const;
  // Where the content comes to rest: inside the view and, when it centres its children, with the
  // nearest one ahead in the middle, which is told.
  Vec2 CalculateChildOffset();
  // The move along x that brings a child of the content to the middle.
  float CenteringOf(int index) const;
  // Among the children from `first` to before `end` that lie ahead, if the content is moving.
  std::optional<int> NearestChild(int first, int end) const;
  Vec2 EdgeOffset() const;
  bool ScrollToNeighbour(int direction);
  bool ScrollToChild(int index, float seconds);
  TweenUI::Handle Glide(Vec2 target, float seconds, TweenUI::EaseType ease);
  void FadeBars(float alpha, float seconds);

  bool _hideScrollBars = false;
  bool _centerOnChild = false;
  bool _disableIfFits = false;

  glm::bvec2 _fits{false};
  bool _scrollbarsVisible = true;
  Vec2 _localPressPosition;
  TweenUI::Handle _scrollTween;
  // How many glides are under way, and whether it was enabled before the first of them.
  int _glides = 0;
  bool _wasEnabled = false;

  ENGINE_COMPONENT(CustomScrollRect, ScrollView,
                   Fields(_hideScrollBars, _centerOnChild, _disableIfFits, onScrollTo),
                   Operations(ScrollNextAction, ScrollPreviousAction));
};
