/*
 * Steps the enabled particle systems and draws what they hold. `AdvanceAll` gives each system its
 * time, and `Advance` first moves and removes the particles there are, then gives birth by time
 * and by distance. Births from those two, from `Emit` and from another system's deaths all end in
 * `Add`, which keeps to `maxParticles`. A `Frame`, taken from the object's transform, turns shape,
 * motion and gravity into the space that particles are kept in. Control calls walk the object
 * tree, but each system has its own clock, dues and random stream.
 */
#include "engine/particles/ParticleSystem.h"

#include <utility>

#include "engine/particles/CanvasParticles.h"
#include "engine/physics/Physics.h"
#include "engine/render/Roster.h"
#include "engine/tasks/Phase.h"
#include "engine/tasks/Time.h"

namespace engine {
namespace {

constexpr int AfterClips = 10;
const FrameStep simulate(Phase::Animation, ParticleSystem::AdvanceAll, AfterClips);

// Running ahead takes steps of this length, or longer ones where they would be too many.
constexpr float AheadStepSeconds = 1.f / 30;
constexpr int MostStepsAhead = 600;
constexpr float ShortestCycleSeconds = 0.01f;
constexpr float FlutterRadiansPerSecond = 4;

float Factor(const Curve& curve, float progress) {
  return curve.keys.empty() ? 1 : curve.Evaluate(progress);
}

float AgeOf(const Particle& particle) { return particle.life - particle.remainingLife; }

// Takes the whole particles out of what is due.
int TakeWhole(double& due, int most) {
  // The tolerance lets a sum that rounding left just under a whole number count as that number.
  // 2.7 due gives 2 and leaves 0.7. What `most` cuts off is dropped, not carried over, as `due`
  // has already lost it.
  double whole = std::floor(due + Time::Tolerance);
  due -= whole;
  return Clamp(whole, 0, most);
}

}  // namespace

ParticleSystem::ParticleSystem() { Roster<ParticleSystem>::Join(*this); }

void ParticleSystem::CheckData() {
  if (seconds < ShortestCycleSeconds) throw std::runtime_error("the cycle is too short");
  for (const ParticleBurst& each : bursts) {
    // A burst at `seconds` itself would belong to the next cycle, which a system that does not
    // loop never enters.
    if (each.at < 0 || each.at >= seconds) throw std::runtime_error("a burst is outside the cycle");
  }
  if (_onDeath == this) throw std::runtime_error("a system cannot be its own 'onDeath'");
}

// --- Control ---

template <class Visit>
void ParticleSystem::ForEachInTree(const SceneObject& object, Visit visit) {
  // An object comes before its children, which `Play` counts on. Inactive children are passed over
  // with all that is below them.
  for (Component& component : object.Components()) {
    if (auto* system = dynamic_cast<ParticleSystem*>(&component)) visit(*system);
  }
  for (SceneObject& child : object.Children()) {
    if (child.IsActiveSelf()) ForEachInTree(child, visit);
  }
}

void ParticleSystem::OnEnable() {
  // Forgets the last place, so that a move made while it was off brings no births by distance.
  _lastPlace.reset();
  // The parts of one effect start together, as the system above them says.
  Ref<SceneObject> parent = Object().Parent();
  Ref<ParticleSystem> above = parent ? parent->GetComponent<ParticleSystem>() : nullptr;
  bool waits = above && ((!above->autoPlay && !above->_playing) || above->_onDeath == this);
  if (autoPlay && !waits && !_playing) Begin();
}

void ParticleSystem::OnDisable() {
  // With just the component switched off, particles and clock are kept, and `OnEnable` then finds
  // it still playing and does not begin again.
  if (Object().IsActive()) return;
  _particles.clear();
  _playing = _paused = _owesEnding = false;
}

void ParticleSystem::Begin() {
  _playing = _owesEnding = true;
  _paused = false;
  // A clock of exactly 0 also tells `AdvanceAll` that prewarming is still to be done. Particles
  // already there are left alone.
  _clock = _dueByTime = _dueByDistance = 0;
  _lastPlace.reset();
}

void ParticleSystem::Play() {
  // One that only bursts for another's dying particles does not play by itself.
  std::vector<const ParticleSystem*> followers;
  ForEachInTree(Object(), [&](ParticleSystem& system) {
    // Noted before the children are visited, so a follower placed below its leader is known by the
    // time the walk gets to it.
    if (system._onDeath) followers.push_back(system._onDeath.Get());
    // A paused system resumes and a looping one carries on; one in the middle of a single run
    // starts over.
    bool goesOn = system._playing && (system._paused || system.loop);
    system._paused = false;
    if (!goesOn && std::ranges::count(followers, &system) == 0) system.Begin();
  });
}

void ParticleSystem::Pause() {
  ForEachInTree(Object(), [](ParticleSystem& system) { system._paused = true; });
}

void ParticleSystem::Stop() {
  // `_owesEnding` stays set, so `Finished` is still raised once the last particles are gone.
  ForEachInTree(Object(), [](ParticleSystem& system) { system._playing = system._paused = false; });
}

void ParticleSystem::Clear() {
  ForEachInTree(Object(), [](ParticleSystem& system) { system._particles.clear(); });
}

void ParticleSystem::StopAndClear() {
  Stop();
  Clear();
}

void ParticleSystem::Simulate(float secondsAhead) {
  StopAndClear();
  Play();
  // This leaves the clock above 0, which keeps `AdvanceAll` from prewarming on top of it.
  ForEachInTree(Object(), [&](ParticleSystem& system) { system.RunAhead(secondsAhead); });
}

bool ParticleSystem::HasLife() const {
  bool any = false;
  ForEachInTree(Object(), [&](ParticleSystem& system) {
    any |= system._playing || !system._particles.empty();
  });
  return any;
}

void ParticleSystem::FinishIfDone() {
  // The cheap tests of its own state come first, sparing most frames the walk through the tree in
  // `HasLife`.
  if (!_owesEnding || _playing || !_particles.empty() || HasLife()) return;
  // Cleared before anything is told, so that a listener which plays the system again has its new
  // ending kept.
  _owesEnding = false;
  if (whenDone == Ending::Deactivate) Object().SetActive(false);
  if (whenDone == Ending::Destroy) Object().Destroy();
  Finished();
}

// --- Simulation ---

void ParticleSystem::AdvanceAll() {
  Roster<ParticleSystem>::ForEachEnabled([](ParticleSystem& system) {
    if (system._paused) return;
    // Put off until now, so that whoever made or started it could still place it.
    if (system._playing && system._clock == 0 && system.prewarm && system.loop) {
      // The delay is run through as well, because nothing is born in it: with a delay of 2 and a
      // longest life of 5 it runs 7 seconds, 5 of them with births.
      system.RunAhead(system.delay + system.life.max);
    }
    system.Advance((system.realTime ? Time::RealDelta() : Time::Delta()) * system.simulationSpeed);
    system.FinishIfDone();
  });
}

void ParticleSystem::RunAhead(float duration) {
  // Written this way round, the test turns away NaN too.
  if (!(duration > 0)) return;
  // 7 seconds take 210 steps of a thirtieth; 60 would take 1800, so they take 600 steps of 0.1
  // instead.
  int steps = std::min<float>(std::ceil(duration / AheadStepSeconds), MostStepsAhead);
  for (int i = 0; i < steps; ++i) Advance(duration / steps);
}

ParticleSystem::Frame ParticleSystem::CurrentFrame() const {
  const SceneObject& object = Object();
  Vec3 scales = object.WorldScale();
  float scale = std::max(std::abs(scales.x), std::abs(scales.y));
  // Local particles are moved and scaled with the object when drawn, so shape and motion stay as
  // they are and just the world's down has to be brought into its axes.
  if (space == Space::Local) return {.down = object.InverseTransformVector({0, -scale, 0})};

  // The shape keeps the object's scale, but motion is merely turned, and sizes and gravity keep a
  // scale of 1.
  if (!scalesParticles) return {object.LocalToWorld(), glm::mat3_cast(object.Rotation())};
  return {object.LocalToWorld(), glm::mat3(object.LocalToWorld()), scale, {0, -scale, 0}};
}

void ParticleSystem::Advance(float delta) {
  if (delta <= 0 || (!_playing && _particles.empty())) return;
  Frame frame = CurrentFrame();
  // Moving comes before the births, so a new particle is first seen where it was born, with its
  // whole life left. A stopped system gets this far too, for the particles it still has.
  Move(frame, delta);
  if (!_playing) return;
  EmitByTime(frame, delta);
  EmitByDistance(frame);
  if (!loop && _clock >= delay + seconds && _particles.empty()) _playing = false;
}

void ParticleSystem::Move(const Frame& frame, float delta) {
  Vec3 gain = (frame.motionToSpace * force + frame.down * gravity) * delta;
  Vec3 drift = frame.motionToSpace * velocity;
  // An exponential makes the loss of speed independent of the step: with a drag of 1, one step of
  // a second and two of half a second both leave 0.37.
  float kept = std::exp(-drag * delta);
  // Emitting into this same system would grow `_particles` while the loop below runs over it.
  ParticleSystem* follower = _onDeath == this ? nullptr : _onDeath.Get();
  bool told = Died.HasListeners();

  for (Particle& particle : _particles) {
    // False for a particle whose life was set to 0 from outside: the follower still bursts for it,
    // but `Died` is not raised.
    bool living = particle.remainingLife > 0;
    particle.remainingLife -= delta;
    Vec3 before = particle.velocity;
    particle.velocity = (before + gain) * kept;
    // The mean of the old and new velocity is right for a steady pull: from rest, a gain of 2 over
    // one second moves it 1 unit. The drift stays out of `particle.velocity`, so drag does not
    // slow it and it does not pile up.
    Vec3 motion = (before + particle.velocity) / 2.f + drift;
    if (flutter != 0) {
      float angle = AgeOf(particle) * FlutterRadiansPerSecond + particle.phase * 2 * Pi;
      motion.x += flutter * frame.scale * std::sin(angle);
    }
    particle.position += motion * (Factor(speedOverLife, particle.Progress()) * delta);
    particle.rotation += particle.spin * delta;
    // Has to come before the test of remaining life, since a hit sets that to 0 and the particle
    // then dies in this same step.
    if (collides && particle.remainingLife > 0) Collide(particle);
    if (particle.remainingLife <= 0) {
      if (follower) follower->EmitAt(WorldPositionOf(particle), follower->burst);
      if (told && living) _deaths.push_back(WorldPositionOf(particle));
    }
  }
  // Keeps the order, oldest first. Listeners are called after this, when no loop is running over
  // the particles, so they may emit or clear.
  std::erase_if(_particles, [](const Particle& particle) { return particle.remainingLife <= 0; });
  for (Ref<SceneObject>& hit : _hits) {
    // An earlier listener may have destroyed the object, which empties the reference.
    if (hit) Collided(*hit);
  }
  _hits.clear();
  // Taken out of the member first, so that a listener which steps this system again does not
  // disturb the list being told.
  std::vector<Vec3> deaths = std::exchange(_deaths, {});
  for (Vec3 place : deaths) Died(place);
}

void ParticleSystem::Collide(Particle& particle) {
  Vec3 at = WorldPositionOf(particle);
  Collider* hit = nullptr;
  ForEachPresent<Collider>(collidesWith, [&](Collider& collider) {
    if (!hit && !collider.IsTrigger() && &collider.Object() != &Object() &&
        collider.Contains(Vec2(at))) {
      hit = &collider;
    }
  });
  if (!hit) return;
  particle.remainingLife = 0;
  _hits.push_back(hit->Object());
}

void ParticleSystem::EmitByTime(const Frame& frame, float delta) {
  double end = loop ? INFINITY : seconds;
  // Both ends are clamped to the time in which births happen. With a delay of 1, a step of the
  // clock from 0.9 to 1.1 counts as 0 to 0.1, and only that tenth of a second gives births.
  double from = Clamp(_clock - delay, 0, end);
  _clock += delta;
  double to = Clamp(_clock - delay, 0, end);
  if (!emitting || to <= from) return;
  _dueByTime += rate * (to - from);
  Add(frame, BurstsBetween(from, to) + TakeWhole(_dueByTime, maxParticles));
}

// From one time up to, but not at, the other.
int ParticleSystem::BurstsBetween(double from, double to) const {
  // `seconds` can be set by code without passing `CheckData`, so the division needs this floor.
  double cycle = std::max(seconds, ShortestCycleSeconds);
  auto passes = [&](float at) {
    // Counts the moments `at`, `at + cycle` and so on in the span. With a cycle of 1 and `at` 0, a
    // step from 0.9 to 1.0 gives 1 - 1 = 0 and the next, from 1.0 to 1.1, gives 2 - 1 = 1, so a
    // burst on the border of two steps comes once.
    return std::ceil((to - at) / cycle) - std::ceil((from - at) / cycle);
  };
  double count = burst * passes(0);
  for (const ParticleBurst& each : bursts) count += each.count * passes(each.at);
  return Clamp(count, 0, maxParticles);
}

void ParticleSystem::EmitByDistance(const Frame& frame) {
  Vec3 here = Object().Position();
  // Points from the new place to the former one, and is zero on the first step. The place is
  // stored before the return below, so that way covered while not emitting is not made up for
  // later.
  Vec3 back = std::exchange(_lastPlace, here).value_or(here) - here;
  if (!emitting || _clock < delay || (!loop && _clock > delay + seconds)) return;
  _dueByDistance += rateOverDistance * length(back);
  int count = TakeWhole(_dueByDistance, maxParticles);
  // Strewn along the way, so that a fast finger leaves no clumps.
  for (int i = count - 1; i >= 0; --i) {
    // With a count of 4 the shifts are 0.75, 0.5, 0.25 and 0 of the way back, so the newest is
    // born where the object now is. Local particles move with the object and need no shift.
    Add(frame, 1, space == Space::World ? back * (static_cast<float>(i) / count) : Vec3());
  }
}

void ParticleSystem::Emit(int count) { Add(CurrentFrame(), count); }

void ParticleSystem::EmitAt(Vec3 place, int count) {
  // In the world the frame already adds the object's position, so that is taken off the place
  // here.
  Add(CurrentFrame(), count,
      space == Space::World ? place - Object().Position() : Object().InverseTransformPoint(place));
}

std::optional<Vec2> ParticleSystem::PickPainted(const Texture* texture, const Rect& uv) {
  if (!texture) return std::nullopt;
  const Image& image = texture->Pixels();
  int width = image.Width(), height = image.Height();
  auto pixelAt = [](float at, int side) {
    // Rounds to the nearest pixel edge, since cutting off could lose a pixel when a coordinate
    // falls just short of it.
    return Clamp(static_cast<int>(std::lround(at * side)), 0, side);
  };
  int left = pixelAt(uv.x, width), bottom = pixelAt(uv.y, height);
  int across = pixelAt(uv.Max().x, width) - left, up = pixelAt(uv.Max().y, height) - bottom;
  if (across <= 0 || up <= 0) return std::nullopt;
  int count = across * up;
  auto painted = [&](int index) {
    return image.At(left + index % across, bottom + index / across).a > shapeAlphaCutoff;
  };
  auto placeOf = [&](int index) {
    // The place is a random spot inside the pixel, as a share of `uv` and not of the whole
    // texture. In an area 4 across, index 6 is column 2 of row 1, and a draw of 0.5 puts x at 2.5
    // / 4 = 0.625.
    return Vec2((index % across + _random.Value()) / across,
                (index / across + _random.Value()) / up);
  };
  // A few blind draws find a pixel of a picture that is painted much; a walk from a random pixel
  // finds one of a picture painted little, and tells that none is.
  for (int attempt = 0; attempt < 8; ++attempt) {
    int index = _random.Range(0, count);
    if (painted(index)) return placeOf(index);
  }
  int from = _random.Range(0, count);
  for (int step = 0; step < count; ++step) {
    int index = (from + step) % count;
    if (painted(index)) return placeOf(index);
  }
  return std::nullopt;
}

std::optional<Ray> ParticleSystem::PickStart() {
  if (shape == Shape::Sphere) {
    // An even draw of z covers a sphere's surface evenly, where an even draw of the polar angle
    // would crowd the poles.
    float z = _random.Range(-1.f, 1.f), turn = _random.Range(0.f, 2 * Pi);
    Vec3 outwards(std::sqrt(1 - z * z) * Vec2(std::cos(turn), std::sin(turn)), z);
    // The cube root spreads births evenly through the volume: half of them should lie beyond 0.79
    // of the radius, and a draw of 0.5 gives just that.
    return Ray{outwards * radius * (fromShell ? 1 : std::cbrt(_random.Value())), outwards};
  }
  float angle = (direction + spread * _random.Range(-0.5f, 0.5f)) * DegreesToRadians;
  Ray start{{}, {std::cos(angle), std::sin(angle), 0}};
  if (shape == Shape::Circle) {
    // The square root does the same for an area: a draw of 0.25 gives half the radius, which
    // encloses a quarter of the disc. The place lies along the direction, so a narrow `spread`
    // also narrows the disc to a wedge.
    start.origin = start.direction * radius * (fromShell ? 1 : std::sqrt(_random.Value()));
  } else if (shape == Shape::Box) {
    for (int i = 0; i < 3; ++i) start.origin[i] = box[i] * _random.Range(-0.5f, 0.5f);
  } else if (shape == Shape::Texture) {
    std::optional<Vec2> place = PickPainted(shapeTexture.get(), {0, 0, 1, 1});
    if (!place) return std::nullopt;
    start.origin = Vec3((place->x - 0.5f) * box.x, (place->y - 0.5f) * box.y, 0);
  } else if (shape == Shape::Sprite) {
    std::optional<Vec3> place = PickOnSprite();
    if (!place) return std::nullopt;
    start.origin = *place;
  }
  if (shapeAngle != 0) {
    const float turn = shapeAngle * DegreesToRadians, c = std::cos(turn), s = std::sin(turn);
    auto turned = [=](Vec3 v) { return Vec3(c * v.x - s * v.y, s * v.x + c * v.y, v.z); };
    // Turned before `Add` puts `shapeOffset` on, so the offset itself is not turned.
    start.origin = turned(start.origin);
    start.direction = turned(start.direction);
  }
  return start;
}

std::optional<Vec3> ParticleSystem::PickOnSprite() {
  const Sprite* sprite = shapeSprite ? shapeSprite->GetSprite().get() : nullptr;
  if (!sprite) return std::nullopt;
  std::optional<Vec2> place = PickPainted(sprite->GetTexture().get(), sprite->Uv());
  if (!place) return std::nullopt;
  Rect area = sprite->Area(shapeSprite->Size());
  Vec3 local(area.x + place->x * area.width, area.y + place->y * area.height, 0);
  // Mirrors about the renderer's origin, not about the middle of the picture.
  if (shapeSprite->FlipX()) local.x = -local.x;
  if (shapeSprite->FlipY()) local.y = -local.y;
  // Goes by way of the world into this object's own space, because `Add` applies the frame to
  // whatever start it is given.
  return Object().InverseTransformPoint(shapeSprite->Object().TransformPoint(local));
}

void ParticleSystem::Add(const Frame& frame, int count, Vec3 shift) {
  float cycles = std::max(_clock - delay, 0.0) / std::max(seconds, ShortestCycleSeconds);
  // With cycles of 2 seconds and no delay, a clock of 4.5 is 2.25 cycles: 0.25 when looping,
  // otherwise held at 1.
  float cycleProgress = loop ? Repeat(cycles, 1) : Clamp01(cycles);
  // When full, the new particles are dropped and the old ones stay. Lowering `maxParticles` below
  // the present count makes this negative, and the loop does not run.
  for (count = std::min(count, maxParticles - ParticleCount()); count > 0; --count) {
    std::optional<Ray> picked = PickStart();
    // No start means that nothing is painted, so further tries would fail as well.
    if (!picked) break;
    const Ray& start = *picked;
    float lifeSeconds = life.Pick(_random);
    // The fields are filled from top to bottom, each drawing from the same stream, so reordering
    // them changes what a given seed produces.
    _particles.push_back({
        .position = TransformPoint(frame.shapeToSpace, start.origin + shapeOffset) + shift,
        .velocity = frame.motionToSpace * start.direction * speed.Pick(_random),
        .life = lifeSeconds,
        .remainingLife = lifeSeconds,
        .size = size.Pick(_random) * frame.scale,
        .color = color.Pick(_random, cycleProgress),
        .rotation = rotation.Pick(_random),
        .spin = spin.Pick(_random),
        .tumble = tumble.Pick(_random),
        .look = _random.Value(),
        .phase = _random.Value(),
    });
  }
}

// --- Drawing ---

Mat4 ParticleSystem::SpaceToWorld() const {
  return space == Space::Local ? Object().LocalToWorld() : Mat4(1);
}

Vec3 ParticleSystem::WorldPositionOf(const Particle& particle) const {
  return TransformPoint(SpaceToWorld(), particle.position);
}

Bounds ParticleSystem::WorldBounds() const {
  if (_particles.empty()) return Bounds::FromCenter(Object().Position(), {});
  // How far a particle of size 1 can reach: a sprite's pivot may be in its corner.
  float reach = mesh ? length(max(abs(mesh->LocalBounds().min), abs(mesh->LocalBounds().max)))
                     : std::sqrt(2.f);
  Bounds bounds = Bounds::FromCenter(_particles.front().position, {});
  for (const Particle& particle : _particles) {
    float extent = reach * particle.size * Factor(sizeOverLife, particle.Progress());
    // Reaches equally far along each axis, so the particle's rotation need not be worked out.
    bounds.Encapsulate(particle.position - extent);
    bounds.Encapsulate(particle.position + extent);
  }
  return bounds.Transformed(SpaceToWorld());
}

bool ParticleSystem::IsFor(const Camera& camera) const {
  return !IfEnabled(GetComponent<CanvasParticles>().Get()) && Renderer::IsFor(camera);
}

void ParticleSystem::DrawParticles(Batcher& batcher, Color shade) {
  const Material* material = SharedMaterial().get();
  Mat4 toWorld = SpaceToWorld();
  for (const Particle& particle : _particles) {
    float progress = particle.Progress();
    Color tint = particle.color * colorOverLife.Evaluate(progress) * shade;
    tint.a *= Factor(alphaOverLife, progress);
    if (tint.a <= 0) continue;

    Vec3 scale(particle.size * Factor(sizeOverLife, progress));
    if (particle.tumble != 0) {
      // Squashes the height and turns it over: at 90 degrees a second and a phase of 0, it is
      // edge-on after one second and upside down after two.
      scale.y *=
          std::cos(particle.tumble * AgeOf(particle) * DegreesToRadians + particle.phase * Pi);
    }
    float angle = particle.rotation * DegreesToRadians;
    if (alignToMotion) angle += std::atan2(particle.velocity.y, particle.velocity.x);
    // Any length will do, since code that turns particles towards a camera rarely normalises.
    float axisLength = length(particle.axis);
    Vec3 axis = axisLength > 1e-6f ? particle.axis / axisLength : Vec3(0, 0, 1);
    Mat4 matrix = toWorld * Compose(particle.position, glm::angleAxis(angle, axis), scale);

    size_t index = (flipBook ? progress : particle.look) * sprites.size();
    // Progress reaches 1, which would point past the end: of 4 sprites, 0.6 shows index 2, and 1
    // gives 4, brought back to 3.
    const Sprite* sprite =
        sprites.empty() ? nullptr : sprites[std::min(index, sprites.size() - 1)].get();
    if (mesh) {
      batcher.AddTriangles({.material = material}, matrix, mesh->Vertices(), mesh->Triangles(),
                           Color32::From(tint));
    } else if (sprite) {
      Vec2 own = sprite->Size();
      // Scales the longer side to 1, so a sprite of 2 by 1 is drawn as 1 by 0.5 before the
      // particle's size applies.
      sprite->Draw(batcher, matrix, sprite->Area(own / std::max(own.x, own.y)), {tint, material});
    } else {
      batcher.AddQuad({.material = material}, matrix, {-0.5f, -0.5f, 1, 1}, {0, 0, 1, 1},
                      Color32::From(tint));
    }
  }
}

}  // namespace engine
