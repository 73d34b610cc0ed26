#include "games/cars/race/SleighTrack.h"

namespace Cars {

void SleighFixRotation::OnCreate() {
  if (Ref<SceneObject> parent = Object().Parent())
    _offset = Object().Position() - parent->Position();
}

void SleighFixRotation::OnLateFrame() {
  Ref<SceneObject> parent = Object().Parent();
  if (!parent) return;
  Object().SetPosition(parent->Position() + _offset);
  Object().SetRotation(Quat(1, 0, 0, 0));
}

}  // namespace Cars
