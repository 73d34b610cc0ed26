#pragma once

#include <memory>

#include "ui/scroll/BaseScrollConfiguration.h"
#include "ui/scroll/Content.h"
#include "ui/scroll/Modifiers.h"

namespace VelmoCore::Utils::Scroll {

struct IPauseScrollBehaviour {
  // A pause stops the move under way; its end completes the move from where it stopped.
  virtual void OnPauseScroll(bool isPause) = 0;
};

}  // namespace VelmoCore::Utils::Scroll

namespace VelmoCore::Scroll {

using Utils::Scroll::IPauseScrollBehaviour;

inline namespace Interfaces {

struct IScrollBehaviour : Owner {
  virtual void SetScrollConfiguration(Ref<BaseScrollConfiguration> configuration) = 0;
  // Chooses, without telling anyone, the item that the next layout centres.
  virtual void SetCurrentIdOfObject(int id) = 0;
  // Lays the list out and makes its modifiers.
  virtual void SetContentRoot(Ref<SceneObject> root, Ref<IContentHolder> holder) = 0;
  // Lays it out anew, after items came or went.
  virtual void UpdateContent() = 0;

  // These take world points.
  virtual void OnBeginScroll(Vec2 point) = 0;
  virtual void OnContinueScroll(Vec2 point) = 0;
  virtual void OnEndScroll(Vec2 point) = 0;

  Event<int> ChangedCurrentObjectId;
};

}  // namespace Interfaces

// How a list moves: dragged, coasting, sent to a target, snapping. It thinks in places, which are
// distances from the centre along one line; a row and a wheel each say what a place is.
class BaseScrollBehaviour : public IScrollBehaviour, public IPauseScrollBehaviour {
 public:
  void SetScrollConfiguration(Ref<BaseScrollConfiguration> configuration) final;
  void SetCurrentIdOfObject(int id) final { _currentIdOfObject = id; }
  void SetContentRoot(Ref<SceneObject> root, Ref<IContentHolder> holder) final;
  void UpdateContent() final;
  void OnBeginScroll(Vec2 point) override;
  void OnContinueScroll(Vec2 point) override;
  void OnEndScroll(Vec2 point) override;
  void OnPauseScroll(bool isPause) override;

  // The item that was nearest the centre when the last move ended.
  int CurrentIdOfObject() const { return _currentIdOfObject; }
  // Wraps the id into the list, and tells of a change.
  void ChangeCurrentIdOfObject(int id);

  // Called after every move, once the items are wrapped, scaled and hidden.
  void SubscribeToUpdateContent(auto* owner, auto call) {
    UpdateContentPositionHandler.Add(owner, call);
  }
  void UnSubscribeToUpdateContent(auto* owner, auto method) {
    UpdateContentPositionHandler.Remove(owner, method);
  }
  void OnUpdateContentPosition() { UpdateContentPositionHandler(); }

  // A drag cancels these, and `complete` is then never called. The target is not clamped.
  virtual void ScrollContentToTargetById(int id, float duration, Ease ease,
                                         Callback<> complete = {});
  virtual void ScrollContentToTarget(Vec3 target, float duration, Ease ease,
                                     Callback<> complete = {});
  // Moves by that much, as far as the ends allow.
  void AddScrollSpeed(float speed) { MoveContent(RootPlace() + speed); }
  // Finds the current item, tells the views, and snaps.
  void CompleteMove();

 protected:
  // --- What a kind of list must say ---

  virtual float PlaceOf(const SceneObject& object) const = 0;
  virtual float RootPlace() const { return PlaceOf(*_rootTransform); }
  // The part of a finger's movement that counts, with the sign of the list's.
  virtual float Travel(Vec2 fingerMovement) const = 0;
  // Puts the root there, or as near as the ends allow.
  virtual void MoveContent(float place) = 0;
  virtual void SetObjectStartPosition(SceneObject& item, int multiplier) = 0;
  virtual void CreateBorder() = 0;
  // The root's target that brings this item to the centre, and the tween that goes to a target.
  virtual Vec3 TargetOf(const SceneObject& item) const = 0;
  virtual Tween TweenRootTo(Vec3 target, float duration) const = 0;
  virtual void UpdateCurrentId() = 0;

  // --- Modifiers ---

  // Each makes its modifier if it is wanted and not there yet.
  virtual void ConfigureInfiniteScroll() {}
  virtual void ConfigureSnappingScroll() {}
  virtual void ConfigureResizingScroll() {}
  // Each makes or drops its modifier, as the configuration now asks.
  virtual bool HasInfiniteModifier();
  virtual bool HasSnapModifier();
  virtual bool HasResizeModifier() { return _scrollConfiguration->isScrollShouldResizing; }

  // For the `Configure` steps: these put a `Modifier` in its slot.
  template <class Modifier>
  void UseInfiniteModifier() {
    if (_scrollInfiniteModifier || !_scrollConfiguration->isScrollInfinite) return;
    _scrollInfiniteModifier = std::make_unique<Modifier>();
    SetScrollBehaviour(*_scrollInfiniteModifier);
  }
  template <class Modifier>
  void UseSnappingModifier() {
    if (_scrollSnappingModifier || !_scrollConfiguration->isScrollSnapping) return;
    _scrollSnappingModifier = std::make_unique<Modifier>();
    _scrollSnappingModifier->SetSnappingModifierParameters(
        _rootTransform, _scrollConfiguration->SnapAnimationDurationClampValue(),
        _scrollConfiguration->AnimationCurveEase());
    SetScrollBehaviour(*_scrollSnappingModifier);
  }
  template <class Modifier>
  void UseResizingModifier() {
    if (_scrollResizingModifier || !_scrollConfiguration->isScrollShouldResizing) return;
    _scrollResizingModifier = std::make_unique<Modifier>();
    _scrollResizingModifier->SetObjectSize(_scrollConfiguration->ObjectMinSizeValue(),
                                           _scrollConfiguration->ObjectMaxSizeValue());
    SetScrollBehaviour(*_scrollResizingModifier);
  }
  // Attaches a modifier, which then hears of every move for as long as it lives.
  virtual void SetScrollBehaviour(IScrollModifier& modifier);
  // Whether there was one.
  static bool DestroyModifier(auto& slot) { return std::exchange(slot, nullptr) != nullptr; }

  // --- Steps that a subclass may change ---

  virtual void OnInitScroll() {}
  virtual void ChildsInitialized() {}
  virtual void OnUpdateContent() {}
  virtual void SetInitialScale(int id, float value) {}
  // After a release. It must end in `CompleteMove`.
  virtual void OnInertialScroll();
  virtual void OnCompleteMove();
  virtual void TurnOffNeedlessObjects();

  // The last drag's average travel in a frame; zero for one that took no time.
  float ReleaseStep() const;
  // Becomes the move under way: a step every frame, which changes from one size to another.
  Tween Coast(float fromStep, float toStep, float seconds);
  float DistanceOf(int id) const { return std::abs(PlaceOf(*_childObjects[id])); }
  int Count() const { return static_cast<int>(_childObjects.size()); }

  Ref<BaseScrollConfiguration> _scrollConfiguration;
  Ref<SceneObject> _rootTransform;
  Items _childObjects;
  // The places of the outermost items while the root is at 0.
  float _minBorder = 0, _maxBorder = 0;
  std::unique_ptr<IScrollModifier> _scrollInfiniteModifier;
  std::unique_ptr<ScrollSnappingModifier> _scrollSnappingModifier;
  std::unique_ptr<ScrollResizingModifier> _scrollResizingModifier;

 private:
  void LayOut();
  void StopMoving();
  void TellViews(void (IContentView::*notice)()) const;

  Event<> UpdateContentPositionHandler;
  Ref<IContentHolder> _contentHolder;
  std::vector<Ref<IContentView>> _contentViews;
  int _currentIdOfObject = 0;
  Tween _moveTween;
  Vec2 _startPressPosition, _pressPosition;
  float _beginDragPlace = 0;
  double _startDragTime = 0, _endDragTime = 0;
};

}  // namespace VelmoCore::Scroll
