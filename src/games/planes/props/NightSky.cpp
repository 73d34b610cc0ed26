/*
 * Star fields and constellations run independently here. StarsManager works out its height in the
 * physics step and applies it in the frame step, where it also moves its fields along x and
 * switches their emission. ConstellarSpawner keeps a queue of inactive copies and lets one out at
 * a time; that copy measures its own distance from the camera and reports through OnAway, which
 * queues it again and allows the next spawn.
 */
#include "games/planes/props/NightSky.h"

#include "games/planes/camera/PlaneCamera.h"

namespace Planes::Stars {

void StarsManager::OnCreate() {
  Vec3 at = Object().Position();
  Object().SetPosition({at.x, _hidePosY, at.z});
  _currentPosY = _hidePosY;
  SetEmission(false);
}

void StarsManager::OnFirstFrame() { _planeCamera = PlaneCamera::instance; }

void StarsManager::OnPhysicsStep() {
  if (!_planeCamera) return;
  float r = _planeCamera->RatioY();
  // Below yToStartMove the sky stays at _hidePosY, then slides linearly to _showPosY as the ratio
  // reaches 1. With 0.25, 500 and 100, a ratio of 0.625 gives t = 0.5 and a height of 300. The
  // test for 1 avoids dividing by zero.
  float t = yToStartMove >= 1 ? 0 : Clamp01((r - yToStartMove) / (1 - yToStartMove));
  _currentPosY = _hidePosY + (_showPosY - _hidePosY) * t;
}

void StarsManager::OnFrame() {
  Vec3 at = Object().Position();
  Object().SetPosition({at.x, _currentPosY, at.z});
  if (!_planeCamera) return;
  Vec3 eye = _planeCamera->Object().Position();
  _isPlaneHigh = eye.y >= _cameraMinY;
  if (!_isPlaneHigh) {
    if (_areStarsEnabled) DisableEmission();
    return;
  }
  float length = _starsLength;
  // The count settles where length * (count - 1) <= eye.x < length * count, so with a length of
  // 500 an x of 700 gives 2. It moves by one step a frame, so a long jump takes several frames to
  // catch up.
  if (eye.x >= length * _starsCount) {
    _starsCount += 1;
    UpdateStarsPositionX();
  }
  if (eye.x < length * _starsCount - length) {
    _starsCount -= 1;
    UpdateStarsPositionX();
  }
  if (!_areStarsEnabled) EnableEmission();
}

// Puts the current field at the far edge of the camera's stretch and the next one at its near
// edge. With two fields of length 500, going from count 1 to 2 leaves one at 500 and takes the
// other from 0 to 1000; going back reverses that. Each call advances the index, so call it once
// per change of count.
void StarsManager::UpdateStarsPositionX() {
  if (_listStars.empty()) return;
  auto place = [&](int index, float x) {
    if (Ref<SceneObject> field = _listStars[index]) {
      field->SetLocalPosition({x, 0, field->LocalPosition().z});
    }
  };
  place(_currentStarsIndex, _starsLength * _starsCount);
  _currentStarsIndex = (_currentStarsIndex + 1) % static_cast<int>(_listStars.size());
  place(_currentStarsIndex, _starsLength * (_starsCount - 1));
}

void StarsManager::EnableEmission() { SetEmission(true); }

void StarsManager::DisableEmission() { SetEmission(false); }

void StarsManager::SetEmission(bool on) {
  _areStarsEnabled = on;
  for (const Ref<SceneObject>& field : _listStars) {
    if (!field) continue;
    if (Ref<ParticleSystem> particles = field->GetComponent<ParticleSystem>()) {
      particles->SetEmitting(on);
      if (on && !particles->IsPlaying()) particles->Play();
    }
  }
}

}  // namespace Planes::Stars

namespace Planes {

void ConstellationSpawnedObject::Init(Ref<SceneObject> camera, float awayDistance) {
  _cameraGo = camera;
  _awayDistance = awayDistance;
  _isAway = false;
}

void ConstellationSpawnedObject::Spawn(Vec3 position, Vec3 direction) {
  // Each time it comes out it counts as here again, so that it goes back once left behind.
  _isAway = false;
  _direction = direction;
  Object().SetPosition(position);
}

void ConstellationSpawnedObject::OnLateFrame() {
  if (_isAway || !_cameraGo) return;
  if (glm::distance(Vec2(_cameraGo->Position()), Vec2(Object().Position())) < _awayDistance) {
    return;
  }
  // Set before the callbacks so that leaving is reported once per spawn; Spawn clears it.
  _isAway = true;
  OnAway(Ref<ConstellationSpawnedObject>(this));
  _onAway();
}

void ConstellarSpawner::OnFirstFrame() {
  SpawnerBase::OnFirstFrame();
  Init();
  StartRoutine(SpawnLoop());
}

void ConstellarSpawner::Init() {
  SpawnerBase::Init();
  for (const Ref<SceneObject>& item : _templates) {
    if (!item) continue;
    Ref<SceneObject> copy = Instantiate(item, Placement{_spawnContainer});
    copy->SetActive(false);
    Ref<ConstellationSpawnedObject> spawned = copy->GetComponent<ConstellationSpawnedObject>();
    if (!spawned) spawned = copy->AddComponent<ConstellationSpawnedObject>();
    spawned->Init(_camera, _awayDistance);
    spawned->OnAway = {this, &ConstellarSpawner::OnAway};
    _readyToSpawn.push_back(spawned);
  }
  isSpawningAllowed = true;
}

bool ConstellarSpawner::IsSpawningAllowed() const {
  if (!_camera) return false;
  float y = _camera->Position().y;
  return y > cameraYMin && y < cameraYMax;
}

Task<> ConstellarSpawner::SpawnLoop() {
  while (true) {
    // Waits a frame whenever nothing can come out. _canSpawn stays false until the constellation
    // in view reports away, so _spawnCount rises by one per outing and two are never let out
    // together.
    if (_readyToSpawn.empty() || !IsSpawningAllowed() || !_canSpawn) {
      co_await NextFrame();
      continue;
    }
    Ref<ConstellationSpawnedObject> next = _readyToSpawn.front();
    _readyToSpawn.pop_front();
    // Retrying without a wait is fine, as the dead entry has already left the queue.
    if (!next) continue;
    Vec3 at = Random::Range(0, 2) < 1 ? GetRandomRight(DeepCameraZDepth)
                                      : GetRandomLeft(DeepCameraZDepth);
    next->Spawn({at.x, at.y, Object().Position().z},
                rightDirection ? Vec3(1, 0, 0) : Vec3(-1, 0, 0));
    next->Object().SetActive(true);
    ++_spawnCount;
    _canSpawn = false;
    co_await Seconds(spawnInterval);
    co_await NextFrame();
  }
}

void ConstellarSpawner::OnAway(Ref<ConstellationSpawnedObject> constellation) {
  // Comes before the null check so that a lost constellation still lets the next one out.
  _canSpawn = true;
  if (!constellation) return;
  constellation->Object().SetActive(false);
  _readyToSpawn.push_back(constellation);
}

void ConstellarFade::OnCreate() {
  _connection = Object().GetComponentInChildren<LineRenderer>(Search::All);
  _animator = Object().GetComponentInChildren<Animator>(Search::All);
}

void ConstellarFade::FadeLine(Color from, Color to, float seconds) {
  // The old fade must end first, or two tweens would write the line's colours at once.
  _fade.Kill();
  if (!_connection) return;
  LineRenderer* line = &*_connection;
  _fade = Tweens::Value<Color>(this, from, to, seconds,
                               [line](Color color) { line->SetColors(color, color); });
}

void ConstellarFade::OnEnable() {
  FadeLine(connectionColorO, connectionColorI, 5);
  if (_animator) _animator->SetBool(ShouldDisappear, false);
}

void ConstellarFade::ConstellarFadeOut() {
  if (_animator) _animator->SetBool(ShouldDisappear, true);
  FadeLine(connectionColorI, connectionColorO, 2);
}

}  // namespace Planes
