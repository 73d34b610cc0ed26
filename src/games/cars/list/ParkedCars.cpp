#include "games/cars/list/ParkedCars.h"

#include "engine/physics/Body.h"
#include "games/cars/list/CarListMotion.h"

namespace Cars {

bool ObjectsPool::Park(SceneObject& each) {
  each.SetLocalRotation(Quat(1, 0, 0, 0));
  for (const Ref<Body>& part : each.GetComponentsInChildren<Body>(Search::All)) {
    part->SetVelocity({0, 0});
    part->SetAngularVelocity(0);
  }
  if (Ref<Body> body = each.GetComponent<Body>()) {
    body->SetType(engine::BodyType::Dynamic);
    body->SetFreezeX(true);
  }
  if (auto simulator = each.GetComponent<CarMovementSimulator>()) simulator->SetEnabled(true);
  return true;
}

// Its place along the row is where it was handed out, in its bay, which the row moves: held to
// a place of the world, it would stay behind as the row scrolls, over the cars it passes.
void ObjectsPool::Unpark(SceneObject& each) {
  each.SetParent(Ref<SceneObject>(&Object()), Keep::World);
  if (auto simulator = each.GetComponent<CarMovementSimulator>()) simulator->Initialize();
}

}  // namespace Cars
