// The actions that move a page's camera.
#include "bookplayer/Player.h"
#include "bookplayer/actions/BaseAction.h"
#include "bookplayer/actions/motion/EaseNames.h"
#include "bookplayer/actions/touch/KeepPageStill.h"
#include "bookplayer/components/camera/CameraComponent.h"
#include "bookplayer/components/controls/TapZoneComponent.h"
#include "bookplayer/model/Node.h"
#include "bookplayer/model/Scene.h"
#include "bookplayer/model/TweenRotate.h"
#include "bookplayer/navigation/IFlipBook.h"
#include "ui/tween/TweenUI.h"

namespace BookPlayer {

// Takes the camera of its "object" to "target_zoom" and "target_vector" over "time".
class CameraAction : public BaseAction {
  // Shared by the tweens of every CameraAction, so one action can find and stop on a node what
  // another has begun there.
  static constexpr char Tag[] = "camera-action";

  void Initialize(const Hashtable& data) override {
    BaseAction::Initialize(data);
    std::optional<TweenUI::EaseType> ease = EaseOf(data);
    // With an unknown ease the zoom stays at the field's 0, not at the 1 that a missing
    // "target_zoom" gives.
    if (!ease) return;
    _ease = *ease;
    _zoom = data.GetFloat("target_zoom", 1);
    _target = data.Get("target_vector", Vec3(0));
    _rotation = data.Get("target_rotation", Vec3(0));
  }

  void Start() override {
    BaseAction::Start();
    if (!targetNode || !targetNode->cameraComponent) return;
    // Two camera actions may share one node. The tweens left by an earlier one go first, so that
    // old and new don't both write its zoom and position.
    TweenUI::Stop(targetNode->Object(), Tag);
    Ref<CameraComponent> camera = targetNode->cameraComponent;
    // The zoom is given no ease, unlike the move and the turn. It completes nothing either: the
    // move tween alone calls Complete(). The callback holds the camera itself and tests it at each
    // step, because the node may lose it during the run.
    _zoomTween = TweenUI::Value(time)
                     ->From(camera->Zoom())
                     ->To(_zoom)
                     ->RealTime()
                     ->OnUpdate(this,
                                [camera](float zoom) {
                                  if (!camera) return;
                                  camera->SetZoom(zoom);
                                  camera->UpdatePosition();
                                })
                     ->Target(targetNode->Object())
                     ->Tags({Tag, scene->tweenSceneTag});
    // In a 3D book the book's camera follows the node while it moves.
    Ref<IFlipBook> book = camera->UsesBookCamera() ? player->flipBook : nullptr;
    // Each count up here must be matched by one count down, which the move tween's OnFinal makes.
    if (book) book->CountCameraMove(true);
    _moveTween = TweenUI::Move(targetNode->Object(), time)
                     ->To(_target)
                     ->Ease(_ease)
                     ->RealTime()
                     ->Tags({Tag, scene->tweenSceneTag})
                     ->OnFinal(this,
                               [book, counted = book != nullptr]() mutable {
                                 // Clearing the flag as it is read lets the count go down once at
                                 // most, however often this callback runs.
                                 if (std::exchange(counted, false) && book)
                                   book->CountCameraMove(false);
                               })
                     ->OnComplete(this, [this] { Complete(); });
    // A handle from an earlier start must not reach the loop below, which would start it again
    // when there is no book this time.
    _rotateTween = nullptr;
    if (book) {
      // Only a book's camera is turned, and by the negated angles: a "target_rotation" of (0, 0,
      // 30) takes the node to (0, 0, -30).
      _rotateTween = TweenRotate::Rotate(targetNode->Object(), time)
                         ->To(-_rotation)
                         ->Ease(_ease)
                         ->RealTime()
                         ->Tags({Tag, scene->tweenSceneTag})
                         ->OnComplete(this, [camera] {
                           if (camera) camera->UpdatePosition();
                         });
    }
    // All tweens are complete with their callbacks before the first one starts. In a paused scene
    // each is paused right after its start, so it waits with the rest of the page.
    for (const TweenUI::Handle& tween : {_zoomTween, _moveTween, _rotateTween}) {
      if (!tween) continue;
      tween->Start();
      if (scene->IsPaused()) tween->Pause();
    }
  }

  void StopPlaying() override {
    for (TweenUI::Handle* tween : {&_zoomTween, &_moveTween, &_rotateTween}) {
      // The handle is emptied before the tween is stopped, so a callback that comes back here
      // finds nothing left to stop. Handles may be null, as the turn is without a book.
      if (TweenUI::Handle held = std::exchange(*tween, nullptr)) held->Stop();
    }
  }

  TweenUI::EaseType _ease = TweenUI::EaseType::linear;
  float _zoom = 0;
  Vec3 _target, _rotation;
  TweenUI::Handle _zoomTween, _moveTween, _rotateTween;
};

// Lets the finger move the page's camera about within the tap zone of its "object".
class CameraZoneAction : public BaseAction {
  void Start() override {
    BaseAction::Start();
    if (!targetNode || !targetNode->tapZoneComponent) return;
    // A second start without a stop between must not add the handlers again, or each event would
    // be handled twice.
    if (!_listening) {
      MeshComponent& zone = *targetNode->tapZoneComponent;
      zone.AddEvent(PointerEventType::Down, this, &CameraZoneAction::Down);
      zone.AddEvent(PointerEventType::Drag, this, &CameraZoneAction::Drag);
      zone.AddEvent(PointerEventType::EndDrag, this, &CameraZoneAction::EndDrag);
      _listening = true;
    }
    _active = true;
  }

  void StopPlaying() override {
    _active = _dragging = false;
    // The flag is cleared first in the condition, so it is reset even when the node or its tap
    // zone has gone and there is nothing to take the handlers from.
    if (!std::exchange(_listening, false) || !targetNode || !targetNode->tapZoneComponent) return;
    MeshComponent& zone = *targetNode->tapZoneComponent;
    zone.RemoveEvent(PointerEventType::Down, this, &CameraZoneAction::Down);
    zone.RemoveEvent(PointerEventType::Drag, this, &CameraZoneAction::Drag);
    zone.RemoveEvent(PointerEventType::EndDrag, this, &CameraZoneAction::EndDrag);
  }

  // The object that the drag moves. It is null while the scene has no camera, which the handlers
  // test before each use.
  SceneObject* CameraObject() const {
    return scene->sceneCamera ? &scene->sceneCamera->Object() : nullptr;
  }

  void Down(const PointerEvent& event) {
    // The first finger keeps the drag: further presses are passed over until that finger lifts.
    if (!_active || _dragging || !CameraObject()) return;
    _pressPosition = CameraObject()->Position();
    _dragging = true;
    _pointerId = event.pointerId;
  }

  void Drag(const PointerEvent& event) {
    Ref<Camera> camera = event.pressHit.camera;
    if (!_active || !_dragging || event.pointerId != _pointerId || !camera || !CameraObject())
      return;
    KeepPageStill(*scene);
    // The distance from the camera to the plane z = 0 when it looks along z: a camera at z = -10
    // gives 10.
    float depth = -camera->Object().Position().z;
    Vec3 p0 = camera->ScreenToWorld(Vec3(event.pressPosition, depth));
    Vec3 p1 = camera->ScreenToWorld(Vec3(event.position, depth));
    // Both points are taken with the camera where it now stands, so its own movement cancels out
    // in the difference. A finger that goes from world x 2 to 5 sends a camera pressed at x 0 to
    // -3, and the page seems to follow the finger.
    Vec3 target = _pressPosition + (p0 - p1);
    Vec3 corner = camera->ViewportToWorld({0, 0, depth});
    Vec2 halfView = glm::abs(Vec2(corner) - Vec2(camera->Object().Position()));
    SceneObject& zone = targetNode->Object();
    Vec2 halfZone = glm::abs(Vec2(zone.WorldScale())) * TapZoneComponent::Side / 2.f;
    // The limits keep the whole view inside the zone. With the zone centred on 0, a half width of
    // 10 and a half view of 4 let x run from -6 to 6. With a half width of 3 they cross, low 1 and
    // high -1, and the outer max picks 1.
    Vec2 low = Vec2(zone.Position()) - halfZone + halfView;
    Vec2 high = Vec2(zone.Position()) + halfZone - halfView;
    // A zone smaller than the view keeps the camera at its lower corner.
    target.x = std::max(std::min(target.x, high.x), low.x);
    target.y = std::max(std::min(target.y, high.y), low.y);
    // Only x and y are limited; z comes from the position at the press.
    CameraObject()->SetPosition(target);
  }

  void EndDrag(const PointerEvent& event) {
    if (_active && _dragging && event.pointerId == _pointerId) _dragging = false;
  }

  bool _active = false, _dragging = false, _listening = false;
  int _pointerId = -1;
  Vec3 _pressPosition;
};

namespace {

const ActionKind<CameraAction> camera("Camera");
const ActionKind<CameraZoneAction> cameraZone("CameraZone");

}  // namespace

}  // namespace BookPlayer
