// The night sky high above the clouds: star fields that slide down into view as the camera
// climbs and leapfrog each other so the sky never ends, and constellations that come one at a
// time beside the view, their lines fading in, and go back when left behind.
#pragma once

#include <deque>
#include <vector>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/renderers/LineRenderer.h"
#include "games/planes/spawning/Spawners.h"

namespace Planes {
class PlaneCamera;
}

namespace Planes::Stars {

class StarsManager : public Component {
 public:
  bool AreStarsEnabled() const { return _areStarsEnabled; }
  float CurrentPosY() const { return _currentPosY; }
  int StarsCount() const { return _starsCount; }
  bool IsPlaneWithinRange() const { return _isPlaneHigh; }
  void UpdateStarsPositionX();
  void EnableEmission();
  void DisableEmission();

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnPhysicsStep() override;
  void OnFrame() override;
  void SetEmission(bool on);

  std::vector<Ref<SceneObject>> _listStars;
  float _cameraMinY = 80;
  float _starsLength = 500;
  int _starsCount = -1;
  int _currentStarsIndex = 0;
  float _hidePosY = 500, _showPosY = 100;
  float yToStartMove = 0.25f;
  float _currentPosY = 500;
  bool _isPlaneHigh = false;
  bool _areStarsEnabled = false;
  Ref<PlaneCamera> _planeCamera;

  ENGINE_COMPONENT(StarsManager, Component,
                   Fields(_listStars, _cameraMinY, (_starsLength, AtLeast(1)), _hidePosY, _showPosY,
                          (yToStartMove, Between(0, 1))));
};

}  // namespace Planes::Stars

namespace Planes {

class ConstellationSpawnedObject : public Component {
 public:
  void Init(Ref<SceneObject> camera, float awayDistance);
  void Spawn(Vec3 position, Vec3 direction);
  bool IsAway() const { return _isAway; }

  Callback<Ref<ConstellationSpawnedObject>> OnAway;

 private:
  void OnLateFrame() override;

  Ref<SceneObject> _cameraGo;
  float _awayDistance = 0;
  bool _isAway = true;
  Vec3 _direction{1, 0, 0};
  Event<> _onAway;

  ENGINE_COMPONENT(ConstellationSpawnedObject, Component, Fields(_onAway));
};

class ConstellarSpawner : public Environment::Spawning::SpawnerBase {
 public:
  static constexpr float DeepCameraZDepth = 100;

  void Init() override;
  void OnAway(Ref<ConstellationSpawnedObject> constellation);
  bool IsSpawningAllowed() const;
  int ReadyCount() const { return static_cast<int>(_readyToSpawn.size()); }
  // How many have come out so far.
  int SpawnCount() const { return _spawnCount; }

 private:
  void OnFirstFrame() override;
  Task<> SpawnLoop();

  bool rightDirection = true;
  std::vector<Ref<SceneObject>> _templates;
  std::deque<Ref<ConstellationSpawnedObject>> _readyToSpawn;
  bool _canSpawn = true;
  int _spawnCount = 0;

  ENGINE_COMPONENT(ConstellarSpawner, SpawnerBase, Fields(rightDirection, _templates));
};

// The lines of a constellation fade in when it is shown, and out when its animation says so.
class ConstellarFade : public Component {
 public:
  static constexpr std::string_view ShouldDisappear = "ShouldDisappear";

  void ConstellarFadeOut();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { _fade.Kill(); }
  void FadeLine(Color from, Color to, float seconds);

  Ref<LineRenderer> _connection;
  Ref<Animator> _animator;
  Color connectionColorO = Color::White.WithAlpha(0);
  Color connectionColorI = Color::White.WithAlpha(0.15f);
  Tween _fade;

  ENGINE_COMPONENT(ConstellarFade, Component, Fields(connectionColorO, connectionColorI),
                   Operations(ConstellarFadeOut));
};

}  // namespace Planes
