/*
 * Lines up the camera, corner decorations, content width and background layers of a scrolling row,
 * then glides it to a remembered item. SelectionScroll drives the order through StartUp and ends
 * by handing the content to LayersWithOffset. That passes it on to MoveScrollTarget, whose glide
 * calls back into LayersWithOffset on every update so that the layers keep pace. Positions are
 * compared in screen pixels and turned into canvas units when written.
 */
#include "games/vehicles/selection/SelectionScroll.h"

#include "core/extensions/Extensions.h"
#include "engine/canvas/Canvas.h"

namespace Vehicles::SceneSelection {

namespace Extensions = VelmoCore::Utils::Extensions;

namespace {

// Canvas units a screen pixel is worth where the row is drawn.
float UnitsPerPixel(const SceneObject& object) {
  // A scale factor of 2 gives 0.5 units per pixel; without a canvas or a positive factor, pixels
  // and units count as equal.
  Ref<Canvas> canvas = Canvas::Drawing(object);
  return canvas && canvas->ScaleFactor() > 0 ? 1 / canvas->ScaleFactor() : 1;
}

}  // namespace

void LayersWithOffset::OnFirstFrame() {
  _moveScrollTarget = GetComponent<MoveScrollTarget>();
  for (OffsetLayers& layer : _offsetLayers) {
    // Offsets are added to this fixed start, not to the last position, so repeated moves do not
    // pile up.
    if (layer.transform) layer.startPosition = layer.transform->Position().x;
  }
}

void LayersWithOffset::SetupTarget(Ref<SceneObject> target) {
  _targetTransform = target;
  // Recorded before the glide below can begin, so the layers' offset counts from the unmoved row.
  _startTargetPos = target->Position().x;
  // Looked up here too, in case this runs before the first frame has filled it.
  if (_moveScrollTarget || (_moveScrollTarget = GetComponent<MoveScrollTarget>())) {
    _moveScrollTarget->MoveToLastPressedObject(RectTransform::Of(*target));
  }
}

void LayersWithOffset::Move() {
  if (_targetTransform) UpdateLayersOffset(_targetTransform->Position().x - _startTargetPos);
}

void LayersWithOffset::UpdateLayersOffset(float offset) {
  for (const OffsetLayers& layer : _offsetLayers) {
    if (layer.transform)
      Extensions::SetPositionX(*layer.transform, layer.startPosition + layer.power * offset);
  }
}

void MoveScrollTarget::OnCreate() {
  _camera = Camera::Main();
  _layersWithOffset = GetComponent<LayersWithOffset>();
}

void MoveScrollTarget::MoveToLastPressedObject(Ref<RectTransform> content) {
  // Kept either way, for a move that the scene asks for later.
  _targetTransform = content;
  if (lastSelectedObject.empty()) return;
  for (int id = 0; id < std::ssize(_objects); ++id) {
    // Should several items share the name, each match is tried and the last glide started replaces
    // the earlier ones.
    if (_objects[id] && _objects[id]->Name() == lastSelectedObject) MoveToTarget(id);
  }
}

void MoveScrollTarget::MoveToTarget(int idObject) {
  if (!_camera || !_targetTransform || idObject < 0 || idObject >= std::ssize(_objects)) return;
  float screenWidth = _camera->PixelSize().x;
  // How far the row must shift: on a screen 1000 wide, an item at 800 gives 500 - 800 = -300.
  float a = screenWidth / 2 - _camera->WorldToScreen(_objects[idObject]->Position()).x;
  // An item left of the middle is in view already.
  if (a > 0) return;
  float perPixel = UnitsPerPixel(_targetTransform->Object());
  float contentWidth = _targetTransform->Size().x / perPixel;
  // In pixels from where the row starts; the item comes to the middle, or the row's end to the
  // screen's edge.
  float now = _targetTransform->AnchoredPosition().x / perPixel;
  // The row's end limits the shift: starting at 0 with a content 1200 wide, -300 is held at -(1200
  // - 1000) = -200. At 0.5 units per pixel the tween then goes to -100.
  float target = std::max(now + a, -(contentWidth - screenWidth));
  Ref<RectTransform> content = _targetTransform;
  _moveTween.Kill();
  _moveTween =
      Tweens::To<float>(
          content, [content] { return content->AnchoredPosition().x; },
          [content](float x) { content->SetAnchoredPosition({x, content->AnchoredPosition().y}); },
          target * perPixel, _duration)
          .Ease(_ease)
          .OnUpdate(this, [this] {
            if (_layersWithOffset) _layersWithOffset->Move();
          });
}

void ScrollCornersSnap::SnapToCorners() {
  Ref<Camera> camera = _camera ? _camera : Camera::Main();
  if (!camera) return;
  float halfHeight = camera->OrthographicSize();
  // A half height of 5 and an aspect of 1.6 give a half width of 8, so a camera at the origin has
  // its bottom corners at (-8, -5) and (8, -5).
  float halfWidth = camera->Aspect() * halfHeight;
  Vec3 middle = camera->Object().Position();
  if (_leftDecorTransform) {
    _leftDecorTransform->SetPosition({middle.x - halfWidth, middle.y - halfHeight, 0});
  }
  if (_rightDecorTransform) {
    _rightDecorTransform->SetPosition({middle.x + halfWidth, middle.y - halfHeight, 0});
  }
}

void SelectionScroll::MoveCameraToLeftBorder() {
  if (!_camera || !_leftEdge) return;
  // The camera's middle goes half a view to the right of the marker, which leaves the view's left
  // edge on it.
  Extensions::SetPositionX(
      _camera->Object(), _leftEdge->Position().x + _camera->Aspect() * _camera->OrthographicSize());
}

float SelectionScroll::GetContentWidth() const {
  if (!_camera || !_leftEdge || !_rightEdge) return 0;
  return _camera->WorldToScreen(_rightEdge->Position()).x -
         _camera->WorldToScreen(_leftEdge->Position()).x;
}

void SelectionScroll::OnFirstFrame() {
  if (!_camera) _camera = Camera::Main();
  StartRoutine(StartUp());
}

Task<> SelectionScroll::StartUp() {
  // The camera moves first because the corners are taken from its position.
  MoveCameraToLeftBorder();
  co_await EndOfFrame();
  if (_scrollCornersSnap) _scrollCornersSnap->SnapToCorners();
  if (!_content) co_return;
  // The width has to be set before SetupTarget, since a glide started there reads it to find the
  // row's end.
  _content->SetSizeDelta({GetContentWidth() * UnitsPerPixel(_content->Object()), 0});
  if (_layersWithOffset) _layersWithOffset->SetupTarget(&_content->Object());
}

}  // namespace Vehicles::SceneSelection
