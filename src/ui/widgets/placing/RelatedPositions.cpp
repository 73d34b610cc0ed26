// Components that place their object sideways of another.
#include "core/extensions/Extensions.h"
#include "engine/render/view/Camera.h"

namespace Extensions = VelmoCore::Utils::Extensions;

class BaseRelatedPosition : public Component {
 protected:
  virtual void SetPositionX(float deltaX) {
    Extensions::SetPositionX(Object(), _relatedTransform->Position().x + deltaX);
  }

 private:
  Ref<SceneObject> _relatedTransform;

  ENGINE_COMPONENT(BaseRelatedPosition, Component, Fields(_relatedTransform),
                   Operations(SetPositionX));
};

// Half a view to the right. The camera must stand before it in the scene.
class CameraRelatedPosition : public BaseRelatedPosition {
  void OnCreate() override {
    Ref<Camera> camera = Camera::Main();
    SetPositionX(camera->Aspect() * camera->OrthographicSize());
  }

  ENGINE_COMPONENT(CameraRelatedPosition, BaseRelatedPosition);
};

class RelatedPosition : public BaseRelatedPosition {
  void OnFirstFrame() override { SetPositionX(_deltaX); }

  float _deltaX = 0;

  ENGINE_COMPONENT(RelatedPosition, BaseRelatedPosition, Fields(_deltaX));
};

// Keeps level with `go`, frame by frame; without one, with the main camera, so that what it
// carries stays in view in a place that pans.
class Follow : public Component {
  void OnFrame() override {
    Ref<SceneObject> leader = go;
    if (!leader && Camera::Main()) leader = &Camera::Main()->Object();
    if (leader) Extensions::SetPositionX(Object(), leader->Position().x);
  }

  Ref<SceneObject> go;

  ENGINE_COMPONENT(Follow, Component, Fields(go));
};
