/*
 * Builds a particle emitter from a node's data, then corrects frame by frame what the engine's
 * particle system gives birth to. `CreateRenderer` turns the table into settings under which a
 * newborn carries an overlong life; `UpdateParticles` knows it by that and draws its real life,
 * rotation and outward push. Steady emission runs inside the particle system, while `Burst` drives
 * bursts through delay tweens owned by this component, so that `Stop`, `Pause` and `Reset` reach
 * them. `particleSystem` stays null after an empty table, hence the null checks.
 */
#include "bookplayer/components/drawing/ParticlesComponent.h"

#include "bookplayer/Player.h"
#include "bookplayer/model/Node.h"
#include "bookplayer/model/Project.h"
#include "bookplayer/model/Scene.h"
#include "bookplayer/navigation/IFlipBook.h"
#include "bookplayer/resources/MaterialPool.h"
#include "bookplayer/resources/QualityManager.h"
#include "engine/assets/Assets.h"
#include "engine/tasks/Time.h"
#include "ui/tween/TweenUI.h"

namespace BookPlayer {
namespace {

using engine::Curve;
using engine::ParticleSettings;

const ComponentKind<ParticlesComponent> kind("particles", &Node::particlesComponent);

constexpr char DefaultTextureName[] = "Textures/default_particle";
// Continuous emitters burst again at the start of every cycle of this many seconds.
constexpr float CycleSeconds = 5;

// A white dot that fades from its middle to its rim.
const BuiltInAsset defaultParticle(Texture::Kind, DefaultTextureName, [] {
  constexpr int Size = 64;
  Image image({Size, Size});
  std::span<Color32> pixels = image.Pixels();
  for (int y = 0; y < Size; ++y) {
    for (int x = 0; x < Size; ++x) {
      // Pixel centres are mapped to -1..1. Squaring softens the fall: halfway out `glow` is 0.5
      // and alpha 63, and the corners, further than 1 from the middle, clamp to 0.
      Vec2 fromMiddle = (Vec2(x, y) + 0.5f) / (Size / 2.f) - 1.f;
      float glow = Clamp01(1 - glm::length(fromMiddle));
      auto alpha = static_cast<uint8_t>(255 * glow * glow);
      pixels[y * Size + x] = Color32{255, 255, 255, alpha};
    }
  }
  return Texture::Create(std::move(image));
});

// Straight lines through the points, which are by ascending time.
Curve Straight(const std::vector<Vec2>& points) {
  Curve curve;
  // Two points at the same time give a slope of 0 instead of a division by zero, as when the fade
  // in ends exactly where the fade out begins.
  auto slope = [&](size_t from, size_t to) {
    float span = points[to].x - points[from].x;
    return span > 0 ? (points[to].y - points[from].y) / span : 0.f;
  };
  for (size_t i = 0; i < points.size(); ++i) {
    Curve::Key key{.time = points[i].x, .value = points[i].y};
    if (i > 0) key.inTangent = slope(i - 1, i);
    if (i + 1 < points.size()) key.outTangent = slope(i, i + 1);
    curve.keys.push_back(key);
  }
  return curve;
}

// Fading in over the first share of a life and out over the last.
Curve OpacityOverLife(Vec2 shares) {
  float in = Clamp01(shares.x), out = Clamp01(shares.y);
  std::vector<Vec2> points;
  // The fades overlap, so the product of both ramps is sampled instead. Neither share exceeds 1,
  // so a sum above 1 means that neither is 0 and the divisions hold. Shares of 1 and 1 give t * (1
  // - t), which is 12/49 at the fourth point.
  if (in + out > 1) {
    constexpr int Steps = 7;
    for (int i = 0; i <= Steps; ++i) {
      float t = float(i) / Steps;
      points.emplace_back(t, Clamp01(t / in) * Clamp01((1 - t) / out));
    }
    return Straight(points);
  }
  // Shares of 0.2 and 0.3 give (0, 0), (0.2, 1), (0.7, 1) and (1, 0). A share of 0 drops its outer
  // point, so there is no fade on that side.
  if (in != 0) points.emplace_back(0, 0);
  points.emplace_back(in, 1);
  points.emplace_back(1 - out, 1);
  if (out != 0) points.emplace_back(1, 0);
  return Straight(points);
}

// Closer than this, two turns of the camera are one.
constexpr float SameTurn = 0.999999f;

// A vector too short to have a direction gives zero, so a particle born right at the emitter's
// middle gets no push rather than an invalid velocity.
Vec3 UnitOrZero(Vec3 v) {
  float length = glm::length(v);
  return length > 1e-5f ? v / length : Vec3(0);
}

}  // namespace

// --- Building ---

void ParticlesComponent::Initialize(Hashtable data) {
  if (!data) data = Hashtable();
  // A copy's table holds just the original, so a shader name or a lack of "materials" read from it
  // would be wrong. The other overload takes both from the source.
  bool isCopy = static_cast<bool>(OriginalOf(data));
  if (!isCopy) {
    shaderName = GetShaderName(data);
    noMaterials = !data.ContainsKey("materials");
  }
  MeshComponent::Initialize(data);
  playing = false;
}

void ParticlesComponent::Initialize(MeshComponent& m) {
  auto* source = dynamic_cast<ParticlesComponent*>(&m);
  if (!source) return MeshComponent::Initialize(m);
  shaderName = source->shaderName;
  noMaterials = source->noMaterials;
  drift = source->drift;
  hasDrift = source->hasDrift;
  prewarm = source->prewarm;
  impulse = source->impulse;
  isPointShape = source->isPointShape;
  shots = source->shots;
  shotsCount = source->shotsCount;
  shotsParticles = source->shotsParticles;
  shotsStep = source->shotsStep;
  minLifeTime = source->minLifeTime;
  maxLifeTime = source->maxLifeTime;
  minRotation = source->minRotation;
  maxRotation = source->maxRotation;
  MeshComponent::Initialize(m);
  // A copy starts from the mesh as built and turns it to the camera itself.
  if (mesh && !source->verticesOriginal.empty()) mesh->SetPositions(source->verticesOriginal);
  if (!particleSystem && source->particleSystem) {
    particleSystem = Object().AddComponent<engine::ParticleSystem>();
  }
  if (particleSystem && source->particleSystem) {
    // The settings include a mesh, so this component's own mesh is set after they are assigned.
    // The opacity comes last, as it is this node's and not the source's.
    particleSystem->Settings() = source->particleSystem->Settings();
    particleSystem->mesh = mesh;
    particleSystem->SetMaterial(source->particleSystem->SharedMaterial());
    ApplyOpacity();
  }
}

void ParticlesComponent::CreateMesh(Hashtable data) {
  // Without pictures the mesh is a quad 2.56 units wide that shows the whole texture. `Reset`
  // makes the material for it.
  if (data.ContainsKey("materials")) return MeshComponent::CreateMesh(data);
  mesh = Mesh::Create();
  mesh->SetPositions(std::vector<Vec3>{{-QuadHalf, -QuadHalf, 0},
                                       {QuadHalf, -QuadHalf, 0},
                                       {QuadHalf, QuadHalf, 0},
                                       {-QuadHalf, QuadHalf, 0}});
  mesh->SetUvs(std::vector<Vec2>{{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  mesh->SetColor({255, 255, 255, 255});
  mesh->SetTriangles(std::vector<int>{1, 0, 2, 2, 0, 3});
}

std::string ParticlesComponent::GetShaderName(Hashtable data) const {
  // The quality setting decides the default name alone. A "shader" in the data replaces it, and
  // the suffixes follow either in this order, as in "ParticlesPopupAdditive".
  bool soft = node->player->qualityManager && node->player->qualityManager->softParticlesEnabled &&
              node->scene->type == Scene::Type::Scene3D && !node->project->IsAugmentedReality;
  std::string name = data.Get("shader", soft ? "SoftParticles" : "Particles");
  if (node->scene->type == Scene::Type::Popup) name += "Popup";
  if (data.Get("blending", "") == "additive") name += "Additive";
  return name;
}

void ParticlesComponent::CreateRenderer(Hashtable data) {
  if (!data || data.Count() == 0) return;
  particleSystem = Object().GetComponent<engine::ParticleSystem>();
  if (!particleSystem) particleSystem = Object().AddComponent<engine::ParticleSystem>();
  ParticleSettings& s = particleSystem->Settings();
  if (mesh && mesh->SubMeshCount() > 1) {
    Ref<BaseBehaviour> above = node->parent;
    Ref<BaseBehaviour> further = above ? above->parent : nullptr;
    Log::Error("Invalid particle {}{} {}", node->Object().Name(),
               above ? above->Object().Name() : "", further ? further->Object().Name() : "");
    // Just the first material is set below, so just the first sub-mesh is kept. All vertices stay,
    // which keeps the triangle indices valid.
    auto first = mesh->Triangles(0);
    std::vector<int> kept(first.begin(), first.end());
    auto cut = Mesh::Create();
    cut->SetVertices(mesh->Vertices());
    cut->SetTriangles(kept);
    mesh = cut;
  }
  s.mesh = mesh;
  if (!materials.empty()) particleSystem->SetMaterial(materials.front());

  prewarm = data.Get("prewarm", false);
  // Halved because `OnPhysicsStep` draws from -d to d: a "drift" of 4 gives values between -2 and
  // 2.
  drift = data.Get("drift", Vec3(0)) / 2.f;
  hasDrift = drift != Vec3(0);

  std::string emitter = data.Get("emitter_type", "");
  isPointShape = emitter != "SphereZone" && emitter != "CubeZone";
  if (emitter == "SphereZone") {
    s.shape = ParticleSettings::Shape::Sphere;
    s.radius = data.GetFloat("sphere_radius");
    s.fromShell = data.Get("emit_from_shell", false);
  } else if (emitter == "CubeZone") {
    s.shape = ParticleSettings::Shape::Box;
    s.box = data.Get("box_size", Vec3(0));
  } else {
    s.shape = ParticleSettings::Shape::Point;
    s.spread = 360;
  }
  impulse = data.GetFloat("impulse");
  // From a point, the particle system applies the impulse itself. From a sphere or a box the speed
  // is 0 and `UpdateParticles` pushes away from the middle.
  s.speed = isPointShape ? impulse : 0.f;

  int count = data.Get("count", 100);
  s.maxParticles = count;
  s.space = ParticleSettings::Space::World;
  s.scalesParticles = false;
  s.autoPlay = false;

  Vec2 life = data.Get("life_time", Vec2(1));
  minLifeTime = life.x;
  maxLifeTime = life.y;
  // The extra marks a newborn. With a longest life of 3 it is born with 13, and `UpdateParticles`
  // takes anything above 4 as new. A prewarmed emitter starts without the extra and gets it
  // through `prewarming`.
  s.life = maxLifeTime + (prewarm ? 0 : NewbornExtraLife);
  prewarming = prewarm;

  shots = data.Get("shots", false);
  float rate = data.GetFloat("rate", 1);
  if (shots) {
    // For bursts the rate is their number, rounded up: 2.3 gives 3. With lives from 1 to 3 the
    // step is 2.5, so a burst can start while some of the previous one still live; hence room for
    // two.
    shotsCount = static_cast<int>(std::ceil(rate));
    shotsStep = minLifeTime + 0.75f * (maxLifeTime - minLifeTime);
    shotsParticles = count;
    s.maxParticles = 2 * count;
    s.loop = false;
    s.emitting = false;
    prewarm = prewarming = false;
    // Bursts do not prewarm, so the extra that may have been left out above is put back; otherwise
    // newborns would go unnoticed.
    s.life = maxLifeTime + NewbornExtraLife;
  } else {
    s.rate = rate;
    s.burst = static_cast<int>(std::floor(rate));
    s.seconds = CycleSeconds;
    s.loop = true;
  }

  Vec2 rotation = data.Get("rotation", Vec2(1));
  minRotation = rotation.x;
  maxRotation = rotation.y;
  s.rotation = (minRotation + maxRotation) / 2;
  Vec2 spin = data.Get("life_rotation", Vec2(0));
  s.spin = {std::min(spin.x, spin.y), std::max(spin.x, spin.y)};

  // One colour gives a gradient that does not change, and none leaves the setting as it was.
  // Colours after the second are ignored.
  std::vector<formats::Color32> colors = ItemsOf<formats::Color32>(data["life_color"]);
  if (colors.size() >= 2) {
    s.colorOverLife = engine::Gradient::Between(colors[0].ToColor(), colors[1].ToColor());
  } else if (colors.size() == 1) {
    s.colorOverLife = engine::Gradient::Between(colors[0].ToColor(), colors[0].ToColor());
  }
  s.alphaOverLife = OpacityOverLife(data.Get("life_opacity", Vec2(0)));
  s.velocity = data.Get("velocity", Vec3(0));
  s.force = data.Get("acceleration", Vec3(0));
  Vec2 size = glm::abs(data.Get("life_size", Vec2(1)));
  s.sizeOverLife = {{{0, size.x, 0, 0}, {1, size.y, 0, 0}}};
  s.size = 1;
  ApplyOpacity();
}

void ParticlesComponent::Reset() {
  MeshComponent::Reset();
  // Needs `shaderName`, which both `Initialize` overloads set before they call the base. Once
  // `materials` has an entry this is skipped.
  if (noMaterials && materials.empty() && particleSystem) {
    auto material = std::make_shared<Material>(MaterialPool::FindShader(shaderName));
    material->SetMainTexture(Assets::Load<Texture>(DefaultTextureName));
    materials = {material};
    particleSystem->SetMaterial(material);
  }
  // The timers are dropped without calling their `onComplete`. Unlike `Stop`, a reset also clears
  // the particles already in the air.
  TweenUI::Stop(this);
  _pendingBurst.reset();
  _paused = false;
  if (particleSystem) particleSystem->StopAndClear();
  playing = false;
}

// --- Playing ---

void ParticlesComponent::Play(float time, Callback<> onComplete) {
  if (!particleSystem) return;
  if (!node->Visible()) {
    node->SetVisible(true);
    node->SetOpacity(1);
  }
  // Bursts leave `playing` false: `UnPause` resumes their timers and does not restart the particle
  // system.
  if (shots) return Burst(shotsCount, time, std::move(onComplete));
  playing = true;
  PrewarmIfNeeded();
  particleSystem->Play();
  if (time <= 0) return;
  // Drops just the end timer of an earlier call, so a second `Play` with a time starts the
  // countdown anew and the first `onComplete` is not called.
  TweenUI::Stop(this, CompleteTag);
  TweenUI::Delay(time, this,
                 [this, onComplete = std::move(onComplete)] {
                   if (particleSystem) particleSystem->Stop();
                   playing = false;
                   onComplete();
                 })
      ->RealTime()
      ->Tags({CompleteTag})
      ->Start(this);
}

// Emits one burst, then schedules the next one or the completion. Needs `particleSystem`, which
// `Play` has checked. A second call in the same frame waits for `OnFrame`, so a step of 0 cannot
// recurse without end. There is one waiting place, and a later call replaces what is in it.
void ParticlesComponent::Burst(int count, float playTime, Callback<> onComplete) {
  if (_lastBurstFrame == Time::Frame()) {
    _pendingBurst = PendingBurst{count, playTime, std::move(onComplete)};
    return;
  }
  _lastBurstFrame = Time::Frame();
  particleSystem->Emit(shotsParticles);
  bool another = false;
  // Time and count limit together, whichever ends first. With a step of 2.5, a count of 3 and a
  // time of 4, the first burst leaves 2 and 1.5, the second 1 and -1, so there are two. With
  // neither limit, bursts repeat until stopped.
  if (playTime > 0) {
    playTime -= shotsStep;
    if (count > 0) {
      --count;
      another = playTime > 0 && count > 0;
    } else {
      another = playTime > 0;
    }
  } else if (count <= 0) {
    another = true;
  } else {
    --count;
    another = count > 0;
  }
  if (another) {
    TweenUI::Delay(shotsStep, this, [this, count, playTime, onComplete] {
      Burst(count, playTime, onComplete);
    })->Start(this);
  } else if (onComplete) {
    TweenUI::Delay(shotsStep, std::move(onComplete))->Start(this);
  }
}

void ParticlesComponent::OnFrame() {
  if (!_pendingBurst || _paused || _lastBurstFrame == Time::Frame()) return;
  // Taken out before the call, because `Burst` may lead to another one waiting here.
  PendingBurst due = std::move(*_pendingBurst);
  _pendingBurst.reset();
  Burst(due.count, due.playTime, std::move(due.onComplete));
}

void ParticlesComponent::Pause() {
  _paused = true;
  TweenUI::Pause(this);
}

void ParticlesComponent::UnPause() {
  _paused = false;
  TweenUI::Unpause(this);
  if (playing && particleSystem) particleSystem->Play();
}

void ParticlesComponent::Stop() {
  TweenUI::Stop(this);
  _pendingBurst.reset();
  if (particleSystem) particleSystem->Stop();
  playing = false;
}

void ParticlesComponent::PrewarmIfNeeded() {
  if (!prewarm || shots || !particleSystem) return;
  // With the newborns' extra life nothing would die during the simulation and too many would be
  // left, so the average life is used. `UpdateParticles` then draws a life for each, and
  // `prewarming` lets it restore the extra for later births.
  particleSystem->life = (minLifeTime + maxLifeTime) / 2;
  particleSystem->Simulate(maxLifeTime);
  UpdateParticles(true);
  prewarming = true;
}

void ParticlesComponent::UpdateParticles(bool forceUpdate) {
  if (!particleSystem) return;
  float offset = 0;
  if (node->scene->type != Scene::Type::Scene3D && Object().Rotation().y != 0) offset = 180;
  // Called even when nothing is newborn, because it also turns the mesh, which particles of any
  // age share.
  Vec3 axis = FaceBookCamera();
  Vec3 middle = Object().Position();
  bool pushOut = !isPointShape && impulse != 0;
  for (engine::Particle& particle : particleSystem->Particles()) {
    // A drawn life is no longer than `maxLifeTime`, so the particle fails this test from then on.
    // Otherwise its life would start again and the push be added every frame.
    if (!forceUpdate && particle.remainingLife <= maxLifeTime + 1) continue;
    particle.life = particle.remainingLife = Random::Range(minLifeTime, maxLifeTime);
    particle.rotation = offset + Random::Range(minRotation, maxRotation);
    if (pushOut) particle.velocity += impulse * UnitOrZero(particle.position - middle);
    particle.axis = axis;
  }
  if (prewarming) particleSystem->life = maxLifeTime + NewbornExtraLife;
}

Vec3 ParticlesComponent::FaceBookCamera() {
  Vec3 axis(0, 0, 1);
  Player& player = *node->player;
  if (node->scene->type != Scene::Type::Scene3D || !player.flipBook || player.GetCurrentPopup())
    return axis;
  Ref<Camera> camera = player.flipBook->RayCamera();
  if (!camera || !mesh) return axis;
  Quat turn = camera->Object().Rotation();
  // The dot product is the cosine of half the angle between the turns, so changes under about 0.16
  // degrees are ignored. Each turn starts from `verticesOriginal`, so turns do not add up.
  if (glm::dot(turn, prevQuaternion) <= SameTurn) {
    if (verticesOriginal.empty()) verticesOriginal = mesh->Positions();
    std::vector<Vec3> turned;
    turned.reserve(verticesOriginal.size());
    for (Vec3 v : verticesOriginal) turned.push_back(turn * v);
    mesh->SetPositions(turned);
    prevQuaternion = turn;
  }
  return UnitOrZero(Object().Position() - camera->Object().Position());
}

// A little random wind, for each particle and each axis on its own.
void ParticlesComponent::OnPhysicsStep() {
  if (!hasDrift || !particleSystem) return;
  for (engine::Particle& particle : particleSystem->Particles()) {
    for (int axis = 0; axis < 3; ++axis) {
      float d = drift[axis];
      // Scaled by the step: with d = 2 and steps of 0.02 seconds, a kick is at most 0.04 either
      // way.
      if (d != 0) particle.velocity[axis] += Random::Range(-d, d) * Time::PhysicsStepSeconds;
    }
  }
}

// --- Being seen ---

void ParticlesComponent::UpdateVisibility(bool nodeVisible, float opacity) {
  MeshComponent::UpdateVisibility(nodeVisible, opacity);
  // Kept because `CreateRenderer` and the copy form apply the opacity again without being given
  // one.
  _opacity = opacity;
  if (particleSystem) particleSystem->SetEnabled(visible && internalVisible);
  ApplyOpacity();
}

void ParticlesComponent::SetVisible(bool value) {
  MeshComponent::SetVisible(value);
  if (particleSystem) particleSystem->SetEnabled(visible && internalVisible);
}

void ParticlesComponent::SetRendererSortingOrder(int order) {
  MeshComponent::SetRendererSortingOrder(order);
  if (particleSystem) particleSystem->SetOrder(order);
}

void ParticlesComponent::ApplyOpacity() {
  if (!particleSystem) return;
  particleSystem->color = Color::White.WithAlpha(Clamp01(defaultOpacity * _opacity));
}

}  // namespace BookPlayer
