// The rocket workshop: once started, the launch pad shows and the camera looks at it, and a tray of
// parts of one kind shows at a time (jets, bases, wings, antennas). The child drags a part and lets
// go anywhere: it flies onto the rocket at the current slot, its tray goes and the next one comes.
// A wing goes on as a pair. A part on the rocket dragged again goes back to its tray; only the part
// placed last comes off, as the colliders of those it covers are off.
#pragma once

#include <array>
#include <stack>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace Planes::RocketConstructor {

class MainRocket;
class RocketParts;
class SpawnController;

enum class PartType { Jet, Base, Wing, Antenna, All };

using Slots = std::array<Vec2, 3>;

// The workshop's own switch: the zone it stands in starts it and resets it.
class RocketConstructorBehaviour : public Component {
 public:
  static inline Ref<RocketConstructorBehaviour> instance;

  float MoveSpeed() const { return _moveSpeed; }
  float ScaleSpeed() const { return _scaleSpeed; }
  bool GameStarted() const { return _gameStarted; }

  // Starts the first time, resets the next, and so on.
  void Init();
  void StartGame();
  void ResetGame();

  Event<> rocketGameStarted, rocketGameReset;

  // The workshop that `component` stands in, else the last one made.
  static Ref<RocketConstructorBehaviour> Of(const Component& component);
  Ref<MainRocket> Rocket() const;
  Ref<SpawnController> Spawn() const;

 private:
  void OnCreate() override { instance = this; }
  void OnFirstFrame() override;

  Ref<SceneObject> body;
  float _moveSpeed = 0.5f;
  float _scaleSpeed = 0.2f;
  bool _gameStarted = false;

  ENGINE_COMPONENT(RocketConstructorBehaviour, Component,
                   Fields(body, (_moveSpeed, AtLeast(0)), (_scaleSpeed, AtLeast(0)),
                          rocketGameStarted, rocketGameReset),
                   Operations(Init, StartGame, ResetGame));
};

// The rocket being built. Its child 0 is its own; the parts put on it follow in the order they
// came: 1 the jet, 2 the base, 3 the wing, 4 the wing's copy, 5 the antenna.
class MainRocket : public Component {
 public:
  static inline Ref<MainRocket> instance;

  // Where the next stacked part goes ([0]) and the two wings go ([1], [2]).
  const Slots& RocketTargetPositions() const { return _positionsStack.top(); }
  Ref<SceneObject> FirstWing() const { return firstWing; }
  Ref<SceneObject> SecondWing() const { return secondWing; }

  void AddPartToRocket(RocketParts& part);
  void SetTargetPositions(bool inRocket);
  void ShowParts(bool inRocket);
  // The collider of child `whichChild` + 1 is off while `state` holds.
  void SetColliderState(int whichChild, bool state);
  void WingsMove(RocketParts& wing, bool inRocket);
  void GameStarted();
  void ResetRocket();

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

  static constexpr float WingScaleTime = 0.2f;

  Ref<SceneObject> jetPosition;
  std::stack<Slots> _positionsStack;
  Ref<RocketParts> _rocketPartsScript;
  PartType _partType = PartType::Jet;
  Ref<SceneObject> firstWing, secondWing;
  Vec2 _mainRocketStartPosition{0};
  Tween _firstWingTween, _secondWingTween;

  ENGINE_COMPONENT(MainRocket, Component, Fields(jetPosition));
};

// The trays: the i-th part of each stands at the i-th slot, and one tray shows at a time.
class SpawnController : public Component {
 public:
  static inline Ref<SpawnController> instance;

  int CurrentArrayIndex() const { return _currentArrayIndex; }
  // The parts of the tray of that kind; none for `All`.
  const std::vector<Ref<SceneObject>>& Tray(PartType which) const;

  void ShowParts(bool movedToRocket);
  void ChangeArrayState(PartType which, float endScale, float duration);
  void SetArrayState(const std::vector<Ref<SceneObject>>& array, float endScale, float duration);
  void MoveArrayToPositions(const std::vector<Ref<SceneObject>>& array);
  void GameStarted();
  void ResetSpawn();

  Event<> disableColliders, enableColliders;

 private:
  void OnCreate() override { instance = this; }
  void OnFirstFrame() override;
  void OnDestroy() override;

  int _currentArrayIndex = 0;
  Ref<SceneObject> mainRocket;
  std::vector<Ref<SceneObject>> positions;
  std::vector<Ref<SceneObject>> jets, bases, wings, antenns;
  float _scaleDuration = 0.2f;

  ENGINE_COMPONENT(SpawnController, Component,
                   Fields(mainRocket, positions, jets, bases, wings, antenns, disableColliders,
                          enableColliders));
};

// Faint, breathing outlines of the tray's part where it will go on the rocket (both wings for the
// wings' tray), so that a child sees where to bring it. They show while the workshop is started
// and a tray is shown, and follow the slots as parts come and go.
class RocketSlotGhosts : public Component {
 private:
  void OnFrame() override;
  void Hide();

  static constexpr float PulseSeconds = 1.2f;

  // [0] for the stacked parts and the first wing, [1] for the second wing.
  std::vector<Ref<SpriteRenderer>> _ghosts;
  float _minAlpha = 0.25f, _maxAlpha = 0.55f;

  ENGINE_COMPONENT(RocketSlotGhosts, Component,
                   Fields(_ghosts, (_minAlpha, AtLeast(0)), (_maxAlpha, AtLeast(0))));
};

// A part in a tray. It carries a drag and a collider beside it.
class RocketParts : public Component {
 public:
  PartType Type() const { return partType; }
  bool InMainRocket() const { return _inMainRocket; }
  void SetInMainRocket(bool in) { _inMainRocket = in; }
  Ref<SceneObject> SpawnTransform() const { return spawnTransform; }
  Vec2 OnSpawnPosition() const { return onSpawnPosition; }

  // The slots this part offers on the rocket, as its target transforms stand now.
  const Slots& GetTargetPositions();
  void DragStart();
  void MoveParts();
  void DisableCollider();
  void ReturnCollidersState();
  void GameStarted();
  void ResetPositions();

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;
  void Unlisten();

  PartType partType = PartType::Jet;
  Ref<SceneObject> spawnTransform;
  std::vector<Ref<SceneObject>> targetTransforms;
  Slots PartTargetPositions{};
  Vec2 onSpawnPosition{0};
  bool _inMainRocket = false;
  Ref<Collider> _col;
  bool _colState = true;
  float _moveSpeed = 0.5f, _scaleSpeed = 0.2f;
  Tween _move, _scale;

  ENGINE_COMPONENT(RocketParts, Component, Fields(partType, targetTransforms),
                   Operations(DragStart, MoveParts));
};

}  // namespace Planes::RocketConstructor
