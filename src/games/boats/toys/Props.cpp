/*
 * Drives audio sources, animators, bodies and particle systems in answer to triggers, frames,
 * physics steps and calls from outside. The components stand largely alone, though
 * ParticlesSoundOnBirthDeath relies on the counting of its base class and TriggerSetter reaches
 * TurnAnimation through its static `instance`. References are looked up on creation or on the
 * first frame and tested before use, so a missing one makes a call do nothing. Decor is no
 * component but a tree of values: its constructor reads the scene, RemoveByName trims the tree and
 * Create builds it, the order DecorCopy::Copy follows.
 */
#include "games/boats/toys/Props.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/renderers/SortingGroup.h"
#include "games/boats/ConstantsBoat.h"
#include "games/boats/boat/BoatDrag.h"
#include "games/boats/hero/Hero.h"

namespace Boats {

namespace {

bool IsBoat(const Collider& other) { return other.Object().Tag() == ConstantsBoat::boatTag; }

// Empty while there is no boat, so the per-frame callers test it before they read a position.
Ref<SceneObject> BoatObject() {
  BoatDrag* boat = BoatDrag::Current();
  return boat ? Ref<SceneObject>(&boat->Object()) : Ref<SceneObject>();
}

// An empty clip is passed over in silence, which lets the lists keep emptied entries.
void PlayOnce(const Ref<AudioSource>& source, const std::shared_ptr<AudioClip>& clip,
              float volume = 1) {
  if (source && clip) source->PlayOneShotAtVolume(clip, volume);
}

}  // namespace

void SoundWithSource::OnCreate() { _source = Object().GetComponentInParent<AudioSource>(); }

void SoundWithSource::PlaySound() { PlayOnce(_source, clip); }

void SoundWithSource::PlaySoundClip(int i) {
  if (i >= 0 && i < std::ssize(_clips)) PlayOnce(_source, _clips[i]);
}

void SoundWithSource::PlayRandomSound() {
  if (!_clips.empty()) PlaySoundClip(Random::Range(0, static_cast<int>(_clips.size())));
}

void SoundWithSource::StopSoundClip() {
  if (_source) _source->Stop();
}

// Keeping the length keeps the indices valid: PlaySoundClip still accepts them, and PlayOnce then
// finds no clip to play.
void SoundWithSource::SetClipsNull() {
  for (auto& each : _clips) each.reset();
}

void ParticleSystemBirthDeathController::OnFirstFrame() {
  _particles = GetComponent<ParticleSystem>();
}

// Compares the live count with that of the step before, so only the net change is seen: 5 to 8 is
// one birth event, while three births and three deaths in one step are none. Particles alive at
// the first step count as a birth, because the stored count starts at 0.
void ParticleSystemBirthDeathController::OnPhysicsStep() {
  if (!_particles) return;
  _particleEmissionCount = _particles->ParticleCount();
  if (_particleEmissionCount < _numberOfParticles) {
    _onParticleDeath();
  } else if (_particleEmissionCount > _numberOfParticles) {
    _onParticleBirth();
  }
  _numberOfParticles = _particleEmissionCount;
}

void ParticlesSoundOnBirthDeath::OnCreate() { _audioSource = GetComponent<AudioSource>(); }

void ParticlesSoundOnBirthDeath::OnDestroy() {
  _onParticleBirth.Remove(this, &ParticlesSoundOnBirthDeath::OnBirth);
  _onParticleDeath.Remove(this, &ParticlesSoundOnBirthDeath::OnDeath);
}

// Only the listeners come and go with the boat; the base goes on counting without it. Particles
// born while the boat was away therefore cause no late sound when it enters.
void ParticlesSoundOnBirthDeath::OnTriggerEnter(Collider& other) {
  if (!IsBoat(other)) return;
  _onParticleBirth.Add(this, &ParticlesSoundOnBirthDeath::OnBirth);
  _onParticleDeath.Add(this, &ParticlesSoundOnBirthDeath::OnDeath);
}

void ParticlesSoundOnBirthDeath::OnTriggerExit(Collider& other) {
  if (!IsBoat(other)) return;
  _onParticleBirth.Remove(this, &ParticlesSoundOnBirthDeath::OnBirth);
  _onParticleDeath.Remove(this, &ParticlesSoundOnBirthDeath::OnDeath);
}

void ParticlesSoundOnBirthDeath::OnBirth() { PlayFrom(_birthSoundClips, _volumeBirth); }
void ParticlesSoundOnBirthDeath::OnDeath() { PlayFrom(_deathSoundClips, _volumeDeath); }

void ParticlesSoundOnBirthDeath::PlayFrom(const std::vector<std::shared_ptr<AudioClip>>& clips,
                                          float volume) {
  if (clips.empty() || !_audioSource || !_audioSource->IsEnabled()) return;
  // The drawn number indexes the list unchecked, so the upper bound must be exclusive and the list
  // must not be empty.
  PlayOnce(_audioSource, clips[Random::Range(0, static_cast<int>(clips.size()))], volume);
}

void PearlController::OnFirstFrame() {
  _animator = GetComponent<Animator>();
  if (_transformPearlInnerPart)
    _initialPositionPearlInnerPart = _transformPearlInnerPart->Position();
}

// If the inner part is within SamePlace of where it stood on the first frame, the trigger starts
// the opening. If it has moved further or is gone, the opened state is played directly. The small
// tolerance absorbs rounding in the positions.
void PearlController::KeepShellOpen() {
  if (!_animator) return;
  const bool inPlace =
      _transformPearlInnerPart && glm::length(_transformPearlInnerPart->Position() -
                                              _initialPositionPearlInnerPart) <= SamePlace;
  if (inPlace) {
    _animator->SetTrigger("open");
  } else {
    _animator->Play("Pearl_IdleOpened");
  }
}

void PlayHeroAnimation::OnTriggerEnter(Collider& other) {
  if (!IsBoat(other)) return;
  // Tested before eating, so the object is switched off on the pass after the last bite. With
  // `objectCount` 1, the first pass raises `count` to 1 and the second hides the object.
  if (count == objectCount) {
    Object().SetActive(false);
    return;
  }
  if (Hero* hero = Hero::Current()) hero->PlayAnimationFromBeginning(hero->EatState());
  ++count;
}

void AnimatorIO::SetBool(const std::string& name) {
  if (Ref<Animator> animator = GetComponent<Animator>()) animator->SetBool(name, true);
}

void ParticleSystemEmission::OnCreate() {
  _particle = GetComponent<ParticleSystem>();
  if (!_particle) return;
  // Read once, before Set can change them, so repeated Set(true) calls never overwrite the values
  // that Set(false) restores.
  _rate = _particle->rate;
  _speed = _particle->speed;
  _size = _particle->size;
}

void ParticleSystemEmission::Set(bool on) {
  if (!_particle) return;
  _particle->SetRate(on ? _toEmission : _rate);
  _particle->speed = on ? ParticleRange(_toSpeed) : _speed;
  _particle->size = on ? ParticleRange(_toSize) : _size;
}

void ParticleSystemEmission::SetFor(float seconds) {
  Set(true);
  CallAfter(seconds, [this] { Set(false); });
}

void EnableObjectsWithtime::EnableObject() {
  if (_played) return;
  // Set before the wait, so calls made during it are ignored too.
  _played = true;
  CallAfter(_secondsToWait, [this] {
    // Both the object and this component's position are read when the wait ends, not when it
    // starts.
    if (!_objectTemplate) return;
    _objectTemplate->SetActive(true);
    _objectTemplate->SetPosition(Object().Position());
  });
}

void SoundLoop::OnCreate() {
  loopSourse = GetComponent<AudioSource>();
  if (!loopSourse) return;
  loopSourse->SetPlayOnEnable(false);
  loopSourse->SetLoop(true);
}

void SoundLoop::PlayLoopSound() {
  if (loopSourse) loopSourse->Play();
}

void SoundLoop::StopLoopSound() {
  if (loopSourse) loopSourse->Stop();
}

// Falls off as one over the distance, held between the two volumes. With the defaults, 1 away
// gives 2, cut to 0.7; 5 away gives 0.4; 20 away gives 0.1, raised to 0.2. The early return avoids
// dividing by zero, and std::clamp needs `startVolume` to be no greater than `maxVolume`.
float AddVolumeOverDistance::VolumeAt(float away) const {
  if (away <= 0) return maxVolume;
  return std::clamp(volumeMultiplier / away, startVolume, maxVolume);
}

void AddVolumeOverDistance::OnFirstFrame() {
  if (!source) source = GetComponent<AudioSource>();
  if (!source) return;
  source->SetVolume(startVolume);
  source->SetPlayOnEnable(true);
}

void AddVolumeOverDistance::OnFrame() {
  if (!targetIsNull || !source || !maxVolumePosition) return;
  Ref<SceneObject> to = target ? target : BoatObject();
  if (!to) return;
  const Vec3 a = to->Position(), b = maxVolumePosition->Position();
  // Only one axis counts: with `horizontalDistance` on, a target straight above the point is at
  // distance 0.
  distance = horizontalDistance ? std::abs(a.x - b.x) : std::abs(a.y - b.y);
  source->SetVolume(VolumeAt(distance));
}

void ChangeRigidbodyType::OnCreate() { _rigidbody = GetComponent<Body>(); }

// Kinematic bodies are left alone; others switch between dynamic and static by the distance along
// x. At the default limit of 15, a target 14.9 away makes the body dynamic and one exactly 15 away
// makes it static. The type is set only when it differs, not on every frame.
void ChangeRigidbodyType::OnFrame() {
  if (!targetIsNull || !_rigidbody || _rigidbody->Type() == BodyType::Kinematic) return;
  Ref<SceneObject> to = _target ? _target : BoatObject();
  if (!to) return;
  _distance = std::abs(to->Position().x - Object().Position().x);
  const BodyType wanted = _distance < _neededDistance ? BodyType::Dynamic : BodyType::Static;
  if (_rigidbody->Type() != wanted) _rigidbody->SetType(wanted);
}

void TurnAnimation::NextAnimation() {
  if (_animator.empty()) return;
  const Ref<Animator>& animator = _animator[Random::Range(0, static_cast<int>(_animator.size()))];
  if (animator) animator->SetTrigger("Idle");
}

void TriggerSetter::PlayAnimationIdle() {
  if (TurnAnimation::instance) TurnAnimation::instance->NextAnimation();
}

void WaterSplash::OnCreate() { _psys = GetComponent<ParticleSystem>(); }

// With the defaults, a speed of 10 gives particle speeds from 0 to 10, a life of 0.5 + 0.1 * 10 =
// 1.5 and a burst of 10. The burst count drops its fraction, so a speed below 1 bursts nothing.
void WaterSplash::SetSpeed(float v) {
  if (!_psys) return;
  _psys->speed = ParticleRange(0, v);
  _psys->life = ParticleRange(durationMin + durationFactor * v);
  const int count = static_cast<int>(burstFactor * v);
  if (_psys->bursts.empty()) {
    _psys->bursts.push_back({.at = 0, .count = count});
  } else {
    // Overwriting the first burst keeps repeated calls from piling up bursts; later entries stay
    // as they were.
    _psys->bursts.front() = {.at = 0, .count = count};
  }
}

void Statistics::OnFrame() {
  const float delta = Time::Delta();
  // A frame without a time step would divide by zero below.
  if (delta <= 0) return;
  timeleft -= delta;
  accum += Time::Scale() / delta;
  ++frames;
  if (timeleft > 0) return;
  // This is the mean of the single frames' rates, not frames over time. At scale 1, steps of 0.01
  // and 0.03 give (100 + 33.3) / 2, about 67, where frames over time would give 50.
  fps = accum / frames;
  timeleft = updateInterval;
  accum = 0;
  frames = 0;
  verts = 0;
  tris = 0;
  // The search covers the scene's mesh renderers, so it runs once an interval rather than every
  // frame. A mesh shared by two renderers counts twice.
  for (const Ref<MeshRenderer>& each : FindComponents<MeshRenderer>()) {
    const std::shared_ptr<Mesh>& mesh = each->GetMesh();
    if (!mesh) continue;
    verts += mesh->VertexCount();
    for (int sub = 0; sub < mesh->SubMeshCount(); ++sub)
      tris += static_cast<int>(mesh->Triangles(sub).size()) / 3;
  }
}

namespace {

// A comma goes in wherever the digits left are a multiple of three: "1234567" gets one with six
// left and one with three left, giving "1,234,567". The wide type lets even the lowest int be
// negated without overflow.
std::string Grouped(long long value) {
  std::string digits = std::to_string(value < 0 ? -value : value), out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return value < 0 ? "-" + out : out;
}

}  // namespace

std::string Statistics::FpsLine(float fps) {
  const long long whole = std::llround(fps);
  return (whole == 0 ? std::string() : Grouped(whole)) + "  FPS1";
}

std::string Statistics::CountLine(int count, std::string_view label) {
  return fmt::format("{} {}", Grouped(count), label);
}

void Statistics::OnOverlay() {
  if (!Show_Stats) return;
  // Each label is as wide as the screen and a fiftieth of it high, one under the other.
  const Rect area{80, 20, 160, 100};
  // Whole-number division: a screen 1080 high gives lines of 21. One 500 high gives lines of 10,
  // while the letters stay at 12.
  const float width = static_cast<float>(Screen::Width()),
              height = static_cast<float>(Screen::Height() / 50);
  const OverlayLabelStyle style{.size = std::max(12.f, height), .color = Color::Black};
  float y = area.y;
  // `y` moves on only for a line that is drawn, so a switched-off line leaves no gap.
  auto line = [&](const std::string& text) {
    Label({area.x, y, width, height}, text, style);
    y += height;
  };
  if (Show_FPS) line(FpsLine(fps));
  if (Show_Tris) line(CountLine(tris, "TRIS"));
  if (Show_Verts) line(CountLine(verts, "verts"));
}

// Reads the whole subtree by recursion and keeps no reference to its objects, only values and the
// shared sprites. Of the components, just the sprite renderer and the sorting group are taken.
Decor::Decor(const SceneObject& from) : name(from.Name()) {
  _dtransform = {from.LocalPosition(), from.LocalScale(), from.LocalRotation()};
  if (Ref<SpriteRenderer> renderer = from.GetComponent<SpriteRenderer>()) {
    _drenderer = {renderer->GetSprite(), renderer->GetColor(),    renderer->FlipX(),
                  renderer->FlipY(),     renderer->GetDrawMode(), renderer->Size(),
                  renderer->Order()};
  }
  // The order stays empty when there is no group, which Create must tell apart from a group of
  // order 0.
  if (Ref<SortingGroup> group = from.GetComponent<SortingGroup>()) _dsorting.order = group->Order();
  for (const SceneObject& child : from.Children()) _children.emplace_back(child);
}

Ref<SceneObject> Decor::Create(Ref<SceneObject> parent) const {
  Ref<SceneObject> made = SceneObject::Create(name, parent);
  made->SetLocalPosition(_dtransform.position);
  made->SetLocalRotation(_dtransform.rotation);
  made->SetLocalScale(_dtransform.scale);
  if (_drenderer.sprite) {
    Ref<SpriteRenderer> renderer = made->GetOrAddComponent<SpriteRenderer>();
    renderer->SetSprite(_drenderer.sprite);
    renderer->SetColor(_drenderer.color);
    renderer->SetFlipX(_drenderer.flipX);
    renderer->SetFlipY(_drenderer.flipY);
    renderer->SetDrawMode(_drenderer.drawMode);
    renderer->SetSize(_drenderer.size);
    renderer->SetOrder(_drenderer.sortingOrder);
  }
  if (_dsorting.order) made->GetOrAddComponent<SortingGroup>()->SetOrder(*_dsorting.order);
  // A skipped child takes its whole subtree with it. The name of the root itself is not tested.
  for (const Decor& child : _children)
    if (child.name != ConstantsBoat::lockObject) child.Create(made);
  return made;
}

void Decor::RemoveByName(std::string_view value) {
  // The index moves on only past a child that is kept, since erasing shifts the next one into the
  // same place. Kept children are searched in turn.
  for (size_t i = 0; i < _children.size();) {
    if (_children[i].name == value) {
      _children.erase(_children.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      _children[i++].RemoveByName(value);
    }
  }
}

void DecorCopy::Copy() {
  if (!_from) return;
  Decor decor(*_from);
  // An empty `_leaveOut` means that nothing is left out; passed on, it would remove children
  // without a name.
  if (!_leaveOut.empty()) decor.RemoveByName(_leaveOut);
  Ref<SceneObject> made = decor.Create(_parent ? _parent : Ref<SceneObject>(_from->Parent()));
  ++_copies;
  // Replaces the position Create has set. `_copies` is already raised, so with the default step
  // the first copy stands 2 along x from the source and the third stands 6.
  made->SetLocalPosition(_from->LocalPosition() + _step * static_cast<float>(_copies));
}

}  // namespace Boats
