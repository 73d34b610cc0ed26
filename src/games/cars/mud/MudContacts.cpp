// What is in the pool, the ripples it makes on its way in and out, and its splashes.
#include <algorithm>

#include "games/cars/mud/SoundMudWater.h"
#include "games/cars/mud/WaterSimulationCars.h"

namespace Cars {

using Side = WaterPool::Handle;

namespace {

const DeclaredTag PlayerTag("Player");
// Splashes last this long.
constexpr float SplashSeconds = 1;
// Wheels that spin through the mud this fast throw it up.
constexpr float WheelSplashSpeed = 20;
// How far a probe ray reaches across a surface point.
constexpr float ProbeLength = 0.1f;

bool IsPlayer(const AnyCollider& collider) { return collider.Object().Tag() == PlayerTag.name; }

}  // namespace

// The flat and the 3D callbacks share ContactBegins; the pool's collider kind decides which one
// counts, so a contact isn't taken up by both.
void WaterSimulationCars::OnTriggerEnter(Collider& other) {
  if (_pool && _pool->Uses3DCollider()) return;
  ContactBegins(other, std::make_unique<FloatingObject>(other, _polygonCorners, IsPlayer(other)));
}

void WaterSimulationCars::OnTriggerEnter3D(Collider3D& other) {
  if (!_pool || !_pool->Uses3DCollider()) return;
  ContactBegins(other, std::make_unique<FloatingObject>(other, IsPlayer(other)));
}

// Takes ownership of the new body. When the layer, a repeat or a second player collider rules it
// out, the body is simply dropped on return.
void WaterSimulationCars::ContactBegins(AnyCollider& collider,
                                        std::unique_ptr<FloatingObject> body) {
  if (!_collisionLayers.Contains(collider.Object().Layer())) return;
  // A collider listed twice would be pushed twice in each pass of Buoyancy.
  if (std::ranges::any_of(_floatingObjects, [&](auto& each) { return each->Wraps(collider); }))
    return;
  // Only one player collider is tracked at a time; others that enter meanwhile are ignored until
  // the flag is cleared.
  if (body->IsPlayer() && _onContactPlayerDetected) return;
  Vec3 position = collider.Object().Position();
  if (!body->IsPlayer()) {
    // Listed before any splash, because GenerateParticleSystemAndSoundEffect marks the last body
    // in the list as the one that splashed.
    _floatingObjects.push_back(std::move(body));
    // Rings, or waves without springs, would not take a body's fall, so it splashes as it enters.
    bool moving = _floatingObjects.back()->Velocity().y != 0;
    if ((_hasRippleScript && moving) ||
        (!_springSimulation && _surfaceWaves == SurfaceWaves::SineWaves))
      GenerateParticleSystemAndSoundEffect(position);
    return;
  }
  _onContactPlayerDetected = true;
  _floatingObjects.push_back(std::move(body));
  if (_hasRippleScript) {
    GenerateParticleSystemAndSoundEffect(position);
  } else if (_characterControllerType == CharacterControllerType::RaycastBased) {
    _interactionTimeCount = 0;
    GenerateRippleAtPosition(position, _rippleWidth, _playerOnEnterVelocity, true);
  }
}

// Works on wheels by name, but takes the sideways speed from the body of the wheel's parent.
// Either direction counts: -25 passes the limit of 20 just as 25 does.
void WaterSimulationCars::OnTriggerStay(Collider& other) {
  if (other.Object().Name().find("Wheel") == std::string::npos) return;
  Ref<SceneObject> parent = other.Object().Parent();
  Ref<Body> body = parent ? parent->GetComponent<Body>() : nullptr;
  if (!body || std::abs(body->Velocity().x) < WheelSplashSpeed) return;
  double now = Time::Now();
  // One timer serves the whole pool, so several spinning wheels share the pause between splashes.
  if (now - _lastGen < _delay) return;
  GenerateParticleSystemAndSoundEffect(other.Object().Position());
  _lastGen = now;
}

void WaterSimulationCars::OnTriggerExit(Collider& other) { ContactEnds(other); }
void WaterSimulationCars::OnTriggerExit3D(Collider3D& other) { ContactEnds(other); }

void WaterSimulationCars::ContactEnds(AnyCollider& collider) {
  auto wraps = [&](auto& each) { return each->Wraps(collider); };
  // Checked before the erase below, which would remove the match. The flag is cleared only when
  // the tracked collider leaves, not when an ignored second one does.
  if (IsPlayer(collider) && std::ranges::any_of(_floatingObjects, wraps)) {
    _onContactPlayerDetected = false;
    OnContactExitPlayer(collider.Object().Position());
  }
  std::erase_if(_floatingObjects, wraps);
}

void WaterSimulationCars::OnContactExitPlayer(Vec3 position) {
  if (_hasRippleScript) {
    if (_playerOnExitPSAndSound) GenerateParticleSystemAndSoundEffect(position);
    if (_playerOnExitRipple) {
      // With rings the ripple is only requested here, by leaving its place and a flag on the
      // ripple component.
      _ripples->exitRipplePosition = position;
      _ripples->exitRipple = true;
    }
  } else if (_playerOnExitRipple) {
    _interactionTimeCount = 0;
    bool raycast = _characterControllerType == CharacterControllerType::RaycastBased;
    // A raycast player leaves with the opposite of its entry velocity, so an entry of -5 becomes 5
    // on the way out. The last argument decides the splash, so none is made separately in this
    // branch.
    GenerateRippleAtPosition(position, raycast ? _rippleWidth : _playerBoundingBoxSize.x,
                             raycast ? -_playerOnEnterVelocity : _playerOnExitVelocity,
                             _playerOnExitPSAndSound);
  } else if (_playerOnExitPSAndSound) {
    GenerateParticleSystemAndSoundEffect(position);
  }
}

// More than a test: a body whose collider is gone is erased. After false the index may name the
// next body or none, so callers return at once, and they take their reference only after true.
bool WaterSimulationCars::ColliderExists(int index) {
  if (index < 0 || index >= static_cast<int>(_floatingObjects.size())) return false;
  if (_floatingObjects[index]->ColliderExists()) return true;
  // Without this, ContactBegins would turn away the player's next entry.
  if (_floatingObjects[index]->IsPlayer()) _onContactPlayerDetected = false;
  _floatingObjects.erase(_floatingObjects.begin() + index);
  return false;
}

// The range of surface vertices under a stretch of the given width. With the left end at x = -5, a
// middle at -2, width 1 and 4 segments per unit, the stretch runs from 2.5 to 3.5 along the pool
// and gives 10 to 14. Past the right end, first can exceed last, and the loops over the range then
// do nothing.
std::pair<int, int> WaterSimulationCars::GetVertMinMaxIndex(Vec3 position, float width) const {
  float along = std::abs(_leftHandleGlobalPos.x - position.x), half = width / 2;
  float perUnit = _pool ? _pool->SegmentsPerUnit() : 1;
  float wide = std::abs(HandleAt(Side::Right).x - HandleAt(Side::Left).x);
  int first = static_cast<int>(std::floor(std::max(along - half, 0.f) * perUnit));
  int last = static_cast<int>(std::floor(std::min(along + half, wide) * perUnit));
  return {std::max(first, 0), std::min(last, _surfaceVertsCount - 1)};
}

bool WaterSimulationCars::CanGenerateRipples(int index) {
  if (!ColliderExists(index)) return false;
  FloatingObject& body = *_floatingObjects[index];
  Bounds bounds = body.GetBounds();
  float level = _waterLineCurrentWorldPos.y;
  // A body whose middle is already under the surface no longer makes ripples.
  if (bounds.Center().y < level) return false;
  float depth = level - bounds.min.y;
  // The bottom may be no deeper than the interaction region or the body's own height, and the body
  // must fall faster than the filter. With a filter of -1, a fall of -4 passes and -0.5 doesn't.
  return depth <= std::min(_interactionRegion, bounds.Size().y) &&
         body.Velocity().y < _velocityFilter;
}

void WaterSimulationCars::GenerateWaterWaves(int index) {
  if (!CanGenerateRipples(index)) return;
  if (_collisionDetectionMode == CollisionDetectionMode::BoundsBased) {
    GenerateRippleBasedOnPosition(index);
  } else {
    GenerateRippleBasedOnRaycast(index);
  }
}

void WaterSimulationCars::GenerateRippleBasedOnPosition(int index) {
  FloatingObject* body = _floatingObjects[index].get();
  Bounds bounds = body->GetBounds();
  auto [first, last] = GetVertMinMaxIndex(bounds.Center(), bounds.Size().x);
  float vy = body->Velocity().y;
  _interactionTimeCount = 0;
  // The surface takes on the body's own fall, scaled: -6 at a scale of 0.5 sets -3. The value
  // replaces what the vertex had instead of adding to it.
  for (int j = first + 1; j <= last; ++j) _velocities[j] = vy * _collisionVelocityScale;
  Vec3 position = body->Transform().Position();
  if (_splashSound && !body->PlayedSound()) PlaySoundEffect(body, position);
  // Particles need a fall 2 faster than a ripple does: with a filter of -1, below -3. The marks
  // for sound and particles belong to the FloatingObject, which is made anew for each entry, so
  // one stay doesn't repeat them.
  if (_particleS && vy < _velocityFilter - 2 && !body->MadeParticles())
    InstantiateParticleSystem(body, _waterLineCurrentWorldPos.y, position);
}

// Moves only the vertices where a probe finds this very body, instead of the whole width of its
// bounds.
void WaterSimulationCars::GenerateRippleBasedOnRaycast(int index) {
  FloatingObject* body = _floatingObjects[index].get();
  Bounds bounds = body->GetBounds();
  auto [first, last] = GetVertMinMaxIndex(bounds.Center(), bounds.Size().x);
  int n = _surfaceVertsCount;
  bool space = _pool->Uses3DCollider();
  const SceneObject* own = &body->Transform();
  for (int j = first + 1; j <= last; ++j) {
    Vec3 point = ToWorld(_frontMeshVertices[n + j]);
    Ref<SceneObject> hit;
    if (space) {
      // Moved along z by the pool's offset, since in 3D the probe has to lie at the depth where
      // bodies are sought.
      Vec3 center(point.x, point.y, Object().Position().z + _pool->SphereZOffset());
      size_t count =
          Physics3D::OverlapSphere(center, _overlapSphereRadius, _hits3D, _collisionLayers);
      for (size_t k = 0; k < count && !hit; ++k) {
        if (&_hits3D[k]->Object() == own) hit = &_hits3D[k]->Object();
      }
    } else {
      // A short ray to the right, starting _raycastDistance left of the vertex. Hits on other
      // objects are passed over, so a neighbour at the same spot doesn't count as this body.
      std::vector<RayHit> hits = Physics::RaycastAll({point.x - _raycastDistance, point.y}, {1, 0},
                                                     ProbeLength, _collisionLayers);
      for (size_t k = 0; k < std::min<size_t>(hits.size(), _hits3D.size()) && !hit; ++k) {
        if (&hits[k].collider->Object() == own) hit = &hits[k].collider->Object();
      }
    }
    if (!hit) continue;
    float vy = body->Velocity().y;
    _velocities[j] = vy * _collisionVelocityScale;
    _interactionTimeCount = 0;
    if (_particleS && vy < _velocityFilter - 2 && !body->MadeParticles())
      InstantiateParticleSystem(body, point.y, hit->Position());
    if (_splashSound && !body->PlayedSound())
      PlaySoundEffect(body, {space ? point.x : point.x - _raycastDistance, point.y, 0});
  }
}

// Sets one velocity over the whole range, its first vertex included. The splash belongs to no
// listed body, so null is passed and nothing is marked as having splashed.
void WaterSimulationCars::GenerateRippleAtPosition(Vec3 position, float width, float velocity,
                                                   bool withSplash) {
  auto [first, last] = GetVertMinMaxIndex(position, width);
  for (int j = first; j <= last; ++j) _velocities[j] = velocity;
  if (!withSplash) return;
  if (_particleS) InstantiateParticleSystem(nullptr, _waterLineCurrentWorldPos.y, position);
  // A ripple of the player's own sounds where it is, also in mud.
  AudioSource::PlayClipAtPoint(_splashSound, position);
}

void WaterSimulationCars::InstantiateParticleSystem(FloatingObject* body, float height,
                                                    Vec3 position) {
  // Only x and z come from the position; the height is the surface's, so the splash starts there
  // however deep the body is.
  Vec3 place = Vec3(position.x, height, position.z) + _particleSystemPosOffset;
  // A splash is made lying down: a three-quarter turn about x stands its depth up out of the pool.
  Ref<SceneObject> splash = Instantiate(
      _particleS, {.parent = &Object(), .position = place, .rotation = FromEuler({270, 0, 0})});
  if (_particleSystemSorting) {
    if (Ref<Renderer> renderer = splash->GetComponentInChildren<Renderer>()) {
      renderer->SetSortingLayer(_particleSystemSortingLayerName);
      renderer->SetOrder(_particleSystemOrderInLayer);
    }
  }
  splash->DestroyAfter(SplashSeconds);
  if (body) body->SetMadeParticles(true);
}

void WaterSimulationCars::PlaySoundEffect(FloatingObject* body, Vec3 position) {
  // In mud the sound goes through the shared player and the position is unused. The body is marked
  // below even when there is no such player, so it isn't tried again.
  if (_isMud) {
    if (SoundMudWater::instance) SoundMudWater::instance->PlaySplash(_splashSound);
  } else {
    AudioSource::PlayClipAtPoint(_splashSound, position);
  }
  if (body) body->SetPlayedSound(true);
}

// With rings, each splash rings the surface where it is thrown up.
void WaterSimulationCars::GenerateParticleSystemAndSoundEffect(Vec3 position) {
  // Null when the list is empty; the splash and its sound are still made, only without a body to
  // mark.
  FloatingObject* last = _floatingObjects.empty() ? nullptr : _floatingObjects.back().get();
  if (_hasRippleScript) _ripples->Splash({position.x, _waterLineCurrentWorldPos.y});
  if (_particleS) InstantiateParticleSystem(last, _waterLineCurrentWorldPos.y, position);
  if (_splashSound) PlaySoundEffect(last, position);
}

}  // namespace Cars
