// What the flight scene does with the kept plane as it starts: the plane stands at its place in
// the start hangar with its flight parts switched on, drawn on the planes' layer, its flames lit,
// and the camera follows it. A hangar's roll-out hands it its take-off.
#include "engine/Engine.h"
#include "games/planes/audio/AirVehicleSound.h"
#include "games/planes/camera/PlaneCamera.h"
#include "games/planes/outdoor/PlaneData.h"
#include "games/planes/vehicles/PlaneBehaviour.h"
#include "games/planes/vehicles/PlaneController.h"
#include "games/planes/vehicles/PlaneTakeoffController.h"
#include "games/planes/world/PlaneGarageController.h"

namespace Planes {

class PlanesSceneLoaded : public Component {
 private:
  void OnFirstFrame() override {
    Ref<PlaneData> data = PlaneData::instance;
    Ref<SceneObject> plane = data ? data->planeInMemory : nullptr;
    if (!plane) return;
    Ref<PlaneView> view = data->currentPlaneView;
    Vec2 at = view ? view->planesScenePosition : Vec2(0);
    plane->SetPosition({at.x, at.y, 0});
    plane->SetLocalRotation({1, 0, 0, 0});
    plane->SetLocalScale(Vec3(1));
    data->TogglePlaneComponents(true, true);
    // Where the plane is rolled out of its hangar first, a tap takes it off only once it stands
    // outside: the roll-out switches the take-off on as it ends.
    if (FindComponent<PlaneGarageController>() && data->currentPlaneTakeoffController) {
      data->currentPlaneTakeoffController->SetEnabled(false);
    }
    data->ShowPlane();
    SwitchOn<AirVehicleSound>(*plane);
    if (Ref<PlaneController> controller = plane->GetComponent<PlaneController>()) {
      controller->OnPlanesLoaded();
    }
    for (const auto& flame : plane->GetComponentsInChildren<FlameAnimationController>()) {
      flame->OnPlanesLoaded();
    }
    if (Ref<PlaneCamera> camera = PlaneCamera::instance) {
      camera->SetTargetObject(plane);
      if (Ref<VirtualCamera> rig = camera->Virtual()) rig->Snap();
    }
  }

  template <class T>
  static void SwitchOn(SceneObject& plane) {
    if (Ref<T> part = plane.GetComponent<T>()) part->SetEnabled(true);
  }

  ENGINE_COMPONENT(PlanesSceneLoaded, Component);
};

}  // namespace Planes
