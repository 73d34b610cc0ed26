// The one camera of every place: after each switch it stands at its fixed pose, at the x the child
// left the hub at when the place is the hub, and it looks in perspective only in the flight.
#pragma once

#include "core/signals/Signals.h"
#include "engine/Engine.h"
#include "engine/canvas/Canvas.h"
#include "engine/render/view/Camera.h"
#include "kit/places/PlacesCamera.h"

namespace Spellnook {

// The camera stands at its pose and projection for the place that has just come: the element panel
// sets itself up for that place.
struct SetupScrollMenuSignal : ASignal<> {};

class SpellnookMainCamera : public VezodOdod::CoreFramework::PlacesCameraCore {
 public:
  static inline Ref<SpellnookMainCamera> Instance;
  Camera& camera() { return *SceneCamera(); }
  // The first finger's point in the world at z = 0, or the screen's lower left without one.
  Vec3 GetTouchWorldPosition();

  void SaveCameraMenuPosition();
  void ResetCamera();
  void SetupProjection();

 private:
  void OnCreate() override { Instance = this; }
  void OnFirstFrame() override;
  void OnDestroy() override;
  void OnQuit() override { SaveCameraMenuPosition(); }

  ENGINE_COMPONENT(SpellnookMainCamera, VezodOdod::CoreFramework::PlacesCameraCore,
                   Operations(SaveCameraMenuPosition, ResetCamera, SetupProjection));
};

// Lets the canvas on its object draw through the game's camera.
class SpellnookCanvasSetCamera : public Component {
 private:
  void OnCreate() override { _canvas = GetComponent<Canvas>(); }
  void OnFirstFrame() override {
    if (_canvas && SpellnookMainCamera::Instance)
      _canvas->SetCamera(&SpellnookMainCamera::Instance->camera());
  }

  Ref<Canvas> _canvas;

  ENGINE_COMPONENT(SpellnookCanvasSetCamera, Component);
};

}  // namespace Spellnook
