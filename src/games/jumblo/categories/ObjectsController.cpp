/*
 * Deals the pieces of a category one by one and closes the game after the last. The controller
 * draws a piece at random and activates it; a pasted piece asks the controller for the next
 * through `GiveNewObject`, and a missed one goes back to the circle by itself. Pieces must get
 * their controller before they are activated, since that is when they record their resting scale,
 * order and offset. The full list is kept beside the list of pieces still to deal, so a reset can
 * start over.
 */
#include "games/jumblo/categories/ObjectsController.h"

#include "engine/canvas/RectTransform.h"
#include "engine/render/view/Camera.h"
#include "games/jumblo/decor/MoveCloud.h"
#include "games/jumblo/scene/PoolObject.h"

namespace Jumblo {
namespace {

// Vehicles, which move by their own `MoveTransport`.
const DeclaredTag TransportTag("Transport");

// Null until the scene's sounds have been created, so callers check it first.
CategorySoundsController* Sounds() { return CategorySoundsController::instance.Get(); }

}  // namespace

Ref<Animator> EndingTween::GetAnimator() {
  if (!_animator) _animator = GetComponent<Animator>();
  return _animator;
}

void EndingTween::FinalAnimation(bool switcher, float delay) {
  // The call to `GetAnimator` also fills `_animator`, which the lines below use directly.
  if (!Object().IsActive() || !GetAnimator()) return;
  // Vegetables pass this branch even when sent to rest, and so play "End" again.
  if (!switcher && typeEndFinalTween != TypeEndTween::Vegetables) {
    _animator->PlayFrom("Default", 0, 0);
    return;
  }
  static const std::map<TypeEndTween, std::string> States{
      {TypeEndTween::Jump, "Jump"},          {TypeEndTween::Swing, "Swing"},
      {TypeEndTween::ForGuitars, "Guitars"}, {TypeEndTween::Vegetables, "End"},
      {TypeEndTween::Wear, "Wear"},
  };
  // A new kind of ending needs its row in the table, as `at` throws for a missing one.
  const std::string& state = States.at(typeEndFinalTween);
  CallAfter(delay, [this, state] { _animator->Play(state); });
}

void AnimateEnabledObjects::TakeInitialPositions() {
  _initalPositions.clear();
  for (const Ref<MoveTransport>& vehicle : moveTransports) {
    _initalPositions.emplace_back(vehicle->Object().Position());
  }
}

// Needs `TakeInitialPositions` first: the two lists run in parallel, and `at` throws if no
// position was taken. Each vehicle is put back before it starts, because its first leg is timed
// from where it stands.
void AnimateEnabledObjects::MoveObjects() {
  for (size_t i = 0; i < moveTransports.size(); ++i) {
    moveTransports[i]->Object().SetPosition({_initalPositions.at(i), 0});
    moveTransports[i]->TweenMoveTransport();
  }
}

void AnimateEnabledObjects::ResetTweenPositions() {
  for (const Ref<MoveTransport>& vehicle : moveTransports) vehicle->LoopTween();
}

void DraggableObject::SetObjectController(Ref<ObjectsController> controller) {
  _objectsController = controller;
  TakeProperties();
}

void DraggableObject::TakeProperties() {
  // With a selector scale of 1.5 a piece starts at 0.75, waits at 1.5 and is dragged at 2.25.
  float s = _scaleInSelector;
  _onChoosingScale = Flat(s);
  _initialScale = Flat(0.5f * s);
  _draggingScale = Flat(1.5f * s);
  _showingScale = Flat(s + PopMargin);
  // The picture is the first child of the first child, so a piece must keep that nesting.
  _child = Object().Child(0)->Child(0);
  _childOffsetPosition = _child->LocalPosition();
  // Read before the first activation raises it, or the raised order would become the resting one.
  _initialSortingOrder = Sorting().Order();
  _positionAnimator = _fixedPosition->GetComponent<Animator>();
  if ((_isTransport = Object().Tag() == TransportTag.name))
    _moveTransport = GetComponent<MoveTransport>();
}

void DraggableObject::ActivateObject(bool isFirst) {
  StopMotions();
  Object().SetLocalScale(_initialScale);
  Object().SetPosition({});
  Sorting().SetOrder(_initialSortingOrder + ShownOrder);
  Object().SetActive(true);
  // The very first piece of a first play leaves its collider as the template has it; any other can
  // be touched once it has popped in.
  bool keepsTemplateCollider = isFirst && !_objectsController->IsOnRestart;
  PopIn(_scaleInSelector, TimeTween, Ease::InSine, Ease::OutSine)
      .OnComplete(this, [this, keepsTemplateCollider] {
        if (!keepsTemplateCollider) Handle().SetEnabled(true);
      });
}

void DraggableObject::OnPickedUp() {
  // Stays off after a paste, until the piece is activated again; only a miss turns it back on
  // sooner.
  Handle().SetEnabled(false);
  Motion(Tweens::Scale(Object(), _draggingScale, TimeTween));
}

void DraggableObject::PasteObject(Vec2 finger) {
  Vec3 fixed = _fixedPosition->Position();
  // A vehicle lands at the finger's x on the height of its lane and drives on from there; other
  // pieces go to their exact place.
  Vec3 target = _isTransport ? Vec3(finger.x, fixed.y, 0) : fixed;
  FlyTo(target, _pasteTweenType).OnComplete(this, &DraggableObject::PasteCompleteAction);
  // The piece stays above the others for the start of its flight, then drops from, say, 53 back to
  // 3.
  Tweens::DelayedCall(SortBackDelay, this, [this] { Sorting().SetOrder(_initialSortingOrder); });
  // The next piece is dealt at once, while this one is still flying.
  _objectsController->GiveNewObject(true);
  Animate(true);
}

// The flag matters only if the fixed place has an animator. Then the piece shrinks away and the
// place plays its own animation; without one, the piece itself stays as part of the picture at
// scale 1.
void DraggableObject::Animate(bool switcher) {
  if (!_positionAnimator) {
    Motion(Tweens::LocalMoveY(_child, 0, TimeTween));
    Motion(Tweens::Scale(Object(), 1, TimeTween));
  } else if (!switcher) {
    _positionAnimator->Play("Default");
  } else {
    Motion(Tweens::Scale(Object(), 0, TimeTween));
    _positionAnimator->Play("Play");
  }
}

void DraggableObject::PasteCompleteAction() {
  // Started only on landing, so that the flight and the drive don't both move the vehicle.
  if (_isTransport && _moveTransport) _moveTransport->TweenMoveTransport();
  Vec3 at = Object().Position();
  if (PoolObject::instance) {
    // The effect appears lower by the picture's offset: a piece at y 1 with an offset of 0.4 gives
    // 0.6.
    PoolObject::instance->SpawnObject("paste", {at.x, at.y - _childOffsetPosition.y, 0});
  }
}

void DraggableObject::ReturnAction(bool isMistake) {
  if (isMistake && Sounds()) Sounds()->wrongSound->Play();
  Handle().SetEnabled(true);
  // First the sideways shake, then the way back to the circle and the change of scale together.
  Motion(Tweens::Sequence()
             .Append(Tweens::Shake(Object(), TimeTween,
                                   {.strength{0.5f, 0, 0}, .vibrato = 30, .randomness = 0}))
             .Append(Tweens::LocalMove(Object(), {}, TimeTween).Ease(Ease::InBack))
             .Join(Tweens::Scale(Object(), _showingScale, TimeTween)));
}

void DraggableObject::Reset() {
  StopMotions();
  if (_moveTransport) {
    _moveTransport->StopTween();
    _moveTransport->DisableWave();
  }
  // A piece that was never pasted still has the raised order.
  Sorting().SetOrder(_initialSortingOrder);
  Object().SetActive(false);
  Animate(false);
  Tweens::LocalMove(_child, _childOffsetPosition, TimeTween);
}

void ObjectsController::TakeComponentProperties() {
  // The word `class` is needed, because the method `EndingTween` hides the type of that name here.
  _endTweens = Object().GetComponentsInChildren<class EndingTween>(Search::All);
  _arrayObjects = _draggableObjects->GetComponentsInChildren<DraggableObject>(Search::All);
  _listObjects = _arrayObjects;
  for (const auto& figure : _endTweens) {
    if (auto animator = figure->GetAnimator()) animator->SetEnabled(true);
  }
  for (const Ref<DraggableObject>& piece : _arrayObjects) piece->SetObjectController(this);
  if ((_isTransport = bool(_animateEnabledObjects))) _animateEnabledObjects->TakeInitialPositions();
}

void ObjectsController::PlayScene() {
  if (AnimateCircle::instance) AnimateCircle::instance->StartAnimate();
  GenerateObject();
  if (_isTransport) _animateEnabledObjects->MoveObjects();
  if (_moveCloud) _moveCloud->FirstMove();
}

// The list must not be empty. With a fixed final object the last entry stays out of the draw until
// it is alone: of four pieces, one of the first three is drawn. A full list tells that this is the
// first piece.
void ObjectsController::GenerateObject() {
  int left = std::ssize(_listObjects);
  int top = _isFixedFinalObject ? left - 1 : left;
  int index = top > 0 ? Random::Range(0, top) : 0;
  _listObjects[index]->ActivateObject(left == std::ssize(_arrayObjects));
  _listObjects.erase(_listObjects.begin() + index);
}

// The last piece has a sound of its own, which plays whatever `playSound` says. The figures begin
// to dance after half a second, and completion is reported at four seconds.
void ObjectsController::GiveNewObject(bool playSound) {
  if (!_listObjects.empty()) {
    GenerateObject();
    if (playSound && Sounds()) Sounds()->rightSound->Play();
    return;
  }
  if (AnimateCircle::instance) AnimateCircle::instance->StopAnimate();
  if (Sounds()) Sounds()->lastSound->Play();
  CallAfter(EndingDelay, [this] { EndingTween(); });
  CallAfter(CompletionDelay, [this] { GameCompleted(); });
}

void ObjectsController::EndingTween() {
  if (_isTransport) return;
  for (size_t i = 0; i < _endTweens.size(); ++i) {
    // The figures start in a wave: the fourth begins 0.3 seconds after the first.
    _endTweens[i]->FinalAnimation(true, FigureStep * static_cast<float>(i));
  }
}

void ObjectsController::ResetScene() {
  _listObjects = _arrayObjects;
  for (const Ref<DraggableObject>& piece : _arrayObjects) piece->Reset();
  for (const auto& figure : _endTweens) figure->FinalAnimation(false, 0);
  if (_isTransport) _animateEnabledObjects->ResetTweenPositions();
}

void AnimateCircle::OnCreate() {
  if (!instance) instance = this;
  _animCircle = GetComponent<Animator>();
}

void AnimateCircle::StartAnimate() {
  // A trigger still waiting from an earlier stop could hide the circle as soon as it shows.
  _animCircle->ResetTrigger("Hide");
  _animCircle->Play("BeginCircleShow");
}

void CategorySoundsController::ChangeMusic(std::shared_ptr<AudioClip> clip) {
  backGround->Stop();
  backGround->SetClip(std::move(clip));
  backGround->Play();
  // Ends a fade still running from an earlier change; `Target` below is what lets this call find
  // it.
  Tweens::Kill(backGround);
  Tweens::To(backGround, &AudioSource::Volume, &AudioSource::SetVolume, 1.f, 0.3f)
      .Target(backGround);
}

// Marks a categories game's template.
class CategoriesTemplate : public Component {
  ENGINE_COMPONENT(CategoriesTemplate, Component);
};

// Stands where the categories game's download shows; it does nothing by itself.
class DownloadProgressBarCategories : public Component {
  ENGINE_COMPONENT(DownloadProgressBarCategories, Component);
};

// Puts things by the screen's sides, wherever those are on this screen.
class ChangePositionByScreenSize : public Component {
 public:
  static inline Ref<ChangePositionByScreenSize> instance;

 private:
  void OnCreate() override {
    if (!instance) instance = this;
  }

  void OnFirstFrame() override {
    constexpr float Share = 0.2f;
    // Items stand a fifth of the way from the centre line to the marker: a marker at x -10 puts
    // them at -2.
    Place(leftSide, Share * WorldX(*left));
    Place(rightSide, Share * WorldX(*right));
  }

  // A screen canvas measures in pixels.
  static float WorldX(RectTransform& rect) {
    auto corners = rect.WorldCorners();
    // Corners 0 and 2 are opposite, so half their sum is the centre of the rectangle.
    Vec2 screen = (Vec2(corners[0]) + Vec2(corners[2])) / 2.f;
    return Camera::Main()->ScreenToPlane(screen).x;
  }

  static void Place(const std::vector<Ref<SceneObject>>& items, float x) {
    for (const Ref<SceneObject>& item : items) item->SetPosition({x, 0, 0});
  }

  Ref<RectTransform> left, right;
  std::vector<Ref<SceneObject>> leftSide, rightSide;

  ENGINE_COMPONENT(ChangePositionByScreenSize, Component, Fields(left, right, leftSide, rightSide));
};

}  // namespace Jumblo
