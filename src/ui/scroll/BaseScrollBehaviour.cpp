/*
 * Moves a list's root and keeps its items, modifiers and current item in agreement.
 * `SetScrollConfiguration` has to come first, then `SetContentRoot`, which lays the items out and
 * makes the modifiers. Drags and tweens both shift the root through `MoveContent` and then raise
 * the update event, to which the modifiers and the hiding of far items are subscribed. A finished
 * coast or targeted move goes through `CompleteMove`, which picks the current item and may start a
 * snap.
 */
#include "ui/scroll/BaseScrollBehaviour.h"

namespace VelmoCore::Scroll {

void BaseScrollBehaviour::SetScrollConfiguration(Ref<BaseScrollConfiguration> configuration) {
  _scrollConfiguration = configuration;
}

void BaseScrollBehaviour::SetContentRoot(Ref<SceneObject> root, Ref<IContentHolder> holder) {
  _rootTransform = root;
  _contentHolder = holder;
  // The layout fills `_childObjects`, which each modifier made below is given on creation.
  LayOut();
  ConfigureInfiniteScroll();
  ConfigureSnappingScroll();
  ConfigureResizingScroll();
  TurnOffNeedlessObjects();
  // Removed before it is added, so that setting the root again does not leave two subscriptions.
  UnSubscribeToUpdateContent(this, &BaseScrollBehaviour::TurnOffNeedlessObjects);
  SubscribeToUpdateContent(this, &BaseScrollBehaviour::TurnOffNeedlessObjects);
  OnInitScroll();
}

void BaseScrollBehaviour::UpdateContent() {
  // Until the root is set there is no holder here, and the first layout will pick up whatever was
  // added before.
  if (!_contentHolder) return;
  OnUpdateContent();
  LayOut();
  TurnOffNeedlessObjects();
}

void BaseScrollBehaviour::LayOut() {
  const BaseScrollConfiguration& settings = *_scrollConfiguration;
  _contentViews = _contentHolder->GetContentViews();
  _childObjects.clear();
  // Both vectors share their indices: an item's id is its position in either.
  for (const auto& view : _contentViews) _childObjects.push_back(view->GetTransform());

  if (int count = Count()) {
    _currentIdOfObject = Wrap(_currentIdOfObject, count);
    // In a short list the current item is the last, rather than none being at the centre.
    int before = Clamp(settings.CountObjectsCreatedBeforeCurrent(), 0, count - 1);
    // With 5 items, 3 before the current and current id 0, the multipliers run from -3 to 1 and
    // place ids 2, 3, 4, 0, 1. With 2 items, `before` is cut to 1, which places ids 1 and 0.
    for (int multiplier = -before; multiplier < count - before; ++multiplier) {
      int id = Wrap(_currentIdOfObject + multiplier, count);
      _contentViews[id]->SetIdOfObject(id);
      _contentViews[id]->SubscribeToTap({this, &BaseScrollBehaviour::ScrollContentToTargetById});
      SetObjectStartPosition(*_childObjects[id], multiplier);
      if (!settings.isScrollShouldResizing) continue;
      SetInitialScale(id,
                      multiplier ? settings.ObjectMinSizeValue() : settings.ObjectMaxSizeValue());
    }
    _contentViews[_currentIdOfObject]->OnCenterPosition();
    CreateBorder();
  }
  ChildsInitialized();

  IScrollModifier* modifiers[] = {_scrollInfiniteModifier.get(), _scrollSnappingModifier.get(),
                                  _scrollResizingModifier.get()};
  // Modifiers outlive a layout, so they are given the new list and spacing each time.
  for (IScrollModifier* modifier : modifiers) {
    if (!modifier) continue;
    modifier->SetDistanceBetweenObjects(settings.DistanceObjectsValue());
    modifier->SetScrollingObjects(_childObjects);
  }
}

void BaseScrollBehaviour::ChangeCurrentIdOfObject(int id) {
  if (Count() == 0) return;
  id = Wrap(id, Count());
  // `exchange` returns the old id, so the event is raised only on a real change. In a list of 5,
  // id -1 becomes 4 before the comparison.
  if (std::exchange(_currentIdOfObject, id) != id) ChangedCurrentObjectId(id);
}

void BaseScrollBehaviour::OnBeginScroll(Vec2 point) {
  if (!_rootTransform) return;
  // These are called for their effect, not their answer: a flag changed since the last drag makes
  // or drops its modifier here.
  HasInfiniteModifier();
  HasResizeModifier();
  HasSnapModifier();
  StopMoving();
  _startPressPosition = _pressPosition = point;
  _beginDragPlace = RootPlace();
  _startDragTime = Time::Now();
  TellViews(&IContentView::OnStartScroll);
}

void BaseScrollBehaviour::OnContinueScroll(Vec2 point) {
  if (!_rootTransform) return;
  _pressPosition = point;
  float travel = Travel(point - _startPressPosition);
  // Reckoned from where the drag began, not from the last point, so steps do not accumulate. From
  // place 2, a travel of 1.5 with a drag value of 2 leads to 5.
  MoveContent(_beginDragPlace + travel * _scrollConfiguration->ClampDragValue());
  OnUpdateContentPosition();
}

void BaseScrollBehaviour::OnEndScroll(Vec2) {
  if (!_rootTransform) return;
  _endDragTime = Time::Now();
  OnUpdateContentPosition();
  OnInertialScroll();
}

void BaseScrollBehaviour::OnPauseScroll(bool isPause) {
  _moveTween.Kill();
  if (!_rootTransform) return;
  _beginDragPlace = RootPlace();
  if (!isPause) CompleteMove();
}

float BaseScrollBehaviour::ReleaseStep() const {
  auto seconds = static_cast<float>(_endDragTime - _startDragTime);
  if (seconds <= 0) return 0;
  // A travel of 3 in 0.5 seconds is 6 a second; with a frame of 0.02 seconds the step is 0.12.
  return Travel(_pressPosition - _startPressPosition) / seconds * Time::RealDelta();
}

void BaseScrollBehaviour::OnInertialScroll() {
  const BaseScrollConfiguration& settings = *_scrollConfiguration;
  float limit = settings.InertiaRestriction();
  float step = Clamp(ReleaseStep() * settings.ClampSpeedValue(), -limit, limit);
  // With the default settings a step of 0.12 fades to 0 over 0.24 seconds, and any faster release
  // is held to 0.5 and coasts for 1 second. The sign gives the direction, so the duration takes
  // the absolute value.
  Coast(step, 0, std::abs(step) * settings.ClampInertiaDelayValue())
      .Ease(settings.AnimationCurveEase())
      .OnComplete(this, &BaseScrollBehaviour::CompleteMove);
}

Tween BaseScrollBehaviour::Coast(float fromStep, float toStep, float seconds) {
  // Only one tween may drive the root, so the previous move ends before the new one is stored.
  _moveTween.Kill();
  return _moveTween = Tweens::Value<float>(this, fromStep, toStep, seconds, [this](float step) {
           AddScrollSpeed(step);
           OnUpdateContentPosition();
         });
}

void BaseScrollBehaviour::CompleteMove() {
  if (Count() == 0) return;
  // Done before the views are told, so that listeners already see the new current id.
  UpdateCurrentId();
  TellViews(&IContentView::OnEndScroll);
  // A listener may have removed items.
  if (Count() == 0) return;
  _contentViews.at(_currentIdOfObject)->OnCenterPosition();
  OnCompleteMove();
}

void BaseScrollBehaviour::OnCompleteMove() {
  // `HasSnapModifier` can itself make or drop the modifier, so the pointer is tested after it.
  if (!HasSnapModifier() || !_scrollSnappingModifier || Count() == 0) return;
  _scrollSnappingModifier->SnappingContent(_currentIdOfObject,
                                           {this, &BaseScrollBehaviour::OnUpdateContentPosition});
}

void BaseScrollBehaviour::ScrollContentToTargetById(int id, float duration, Ease ease,
                                                    Callback<> complete) {
  ScrollContentToTarget(TargetOf(*_childObjects.at(id)), duration, ease, std::move(complete));
}

void BaseScrollBehaviour::ScrollContentToTarget(Vec3 target, float duration, Ease ease,
                                                Callback<> complete) {
  StopMoving();
  _moveTween = TweenRootTo(target, duration)
                   .Ease(ease)
                   .OnStart(this, [this] { TellViews(&IContentView::OnStartScroll); })
                   .OnUpdate(this, &BaseScrollBehaviour::OnUpdateContentPosition)
                   .OnComplete(this, [this, complete] {
                     // The move is completed first, so `complete` runs with the current item
                     // already updated.
                     CompleteMove();
                     complete();
                   });
}

void BaseScrollBehaviour::StopMoving() {
  _moveTween.Kill();
  // Killing `_moveTween` does not reach the snapping modifier, which is told separately.
  if (_scrollSnappingModifier) _scrollSnappingModifier->OnStartScroll();
}

void BaseScrollBehaviour::TurnOffNeedlessObjects() {
  for (int id = 0; id < Count(); ++id) {
    // The comparison is strict: with a border of 10 and items 5 apart, those at -5, 0 and 5 stay
    // on and one at 10 goes off.
    _childObjects[id]->SetActive(DistanceOf(id) < _scrollConfiguration->HideObjectBorderPosition());
  }
}

void BaseScrollBehaviour::TellViews(void (IContentView::*notice)()) const {
  // Loops over a copy, because a view's listener may add or remove items, and the layout that
  // follows replaces `_contentViews`.
  for (const auto& view : std::vector(_contentViews)) {
    if (view) (*view.*notice)();
  }
}

bool BaseScrollBehaviour::HasInfiniteModifier() {
  if (_scrollConfiguration->isScrollInfinite) {
    ConfigureInfiniteScroll();
    return true;
  }
  // A list that stops being infinite needs its ends worked out again from where the items now are;
  // without a modifier to drop, the borders stay as they were.
  if (DestroyModifier(_scrollInfiniteModifier) && Count() > 0) CreateBorder();
  return false;
}

bool BaseScrollBehaviour::HasSnapModifier() {
  if (_scrollConfiguration->isScrollSnapping) {
    ConfigureSnappingScroll();
    return true;
  }
  DestroyModifier(_scrollSnappingModifier);
  return false;
}

void BaseScrollBehaviour::SetScrollBehaviour(IScrollModifier& modifier) {
  modifier.SetScrollType(_scrollConfiguration->ScrollType());
  modifier.SetDistanceBetweenObjects(_scrollConfiguration->DistanceObjectsValue());
  modifier.SetScrollingObjects(_childObjects);
  SubscribeToUpdateContent(&modifier, &IScrollModifier::UpdateContentPosition);
}

}  // namespace VelmoCore::Scroll
