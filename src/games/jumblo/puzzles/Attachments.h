#pragma once

#include <deque>

#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "games/jumblo/drag/DraggablePiece.h"

namespace Jumblo {

class DragAttachments;

// A slot of the figure, such as its head, which wears one thing at a time.
class ContainerAttachments : public Component {
 public:
  // Sends what was there back to the bar at once.
  void SetObject(Ref<DragAttachments> attachment);
  void ReturnAttachment();
  void ClearQueue() { _queueAttachments.clear(); }
  Ref<DragAttachments> Worn() const;

 private:
  std::deque<Ref<DragAttachments>> _queueAttachments;

  ENGINE_COMPONENT(ContainerAttachments, Component, Operations(ReturnAttachment, ClearQueue));
};

// What else changes on the figure while a thing is worn.
class ChangeShowObjects : public Component {
 public:
  void ChangeObjects();
  void ResetObjects();

 private:
  std::vector<Ref<SceneObject>> showableObject, hidableObjects;

  ENGINE_COMPONENT(ChangeShowObjects, Component, Fields(showableObject, hidableObjects),
                   Operations(ChangeObjects, ResetObjects));
};

// The figure's own look, which comes back at a restart.
class ShowDefaultItems : public Component {
 public:
  void ResetObjects() {
    for (const Ref<SceneObject>& item : showableObjects) item->SetActive(true);
  }

 private:
  std::vector<Ref<SceneObject>> showableObjects;

  ENGINE_COMPONENT(ShowDefaultItems, Component, Fields(showableObjects), Operations(ResetObjects));
};

// Lets a worn thing change how the figure dances.
class EnableSpecialAnimation : public Component {
 public:
  void SetBoolAnimation(bool value) { targetAnimator->SetBool(nameBool, value); }

 private:
  std::string nameBool;
  Ref<Animator> targetAnimator;

  ENGINE_COMPONENT(EnableSpecialAnimation, Component, Fields(nameBool, targetAnimator),
                   Operations(SetBoolAnimation));
};

// A thing in the side bar that the figure can wear: dragged onto the figure, or just tapped.
// It rests in a cell, its parent, whose `background` closes while it is out.
class DragAttachments : public DraggablePiece, public PointerClickHandler {
 public:
  void TakeProperties();
  void ActivateObject();
  void BeginChoose(bool isClick);
  void PasteObject();
  void ReturnToSelecter(bool isReturnTween);
  void ResetAttachment();
  void PlayAnimation(bool switcher);
  void ChangeVisibilityOnMask(MaskInteraction mode);
  void OnPointerClick(PointerEvent& event) override;

  bool IsPasted = false;
  bool IsReturned = true;
  Ref<SceneObject> Cell() const { return _currentParent; }
  Ref<ContainerAttachments> Slot() const { return containerAttachments; }
  Vec3 Destination() const override { return containerAttachments->Object().Position(); }

 private:
  std::string ZoneName() const override { return _objectTargetName; }
  void OnPickedUp() override;
  void OnPasted(Vec2) override { PasteObject(); }
  void OnMissed(bool) override { ReturnToSelecter(true); }
  // Opens the cell again, or closes it once the attachment has left.
  void ResizeCell(bool open);

  static constexpr const char* _objectTargetName = "Puzzles";
  static constexpr int BarOrder = 50, TakenOrder = 100;

  float magnificationFactor = 1;
  // Its scale in the bar, a tenth of which it is given there.
  float scaleInChoose = 8;
  std::vector<Ref<Animator>> animators;
  Ref<ContainerAttachments> containerAttachments;
  Vec3 positionOnPaste;
  Ref<SceneObject> background;
  bool isChangeObject = false;
  bool useSpecialAnimation = false;

  std::vector<Ref<Renderer>> _spriteRenderers;
  Vec3 _scaleInSelector, _initialChoosingPosition, _initialRotation;
  Ref<SceneObject> _currentParent;
  int _initialSortOrder = 0;
  bool _isTakenProperties = false;
  Tween _cellTween, _backgroundTween;

  ENGINE_COMPONENT(DragAttachments, DraggablePiece,
                   Fields(magnificationFactor, scaleInChoose, animators, containerAttachments,
                          positionOnPaste, background, isChangeObject, useSpecialAnimation),
                   Operations(PasteObject));
};

// All that the figure can wear, and where the bar shows it.
class AttachmentsController : public Component {
 public:
  void ActivateObjectToViewport();
  void ResetAttachments();
  void PlayAnimations();

 private:
  void OnCreate() override;
  void OnPause(bool paused) override;

  Ref<SceneObject> viewport;
  bool isShowDefaultObjects = false;
  std::vector<Ref<DragAttachments>> _attachments;
  Ref<ShowDefaultItems> _showDefaultItems;

  ENGINE_COMPONENT(AttachmentsController, Component, Fields(viewport, isShowDefaultObjects),
                   Operations(ActivateObjectToViewport, ResetAttachments, PlayAnimations));
};

// The bar at the side of the screen, which slides in with the things to wear. Its arrows and a
// drag scroll its content.
class AttachmentViewport : public Component, public BeginDragHandler, public DragHandler {
 public:
  static inline Ref<AttachmentViewport> instance;

  void SwitchAttachmentMenu(bool on);
  void Up() { TweenScroll(+ArrowStep); }
  void Down() { TweenScroll(-ArrowStep); }
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;

  bool isTweened = false;

 private:
  void OnCreate() override {
    if (!instance) instance = this;
  }
  void TweenScroll(float step);
  void ScrollTo(float position);
  float ScrollPosition() const;

  static constexpr float ArrowStep = 0.2f, ArrowPause = 0.3f, ArrowSeconds = 0.2f;
  static constexpr float WideAspect = 2;

  // The bar's content, and how far it can scroll up, in world units.
  Ref<SceneObject> _content;
  float _scrollRange = 0;
  // Its x while it is out, on most screens and on the widest, and when it is away.
  float _shownX = 0, _wideShownX = -0.9f, _hiddenX = 3.7f;
  Tween _buttonTween, _slideTween;

  ENGINE_COMPONENT(AttachmentViewport, Component,
                   Fields(_content, _scrollRange, _shownX, _wideShownX, _hiddenX),
                   Operations(Up, Down, SwitchAttachmentMenu));
};

}  // namespace Jumblo
