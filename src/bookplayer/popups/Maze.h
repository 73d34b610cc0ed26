#pragma once

#include <optional>
#include <vector>

#include "bookplayer/actions/BaseAction.h"
#include "bookplayer/components/BaseComponent.h"
#include "bookplayer/popups/BasePopup.h"
#include "engine/Engine.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/render/Texture.h"

namespace BookPlayer {

class Maze;

struct Cell {
  int column = 0, row = 0;
  bool operator==(const Cell&) const = default;
};

// A node of a maze popup as an element of the grid: the hero steered by the finger, an enemy that
// wanders the corridors, a trail that follows the hero, or what the hero bumps into or solves.
// Positions are in cells; (c, r) is the centre of a cell and rows grow upwards.
class MazeComponent : public BaseComponent {
 public:
  enum class Type { None, Collision, Solve, Hero, Enemy, Trail };
  enum class Direction { None, Up, Down, Left, Right };

  void Initialize(Hashtable data) override;
  void Reset() override;

  void SetPosition(float column, float row);
  bool IsCellEmpty(int column, int row) const;
  // Whether no other element blocks the position that this is about to move to.
  bool IsWalkable(float column, float row, Direction direction) const;
  // The collision switch, which a copy shares with its original.
  bool CollisionEnabled() const;
  // The finger on the board's cell (column, row); both negative when it is up.
  void MoveHeroTo(float column, float row, bool mouseDown);
  void MoveHeroFingerUp();
  void Spawn();
  bool Move(Direction direction);
  bool MoveAlignPosition(Direction direction);

  bool mazeCollisionEnabled = true;
  Ref<Maze> maze;
  Type type = Type::None;
  bool trigger = false;
  Ref<MazeComponent> cloneOf;
  bool joystickControl = true;
  // Walkable cells by column + row x columns; none outside an open maze.
  std::optional<std::vector<bool>> map;
  std::vector<Cell> spawnPoints, winPoints;
  float column = 0, row = 0;
  float speed = 6;
  Direction moveDirection = Direction::None;
  std::vector<Ref<MazeComponent>> activeCollisions;
  float targetHeroColumn = -1, targetHeroRow = -1;
  float joystickPressColumn = -1, joystickPressRow = -1;
  bool fingerDown = false, useJoystick = false;
  float joystickDeltaX = 0, joystickDeltaY = 0;
  Vec3 defaultScale{0, 0, 0};

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  bool Steps(Direction direction, bool (MazeComponent::*step)(Direction, float));
  bool MoveStep(Direction direction, float dt);
  bool AlignStep(Direction direction, float dt);
  // Between cells it goes on to the next half-cell mark, then the next cell; false on a cell.
  bool MoveBetweenCells();
  void HeroMovement();
  void SteerDirectly();
  void HeroCollisions();
  void EnemyMovement();
  void TrailMovement();
  void TrailCollisions();
  void FireCollisionActions(const MazeComponent& element, std::string_view exit) const;

  ENGINE_COMPONENT(MazeComponent, BaseComponent);
};

// The board of the maze popup: the picture and the grid. It lives, inactive, in the player's popup
// canvas, hands the scene's elements their cells and steers the hero towards the finger.
class Maze : public Component {
 public:
  static constexpr float SCALE = 0.038f;
  static constexpr float Width = 1024 * SCALE, Height = 768 * SCALE;

  // Builds no game, and logs why, unless both sizes are at least 1.
  void Create(Ref<Scene> scene, std::shared_ptr<Texture> image, int columns, int rows,
              const Hashtable& objects, bool joystickControl, Callback<> onComplete);
  Vec3 MazeToWorldPosition(float column, float row) const;
  Vec2 WorldToMazePosition(Vec3 position) const;
  // A shortest path of orthogonal steps over the cells that `mover` may walk, from `from` to `to`
  // and both included; empty when there is none.
  std::vector<Cell> FindPath(Cell from, Cell to, const MazeComponent& mover) const;
  void Win();

  Ref<RawImage> image;
  Ref<Scene> scene;
  int columns = 0, rows = 0;
  std::vector<Ref<MazeComponent>> entities;
  bool won = false;
  Ref<MazeComponent> heroComponent;
  Callback<> onComplete;

 private:
  void OnFrame() override;

  ENGINE_COMPONENT(Maze, Component, Fields(image));
};

// The scene "popup" "maze".
class MazePopup : public BasePopup {
 public:
  void Initialize() override;
  void PreparePlaying() override;
  void StopPlaying() override;

  std::shared_ptr<Texture> image;

 private:
  Ref<Maze> Board() const;

  ENGINE_COMPONENT(MazePopup, BasePopup);
};

// While started, the hero touching its node's element fires "In", and leaving it "Out".
class MazeOnCollisionAction : public BaseAction {
 public:
  void Start() override;
  // When its scene stops; stopping the action alone leaves it listening.
  void ResetAction() override;

  bool isActive = false;
};

// The hero touching its node's solve element fires "In".
class MazeOnSolveAction : public BaseAction {};

// The maze completes it on a win instead of closing.
class MazeOnCompleteAction : public BaseAction {};

// Start lets its node's element block and be touched; stop lets the hero pass through it.
class MazeToggleCollisionAction : public BaseAction {
 public:
  void Start() override;
  void Stop() override;
};

}  // namespace BookPlayer
