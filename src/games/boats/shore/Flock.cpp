/*
 * Places a flock to the left of its island marker and, once told to fly, moves it to the marker in
 * physics steps, then hands it to a tween that carries it away.
 */
#include "games/boats/shore/Flock.h"

#include "engine/tween/Tweens.h"
#include "ui/widgets/URandom.h"

namespace Boats {

void IslandBird::Generate() {
  if (_birds.empty()) return;
  URandom rand(0, static_cast<int>(_birds.size()) - 1);
  const int lead = Random::Range(LeastLead, MostLead + 1);
  const Ref<SceneObject>& flock = _birds[rand.Next()];
  if (!flock) return;
  const Vec3 at = Object().Position();
  Ref<SceneObject> copy = Instantiate(flock, {.parent = Ref<SceneObject>(&Object()),
                                              .position = Vec3(at.x - lead, at.y, at.z),
                                              .rotation = Quat(1, 0, 0, 0)});
  if (auto move = copy->GetComponent<IslandBirdMove>()) move->target = Ref<SceneObject>(&Object());
  // The copy is a child, so it moves along and its lead stays the same.
  Object().SetPosition(at + Vec3(Step, 0, 0));
}

void IslandBirdMove::OnFirstFrame() {
  _isFly = false;
  _animatorCount = static_cast<int>(Animators.size());
}

Task<> IslandBirdMove::StartWings() {
  for (int i = _animatorCount - 1; i >= 0; --i) {
    if (Animators[i]) Animators[i]->SetEnabled(true);
    co_await Seconds(WingDelay);
  }
}

void IslandBirdMove::OnPhysicsStep() {
  if (!_isFly || !target) return;
  if (isAnimated) {
    StartRoutine(StartWings());
    isAnimated = false;
  }
  const Vec3 from = Object().Position(), to = target->Position();
  const Vec3 way = to - from;
  const float reach = movementSpeed * Time::PhysicsStepSeconds, length = glm::length(way);
  // The last step lands on the target exactly, which also avoids dividing by a zero length.
  _position = length <= reach ? to : from + way / length * reach;
  // Only x decides arrival, so a flock already right of its target has arrived too.
  if (to.x - _position.x <= 0.02f) {
    _isFly = false;
    Tweens::Move(Ref<SceneObject>(&Object()), Vec3(to.x + HideOffset.x, to.y + HideOffset.y, 0),
                 _hideDuration)
        .InPhysicsSteps();
  }
  Object().SetPosition(_position);
}

}  // namespace Boats
