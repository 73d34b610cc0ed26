// The row of vehicles in the selection scene: a list that a finger scrolls sideways in front of
// background layers that follow it, each at its own pace, and decorations that hold the corners
// of the view whatever the screen's shape.
//
// `SelectionScroll` sets it all up on its first frame: it puts the camera's left edge on the
// row's left marker, snaps the corner decorations, makes the content as wide as the markers lie
// apart on screen, and brings the row to the item chosen last.
#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/canvas/RectTransform.h"
#include "engine/pointers/PointerEvent.h"
#include "engine/render/view/Camera.h"
#include "engine/tween/Ease.h"

namespace Vehicles::SceneSelection {

struct OffsetLayers {
  Ref<SceneObject> transform;
  // 1 moves with the row, 0 stands still.
  float power = 0;
  float startPosition = 0;

  ENGINE_RECORD(OffsetLayers, Fields(transform, power));
};

class MoveScrollTarget;

// Moves each layer by its power times how far the row has moved from where it started.
class LayersWithOffset : public Component {
 public:
  void SetupTarget(Ref<SceneObject> target);
  void Move();
  void UpdateLayersOffset(float offset);

 private:
  void OnFirstFrame() override;

  Ref<MoveScrollTarget> _moveScrollTarget;
  Ref<SceneObject> _targetTransform;
  float _startTargetPos = 0;
  std::vector<OffsetLayers> _offsetLayers;

  ENGINE_COMPONENT(LayersWithOffset, Component, Fields(_offsetLayers), Operations(Move));
};

// Glides the row so that the item chosen last stands in the middle of the screen.
class MoveScrollTarget : public Component, public PointerDownHandler {
 public:
  // The name of the item to come back to; nothing here stores one, so the row starts unmoved.
  static inline std::string lastSelectedObject;

  void MoveToLastPressedObject(Ref<RectTransform> content);
  void MoveToTarget(int idObject);

 private:
  void OnCreate() override;
  // A finger on the row takes over from a glide under way.
  void OnPointerDown(PointerEvent&) override { _moveTween.Kill(); }

  Ref<Camera> _camera;
  std::vector<Ref<SceneObject>> _objects;
  engine::Ease _ease = engine::Ease::InOutSine;
  float _duration = 1;
  Ref<LayersWithOffset> _layersWithOffset;
  Tween _moveTween;
  Ref<RectTransform> _targetTransform;

  ENGINE_COMPONENT(MoveScrollTarget, Component, Fields(_objects, _ease, (_duration, AtLeast(0))),
                   Operations(MoveToTarget));
};

// Holds two decorations on the bottom corners of the camera's view.
class ScrollCornersSnap : public Component {
 public:
  void SnapToCorners();

 private:
  Ref<Camera> _camera;
  Ref<SceneObject> _leftDecorTransform, _rightDecorTransform;

  ENGINE_COMPONENT(ScrollCornersSnap, Component,
                   Fields(_camera, _leftDecorTransform, _rightDecorTransform),
                   Operations(SnapToCorners));
};

class SelectionScroll : public Component {
 public:
  void MoveCameraToLeftBorder();
  // Screen pixels from the left marker to the right one.
  float GetContentWidth() const;

 private:
  void OnFirstFrame() override;
  Task<> StartUp();

  Ref<Camera> _camera;
  Ref<RectTransform> _content;
  Ref<SceneObject> _leftEdge, _rightEdge;
  Ref<LayersWithOffset> _layersWithOffset;
  Ref<ScrollCornersSnap> _scrollCornersSnap;

  ENGINE_COMPONENT(SelectionScroll, Component,
                   Fields(_camera, _content, _leftEdge, _rightEdge, _layersWithOffset,
                          _scrollCornersSnap),
                   Operations(MoveCameraToLeftBorder));
};

}  // namespace Vehicles::SceneSelection
