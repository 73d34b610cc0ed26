/*
 * Lets a figure wear things from a side bar, by a tap or a drag, and slides and scrolls that bar.
 * AttachmentsController records each thing's home, moves the cells into the viewport and takes
 * them back on reset. A tap goes through BeginChoose straight to PasteObject, while a drag waits
 * after BeginChoose for OnPasted or OnMissed. PasteObject puts the thing into its
 * ContainerAttachments, which sends the one worn before back through ReturnToSelecter. IsPasted
 * and IsReturned are both false while a thing is held or flying home, and OnPause relies on that.
 */
#include "games/jumblo/puzzles/Attachments.h"

#include "engine/render/view/Camera.h"
#include "games/jumblo/puzzles/ShowScene.h"

namespace Jumblo {
namespace {

constexpr float CellSeconds = 0.3f;

}  // namespace

Ref<DragAttachments> ContainerAttachments::Worn() const {
  return _queueAttachments.empty() ? Ref<DragAttachments>() : _queueAttachments.front();
}

void ContainerAttachments::SetObject(Ref<DragAttachments> attachment) {
  while (!_queueAttachments.empty()) {
    Ref<DragAttachments> worn = _queueAttachments.front();
    _queueAttachments.pop_front();
    // The same thing put on again is not sent away, and empty references are skipped; after the
    // push just the new thing is left.
    if (worn && worn != attachment) worn->ReturnToSelecter(false);
  }
  _queueAttachments.push_back(attachment);
}

void ContainerAttachments::ReturnAttachment() {
  if (Ref<DragAttachments> worn = Worn()) worn->ReturnToSelecter(false);
  ClearQueue();
}

void ChangeShowObjects::ChangeObjects() {
  for (const Ref<SceneObject>& item : showableObject) item->SetActive(true);
  for (const Ref<SceneObject>& item : hidableObjects) item->SetActive(false);
}

// Hides what ChangeObjects showed. What it hid comes back through ShowDefaultItems, if listed
// there.
void ChangeShowObjects::ResetObjects() {
  for (const Ref<SceneObject>& item : showableObject) item->SetActive(false);
}

void DragAttachments::TakeProperties() {
  // Runs once, since a later call could take a pose or parent from the middle of play as the home.
  if (std::exchange(_isTakenProperties, true)) return;
  _spriteRenderers = Object().GetComponentsInChildren<Renderer>(Search::All);
  _scaleInSelector = Flat(10 * scaleInChoose);
  _initialChoosingPosition = Object().LocalPosition();
  _initialRotation = Object().LocalAngles();
  // This is the cell and not the viewport, so the home stays right when the controller moves the
  // cell between parents.
  _currentParent = Object().Parent();
  _initialSortOrder = Sorting().Order();
}

void DragAttachments::ActivateObject() {
  // The return clears IsPasted first, so PlayAnimation does not switch on the special animation
  // here.
  ReturnToSelecter(false);
  PlayAnimation(false);
  Sorting().SetOrder(BarOrder);
}

void DragAttachments::OnPointerClick(PointerEvent& event) {
  if (event.dragging || IsPasted || !CanBePickedUp()) return;
  BeginChoose(true);
}

void DragAttachments::OnPickedUp() {
  IsReturned = false;
  BeginChoose(false);
}

void DragAttachments::BeginChoose(bool isClick) {
  StopMotions();
  Handle().SetEnabled(false);
  // The thing leaves its cell, or it would vanish when ResizeCell turns the cell off 0.3 seconds
  // later.
  Object().SetParent({}, Keep::World);
  Sorting().SetOrder(TakenOrder);
  ChangeVisibilityOnMask(MaskInteraction::None);
  ResizeCell(false);
  // A drag stops here and waits for the drop; a tap goes on to the figure by itself.
  if (!isClick) return;
  Motion(Tweens::Scale(Object(), Object().WorldScale() * magnificationFactor, TimeTween));
  PasteObject();
}

void DragAttachments::PasteObject() {
  if (isChangeObject) GetComponent<ChangeShowObjects>()->ChangeObjects();
  IsPasted = true;
  IsReturned = false;
  containerAttachments->SetObject(this);
  Handle().SetEnabled(false);
  Sorting().SetOrder(_initialSortOrder);
  Object().SetParent(containerAttachments->Object(), Keep::World);
  Motion(Tweens::LocalMove(Object(), positionOnPaste, TimeTween));
  Motion(Tweens::LocalRotate(Object(), {}, TimeTween));
  Motion(Tweens::Scale(Object(), Vec3(1), TimeTween));
  if (PuzzleSoundController::instance) PuzzleSoundController::instance->PlayUpgradeSound();
}

void DragAttachments::ReturnToSelecter(bool isReturnTween) {
  StopMotions();
  IsPasted = false;
  Object().SetParent(_currentParent, Keep::World);
  // A closed cell is inactive and would hide the child that returns to it, so it opens before the
  // thing moves.
  ResizeCell(true);
  if (!isReturnTween) {
    Sorting().SetOrder(BarOrder);
    Object().SetLocalPosition(_initialChoosingPosition);
    Object().SetLocalAngles(_initialRotation);
    Object().SetLocalScale(_scaleInSelector);
    Object().SetActive(true);
    ChangeVisibilityOnMask(MaskInteraction::Inside);
    IsReturned = true;
    return;
  }
  Motion(Tweens::Scale(Object(), _scaleInSelector, TimeTween));
  Motion(Tweens::LocalMove(Object(), _initialChoosingPosition, TimeTween).Ease(Ease::InBack))
      .OnComplete(this, [this] {
        // The mask stays off during the flight, so the thing is not cut away outside the bar.
        // IsReturned turns true only on landing, which lets a resume restart an interrupted
        // flight.
        ChangeVisibilityOnMask(MaskInteraction::Inside);
        Sorting().SetOrder(BarOrder);
        IsReturned = true;
      });
}

void DragAttachments::ResizeCell(bool open) {
  // A thing that returns within 0.3 seconds cancels the pending close of its cell, and one taken
  // out cancels the pending enabling of its handle.
  _cellTween.Kill();
  _backgroundTween.Kill();
  if (open) {
    _currentParent->SetActive(true);
    Handle().SetEnabled(false);
    _backgroundTween = Tweens::ScaleY(background, 1, CellSeconds);
    _cellTween = Tweens::DelayedCall(CellSeconds, this, [this] {
      if (!IsPasted) Handle().SetEnabled(true);
    });
  } else {
    _backgroundTween = Tweens::ScaleY(background, 0, CellSeconds);
    _cellTween = Tweens::DelayedCall(CellSeconds, this, [this] {
      if (Object().Parent() != _currentParent) _currentParent->SetActive(false);
    });
  }
}

void DragAttachments::ResetAttachment() {
  StopMotions();
  IsPasted = false;
  IsReturned = true;
  ChangeVisibilityOnMask(MaskInteraction::None);
  Object().SetParent(_currentParent, Keep::World);
  Object().SetLocalPosition(_initialChoosingPosition);
  Object().SetLocalScale(_scaleInSelector);
  Object().SetLocalAngles(_initialRotation);
  Object().SetActive(false);
  _currentParent->SetActive(false);
  Sorting().SetOrder(_initialSortOrder);
  Handle().SetEnabled(false);
  // The queue is emptied without a return, as this method has already put the thing home; a
  // leftover entry would be sent back again by the next SetObject.
  containerAttachments->ClearQueue();
  if (isChangeObject) GetComponent<ChangeShowObjects>()->ResetObjects();
}

void DragAttachments::PlayAnimation(bool switcher) {
  if (animators.empty()) return;
  // This needs at least one entry in animators, because an empty list has already returned.
  if (useSpecialAnimation && IsPasted)
    GetComponent<EnableSpecialAnimation>()->SetBoolAnimation(true);
  for (const Ref<Animator>& animator : animators) {
    animator->SetKeepsStateWhenInactive(true);
    animator->SetEnabled(true);
    switcher ? animator->SetTrigger("Play") : animator->Rebind();
  }
}

void DragAttachments::ChangeVisibilityOnMask(MaskInteraction mode) {
  for (const Ref<Renderer>& renderer : _spriteRenderers) renderer->SetMaskInteraction(mode);
}

void AttachmentsController::OnCreate() {
  _attachments = Object().GetComponentsInChildren<DragAttachments>(Search::All);
  if (!viewport && ShowScene::Instance) viewport = ShowScene::Instance->viewport;
  for (const Ref<DragAttachments>& attachment : _attachments) attachment->TakeProperties();
  if (isShowDefaultObjects) _showDefaultItems = GetComponent<ShowDefaultItems>();
}

void AttachmentsController::ActivateObjectToViewport() {
  for (const Ref<DragAttachments>& attachment : _attachments) {
    attachment->Cell()->SetParent(viewport, Keep::Local);
    attachment->ActivateObject();
  }
}

void AttachmentsController::PlayAnimations() {
  for (const Ref<DragAttachments>& attachment : _attachments) attachment->PlayAnimation(true);
}

void AttachmentsController::OnPause(bool paused) {
  if (paused) return;
  for (const Ref<DragAttachments>& attachment : _attachments) {
    // On resume, a thing caught in a drag or a flight is sent home; worn and resting ones stay
    // where they are.
    if (!attachment->IsPasted && !attachment->IsReturned) attachment->ReturnToSelecter(true);
  }
}

void AttachmentsController::ResetAttachments() {
  for (const Ref<DragAttachments>& attachment : _attachments) {
    attachment->ResetAttachment();
    attachment->Cell()->SetParent(Object(), Keep::Local);
  }
  if (isShowDefaultObjects) _showDefaultItems->ResetObjects();
}

void AttachmentViewport::SwitchAttachmentMenu(bool on) {
  // This also stops a slide out, whose completion would turn the reopened bar off.
  _slideTween.Kill();
  if (on) {
    Object().SetActive(true);
    // An aspect of exactly 2 still uses _shownX.
    float x = Camera::Main()->Aspect() > WideAspect ? _wideShownX : _shownX;
    _slideTween = Tweens::LocalMoveX(Object(), x, 0.3f);
  } else if (Object().IsActive()) {
    _slideTween = Tweens::LocalMoveX(Object(), _hiddenX, 0.1f).OnComplete(this, [this] {
      Object().SetActive(false);
    });
  } else {
    // The bar is already off, so it is just put where the next slide in starts.
    Object().SetLocalPosition({_hiddenX, Object().LocalPosition().y, 0});
  }
}

float AttachmentViewport::ScrollPosition() const {
  // Runs from 0 to 1: a y of 2 in a range of 5 gives 0.4. Without a range the answer is 0, which
  // avoids dividing by zero.
  return _scrollRange > 0 ? _content->LocalPosition().y / _scrollRange : 0;
}

void AttachmentViewport::ScrollTo(float position) {
  Vec3 at = _content->LocalPosition();
  _content->SetLocalPosition({at.x, Clamp01(position) * _scrollRange, at.z});
}

void AttachmentViewport::TweenScroll(float step) {
  // The lock lasts 0.3 seconds and the move 0.2, so a move is over before the next press counts.
  if (isTweened) return;
  isTweened = true;
  Tweens::DelayedCall(ArrowPause, this, [this] { isTweened = false; });
  _buttonTween.Kill();
  // From 0.9 a step of 0.2 is clamped to 1, so with a range of 5 the content stops at 5.
  float target = Clamp01(ScrollPosition() + step) * _scrollRange;
  _buttonTween = Tweens::LocalMoveY(_content, target, ArrowSeconds);
}

void AttachmentViewport::OnBeginDrag(PointerEvent&) {
  // The arrow's move would pull against the finger.
  _buttonTween.Kill();
  isTweened = false;
}

void AttachmentViewport::OnDrag(PointerEvent& event) {
  if (_scrollRange <= 0) return;
  Vec3 world = Camera::Main()->ScreenToPlane(event.position);
  // Both points are taken into the world, so the content moves as far as the finger: 1 unit in a
  // range of 5 adds 0.2.
  Vec3 before = Camera::Main()->ScreenToPlane(event.position - event.delta);
  ScrollTo(ScrollPosition() + (world.y - before.y) / _scrollRange);
}

}  // namespace Jumblo
