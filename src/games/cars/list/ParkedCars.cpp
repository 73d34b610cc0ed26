#include "games/cars/list/ParkedCars.h"

#include "engine/physics/Body.h"
#include "games/cars/list/CarListMotion.h"

namespace Cars {

bool ObjectsPool::Park(SceneObject& each) {
  if (Ref<Body> body = each.GetComponent<Body>()) {
    body->SetType(engine::BodyType::Dynamic);
    body->SetFreezeX(true);
  }
  if (auto simulator = each.GetComponent<CarMovementSimulator>()) simulator->SetEnabled(true);
  return true;
}

}  // namespace Cars
