#pragma once

#include "engine/Engine.h"
#include "engine/animation/Animator.h"

namespace Common::NewContentMarking {

class InstantiatableObject {
 public:
  Ref<SceneObject> RooTransform() const { return _rootTransform; }
  Ref<SceneObject> Object() const { return _object; }
  Vec3 Position() const { return _position; }
  Vec3 Rotation() const { return _rotation; }
  Vec3 Scale() const { return _scale; }

 private:
  Ref<SceneObject> _rootTransform, _object;
  Vec3 _position, _rotation, _scale;

  ENGINE_RECORD(InstantiatableObject,
                Fields(_rootTransform, _object, _position, _rotation, _scale));
};

// What shows that a tile is new. The scene leaves the marker inactive; if it has an animator, that
// makes its entrance when the bool "CanShow" is set.
class NewContentItemView : public Component {
 public:
  void UpdateState(bool isNew);
  // Hides a marker that has made its entrance before.
  void TryInitMarker(bool isAnimated);
  // Tells whether there was a running animator to do it.
  bool TryAnimateMarker();

  Event<Ref<SceneObject>, bool> OnNewContentState;

 private:
  Ref<Animator> MarkerAnimator() const;

  InstantiatableObject _markerTemplate;
  std::vector<Ref<SceneObject>> _objectsToEnable, _objectsToDisable;
  // None unless the item is new.
  Ref<SceneObject> _markerObject;

  ENGINE_COMPONENT(NewContentItemView, Component,
                   Fields(_markerTemplate, _objectsToEnable, _objectsToDisable, OnNewContentState));
};

}  // namespace Common::NewContentMarking
