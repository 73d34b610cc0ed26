/*
 * Launches a companion behind the boat, then steers it each physics step towards a point offset
 * from the boat. By default the offset starts at 12.4, which brings the companion past the boat;
 * after the greeting it becomes 30, beyond the distance of 23 at which the companion is destroyed.
 * An opened island also ends it.
 */
#include "games/boats/sea/CompanionBoat.h"

#include "core/signals/SceneTransition.h"
#include "games/boats/boat/BoatDrag.h"
#include "games/boats/voyage/VoyageShared.h"

namespace Boats {

void GenerateBoat::OnDestroy() { SceneTransition::OnSceneLoadStart.RemoveAllOf(this); }

void GenerateBoat::Generate() {
  BoatDrag* boat = BoatDrag::Current();
  if (_boats.empty() || !boat) return;
  const auto& pick = _boats[Random::Range(0, static_cast<int>(_boats.size()))];
  if (!pick) return;
  Ref<SceneObject> companion = Instantiate(pick, Ref<SceneObject>(&Object()));
  // The spawner now hangs under the boat, which outlives scene loads, so `Destroying` has to
  // remove it, companion included, when a load starts.
  Object().SetParent(Ref<SceneObject>(&boat->Object()), Keep::World);
  companion->SetPosition({boat->Object().Position().x - StartBehind, StartY, 0});
  SceneTransition::OnSceneLoadStart.Add(this, &GenerateBoat::Destroying);
}

void CharacterOnBoat::OnFirstFrame() {
  if (!_heroAnimation) _heroAnimation = Object().GetComponentInChildren<Animator>();
  if (BoatDrag* boat = BoatDrag::Current()) _boat = boat;
}

void CharacterOnBoat::OnPhysicsStep() {
  if (!_boat) return;
  const SceneObject& player = _boat->Object();
  Vec3 place = Object().Position();
  if (place.x - player.Position().x > GreetAhead && !_goAway) {
    _goAway = true;
    if (_heroAnimation) _heroAnimation->SetTrigger(greet);
    Tweens::DelayedCall(_waitToGreet, this, [this] { _offSetX = _offSetToDestroyConst; });
  }
  _tween.Kill();
  _tween = Tweens::Value<float>(this, _smoothHeroMoves, _speed, _speed,
                                [this](float value) { _smoothHeroMoves = value; });
  const float speedX = _boat->Rigid() ? _boat->Rigid()->Velocity().x : 0;
  if (speedX < 0 && _goAway) _offSetX = _offSetToDestroyConst;
  if (place.x - player.Position().x > _offSetToDestroy || IslandShared::opened) {
    Object().Destroy();
    return;
  }
  _offSetPos = {player.LocalPosition().x + _offSetX, _initY, _initZ};
  // With a factor of 0.01 and a gap of 42.4 the companion gains 0.424 in this step, so it slows
  // down as it nears the target.
  place += (_offSetPos - place) * std::clamp(_smoothHeroMoves, 0.f, 1.f);
  place.y = _initY;
  Object().SetPosition(place);
  Object().SetRotation(Quat(1, 0, 0, 0));
}

}  // namespace Boats
