/*
 * Runs a grid maze: elements walk, chase or stand on cells while the pointer leads a hero to a
 * goal. Maze::Create gives the elements their open cells, starts and goals from the popup's table,
 * and their OnEnable then places them through Spawn. In a frame the board turns the pointer into a
 * target cell for the first hero, and the moving elements advance in short time steps. Positions
 * count cells, whole numbers meaning the middle of a cell, and rows grow upwards. Elements meet
 * through the board's entity list, and its won flag stops them all.
 */
#include "bookplayer/popups/Maze.h"

#include <cmath>
#include <deque>

#include "bookplayer/Player.h"
#include "bookplayer/components/camera/CameraComponent.h"
#include "bookplayer/model/Node.h"
#include "bookplayer/model/Project.h"
#include "bookplayer/model/Scene.h"
#include "bookplayer/popups/PopupCanvas.h"
#include "bookplayer/resources/AssetsManager.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"

namespace BookPlayer {
namespace {

const PopupKind<MazePopup> kind("maze");
const ComponentKind<MazeComponent> component("maze_component", &BaseBehaviour::mazeComponent);
const ActionKind<MazeOnCollisionAction> onCollision("MazeOnCollision");
const ActionKind<MazeOnSolveAction> onSolve("MazeOnSolve");
const ActionKind<MazeOnCompleteAction> onComplete("MazeOnComplete");
const ActionKind<MazeToggleCollisionAction> toggleCollision("MazeToggleCollision");

using Type = MazeComponent::Type;
using Direction = MazeComponent::Direction;

// In seconds. A long frame counts as one second at most and is cut into steps of 0.02, so at speed
// 6 an element moves 0.12 of a cell between checks and cannot jump a wall.
constexpr float MostFrame = 1, LongestStep = 0.02f;
// Reach in cells, measured on each axis apart. A blocking enemy stops the hero at just under one
// cell, so its reach has to be wider than that for the contact to count.
constexpr float Touch = 0.75f, EnemyTouch = 1.25f;

// Exact comparison works here because the movement code assigns whole and half marks outright
// instead of hoping to land on them.
bool Whole(float v) { return v == std::floor(v); }
bool OnHalf(float v) { return Whole(v * 2); }
float Towards(float from, float to) { return from < to ? 1.f : -1.f; }

// Spawned copies defer to the element they came from, so switching its collision switches the
// copies too, and actions aimed at it also answer for them.
const MazeComponent& Original(const MazeComponent& element) {
  return element.cloneOf ? *element.cloneOf : element;
}

// The cells of a map entry: a list of whole numbers only.
std::optional<std::vector<int>> CellsOf(const Value& value) {
  if (value.Is<std::vector<int32_t>>()) return value.As<std::vector<int32_t>>();
  // Two numbers alone are written as a pair.
  if (value.Is<Vec2>()) {
    Vec2 pair = value.As<Vec2>();
    // A fraction rejects the whole entry instead of being rounded to a cell nobody listed.
    if (!Whole(pair.x) || !Whole(pair.y)) return std::nullopt;
    return std::vector<int>{int(pair.x), int(pair.y)};
  }
  ArrayList list = ListOf(value);
  if (!list) return std::nullopt;
  std::vector<int> cells;
  for (const Value& item : list) {
    // One item of another kind makes the entire list void; Create then skips that map entry.
    if (!item.Is<int32_t>() && !item.Is<int64_t>()) return std::nullopt;
    cells.push_back(NumberOf(item));
  }
  return cells;
}

// The way from a cell to a neighbouring one, or none.
MazeComponent::Direction StepTowards(Cell from, Cell to) {
  using Direction = MazeComponent::Direction;
  // Columns are compared first, so cells that differ both ways give a horizontal step. Neighbours
  // from FindPath differ one way only.
  if (to.column != from.column) return to.column > from.column ? Direction::Right : Direction::Left;
  if (to.row != from.row) return to.row > from.row ? Direction::Up : Direction::Down;
  return Direction::None;
}

}  // namespace

// The element.

void MazeComponent::Initialize(Hashtable data) {
  type = Choose(data["type"],
                {{"collision", Type::Collision},
                 {"solve", Type::Solve},
                 {"hero", Type::Hero},
                 {"enemy", Type::Enemy},
                 {"trail", Type::Trail}},
                Type::None);
  // A trigger does not block movement, yet the hero's touch is still noticed.
  trigger = data.Get("is_trigger", false);
}

void MazeComponent::Reset() {
  moveDirection = Direction::None;
  mazeCollisionEnabled = true;
  // Zero stands for "no resting scale stored". It is cleared before MoveHeroTo below, which would
  // otherwise start a scale tween.
  defaultScale = Vec3(0, 0, 0);
  if (map) Object().SetActive(true);
  speed = type == Type::Enemy ? 3 : 6;
  MoveHeroTo(-1, -1, false);
}

void MazeComponent::OnEnable() {
  moveDirection = Direction::None;
  float size = maze ? float(std::max(maze->columns, maze->rows)) : 32;
  // Speed follows the longer side of the grid, so crossing the board takes the same time on any
  // grid: 32 cells give a hero 6 cells a second, 16 cells give 3.
  speed = (type == Type::Enemy ? 3 : 6) * size / 32;
  Spawn();
}

// Tweens are killed under both keys, since the scale runs on the object and its completion belongs
// to this component. A copy leaves the entity list before it is destroyed; an original gets its
// resting scale back in case it was stopped while enlarged.
void MazeComponent::OnDisable() {
  Tweens::Kill(this);
  Tweens::Kill(&Object());
  if (cloneOf) {
    if (maze) std::erase(maze->entities, Ref<MazeComponent>(this));
    Object().Destroy();
  } else if (defaultScale != Vec3(0, 0, 0)) {
    Object().SetLocalScale(defaultScale);
  }
}

void MazeComponent::SetPosition(float c, float r) {
  column = c;
  row = r;
  if (maze) Object().SetLocalPosition(maze->MazeToWorldPosition(c, r));
}

// True where the map lets this element stand. Cells beyond the grid count as closed, so callers
// may ask about neighbours at the edge. The range test must come before the lookup: with 10
// columns, column 2 of row 3 is index 32, while column 12 of row 2 would hit the same index.
bool MazeComponent::IsCellEmpty(int c, int r) const {
  if (!maze || !map || c < 0 || r < 0 || c >= maze->columns || r >= maze->rows) return false;
  return (*map)[size_t(c + r * maze->columns)];
}

bool MazeComponent::CollisionEnabled() const { return Original(*this).mazeCollisionEnabled; }

// Looks at other elements only; walls are MoveStep's concern. An element blocks when it is less
// than one cell away on both axes and lies ahead. With one at column 5, moving right to 4.2 on its
// row is refused but moving left is not, so overlapping elements can part.
bool MazeComponent::IsWalkable(float c, float r, Direction direction) const {
  if (!map || !maze) return false;
  for (const Ref<MazeComponent>& other : maze->entities) {
    if (!other || other.Get() == this || other->trigger || !other->CollisionEnabled()) continue;
    // These exceptions run one way: a hero passes through trails, but a trail is held up by a
    // hero.
    if (type == Type::Hero && other->type == Type::Trail) continue;
    if (other->type == Type::Solve) continue;
    if (type == Type::Hero && other->type == Type::Hero) continue;
    float dx = other->column - c, dy = other->row - r;
    if (std::abs(dx) >= 1 || std::abs(dy) >= 1) continue;
    if ((direction == Direction::Left && dx < 0) || (direction == Direction::Right && dx > 0) ||
        (direction == Direction::Down && dy < 0) || (direction == Direction::Up && dy > 0)) {
      return false;
    }
  }
  return true;
}

void MazeComponent::MoveHeroTo(float c, float r, bool mouseDown) {
  // Two negative coordinates cancel the target and the virtual joystick, and let the element
  // shrink back to its resting scale.
  if (c < 0 && r < 0) {
    fingerDown = false;
    joystickDeltaX = joystickDeltaY = 0;
    targetHeroColumn = targetHeroRow = -1;
    joystickPressColumn = joystickPressRow = -1;
    if (defaultScale != Vec3(0, 0, 0)) Tweens::Scale(&Object(), defaultScale, 0.25f);
    return;
  }
  bool near = std::abs(c - column) <= 1 && std::abs(r - row) <= 1;
  // The way of steering is chosen on the press and kept for the whole drag: pressing within a cell
  // of the hero leads it by path, pressing further off uses the joystick if the scene allows it.
  if (mouseDown) useJoystick = !near && joystickControl;
  int columns = maze ? maze->columns : 1, rows = maze ? maze->rows : 1;
  targetHeroColumn = std::clamp(c, 0.f, float(columns - 1));
  targetHeroRow = std::clamp(r, 0.f, float(rows - 1));
  fingerDown = true;
  if (near && mouseDown) {
    // Stored just once, because on a later press the object may still be enlarged and its current
    // scale would be taken for the normal one.
    if (defaultScale == Vec3(0, 0, 0)) defaultScale = Object().LocalScale();
    Ref<SceneObject> object = &Object();
    Vec3 normal = defaultScale;
    // Swells to 1.5, then rests at 1.25 until the finger lifts.
    Tweens::Scale(object, normal * 1.5f, 0.25f).OnComplete(this, [object, normal] {
      Tweens::Scale(object, normal * 1.25f, 0.1f);
    });
  }
}

void MazeComponent::MoveHeroFingerUp() {
  // The board calls this on every frame without a press, so this test keeps the shrinking tween
  // from restarting each time. The target stays, and a hero led by path walks on to it after the
  // finger lifts.
  if (!fingerDown) return;
  fingerDown = false;
  joystickDeltaX = joystickDeltaY = 0;
  if (defaultScale != Vec3(0, 0, 0)) Tweens::Scale(&Object(), defaultScale, 0.1f);
}

void MazeComponent::Spawn() {
  if (!map || spawnPoints.empty() || !maze) return;
  Object().SetActive(true);
  if (type == Type::Hero || type == Type::Enemy || type == Type::Trail) {
    // Moving elements take one of their starts at random and drop any target left from before.
    Cell start = Random::Pick(spawnPoints);
    SetPosition(float(start.column), float(start.row));
    MoveHeroTo(-1, -1, false);
    MoveHeroFingerUp();
    return;
  }
  SetPosition(float(spawnPoints[0].column), float(spawnPoints[0].row));
  // Standing elements occupy all their cells: with three spawn points the original takes the first
  // and two copies take the others. A copy makes no copies of its own.
  if (cloneOf || !node || !node->parent) return;
  for (size_t i = 1; i < spawnPoints.size(); ++i) {
    Ref<Node> copy = node->parent->CreateChild<Node>(node->data.Clone());
    Ref<MazeComponent> element = copy->mazeComponent;
    if (!element) continue;
    element->cloneOf = this;
    element->maze = maze;
    element->map = map;
    element->SetPosition(float(spawnPoints[i].column), float(spawnPoints[i].row));
    maze->entities.push_back(element);
  }
}

bool MazeComponent::Steps(Direction direction, bool (MazeComponent::*step)(Direction, float)) {
  // A frame of 0.05 seconds runs as steps of 0.02, 0.02 and 0.01. The first step that returns
  // false ends the movement and the rest of the frame's time is dropped.
  float left = std::clamp(Time::Delta(), 0.f, MostFrame);
  while (left > 0) {
    float dt = std::min(left, LongestStep);
    left -= dt;
    if (!(this->*step)(direction, dt)) return false;
  }
  return true;
}

bool MazeComponent::Move(Direction direction) { return Steps(direction, &MazeComponent::MoveStep); }

bool MazeComponent::MoveAlignPosition(Direction direction) {
  return Steps(direction, &MazeComponent::AlignStep);
}

// Moves one short step and returns false when something stops it. Another element ahead leaves the
// position untouched; a wall puts the element back onto its cell.
bool MazeComponent::MoveStep(Direction direction, float dt) {
  float s = speed * dt, a = column, b = row;
  switch (direction) {
    case Direction::Up:
      b = row + s;
      break;
    case Direction::Down:
      b = row - s;
      break;
    case Direction::Left:
      a = column - s;
      break;
    case Direction::Right:
      a = column + s;
      break;
    case Direction::None:
      return false;
  }
  if (!IsWalkable(a, b, direction)) return false;
  bool vertical = direction == Direction::Up || direction == Direction::Down;
  // The line is the row or column being entered. While it stays the same, the walls were already
  // checked: going up from row 3 to 3.1 changes it from 3 to 4 and needs a check, going on from
  // 3.1 to 3.2 does not.
  int line = 0;
  bool same = false;
  switch (direction) {
    case Direction::Up:
      line = int(std::ceil(b)), same = line == int(std::ceil(row));
      break;
    case Direction::Down:
      line = int(std::floor(b)), same = line == int(std::floor(row));
      break;
    case Direction::Left:
      line = int(std::floor(a)), same = line == int(std::floor(column));
      break;
    default:
      line = int(std::ceil(a)), same = line == int(std::ceil(column));
      break;
  }
  if (same) {
    SetPosition(a, b);
    return true;
  }
  // Near a corner the cross axis slides onto the opening.
  auto empty = [&](int k) { return vertical ? IsCellEmpty(k, line) : IsCellEmpty(line, k); };
  // The coordinate across the movement. If it is within a tenth of an open cell whose neighbour is
  // closed, it snaps to the open one: 4.95 becomes 5 when cell 4 is closed, 4.05 becomes 4 when
  // cell 5 is.
  float v = vertical ? a : b;
  float f = v - std::floor(v);
  if (f > 0.9f) {
    int k = int(std::floor(v));
    if (!empty(k) && empty(k + 1)) v = float(k + 1), f = 0;
  }
  if (f < 0.1f) {
    int k = int(std::floor(v));
    if (!empty(k + 1) && empty(k)) v = float(k), f = 0;
  }
  int k = int(std::floor(v));
  f = v - float(k);
  // An element between two cells covers both, so at 4.5 cells 4 and 5 must both be open.
  bool free = empty(k) && (vertical ? Whole(v) || empty(k + 1) : f <= 0.1f || empty(k + 1));
  if (vertical)
    a = v;
  else
    b = v;
  if (free) {
    SetPosition(a, b);
    return true;
  }
  // Against a wall the element rests on the cell it was crossing. Up from 2.95 to 3.05 gives
  // floor(3.05), down from 3.05 to 2.95 gives the floor of the old row, and both are 3.
  switch (direction) {
    case Direction::Up:
      b = std::floor(b);
      break;
    case Direction::Down:
      b = std::floor(row);
      break;
    case Direction::Left:
      a = std::floor(column);
      break;
    default:
      a = std::floor(a);
      break;
  }
  SetPosition(a, b);
  return false;
}

bool MazeComponent::AlignStep(Direction direction, float dt) {
  float s = speed * dt;
  // The value is a reference to column or row, so SetPosition already sees the change. Stops
  // exactly on the mark and returns false there, which ends the loop in Steps: at speed 6, column
  // 2.3 goes right to 2.42, then to 2.5 instead of 2.54.
  auto go = [&](float& value, float mark, float to) {
    bool past = mark >= value ? to >= mark : to <= mark;
    value = past ? mark : to;
    SetPosition(column, row);
    return !past;
  };
  switch (direction) {
    case Direction::Right:
      if (!OnHalf(column)) return go(column, std::ceil(column * 2) / 2, column + s);
      break;
    case Direction::Left:
      if (!OnHalf(column)) return go(column, std::floor(column * 2) / 2, column - s);
      break;
    case Direction::Up:
      if (!OnHalf(row)) return go(row, std::ceil(row * 2) / 2, row + s);
      break;
    case Direction::Down:
      if (!OnHalf(row)) return go(row, std::floor(row * 2) / 2, row - s);
      break;
    case Direction::None:
      break;
  }
  return true;
}

void MazeComponent::OnFrame() {
  if (!maze || !map || maze->won) return;
  switch (type) {
    case Type::Hero:
      // Movement comes first, so contacts and goals are judged at the new position.
      HeroMovement();
      HeroCollisions();
      break;
    case Type::Enemy:
      EnemyMovement();
      break;
    case Type::Trail:
      TrailMovement();
      TrailCollisions();
      break;
    default:
      break;
  }
}

bool MazeComponent::MoveBetweenCells() {
  // False only on a whole cell, which is where the callers may choose a new direction. Anywhere
  // else the last direction is carried on, pausing at half marks.
  if (Whole(column) && Whole(row)) return false;
  if (!OnHalf(column) || !OnHalf(row))
    MoveAlignPosition(moveDirection);
  else
    Move(moveDirection);
  return true;
}

void MazeComponent::HeroMovement() {
  if (MoveBetweenCells() || targetHeroColumn < 0) return;
  float toColumn = targetHeroColumn, toRow = targetHeroRow;
  if (joystickControl && useJoystick) {
    if (!fingerDown) {
      joystickPressColumn = joystickPressRow = -1;
      joystickDeltaX = joystickDeltaY = 0;
      return;
    }
    // The first frame of the drag fixes the centre of the joystick; movement comes from what the
    // finger does afterwards.
    if (joystickPressColumn < 0) {
      joystickPressColumn = targetHeroColumn;
      joystickPressRow = targetHeroRow;
      return;
    }
    float dx = targetHeroColumn - joystickPressColumn, dy = targetHeroRow - joystickPressRow;
    // The weaker axis is dropped when it is under three quarters of the other: a drag of 4 by 2
    // becomes 4 by 0, while 4 by 3.5 stays slanted.
    if (std::abs(dx) < 0.75f * std::abs(dy)) dx = 0;
    if (std::abs(dy) < 0.75f * std::abs(dx)) dy = 0;
    float l = float(maze->columns) / 32, m = float(maze->rows) / 24;
    // A drag counts from 2 cells on a 32 by 24 grid, and in proportion on others. The centre then
    // moves to the finger, so a change of direction is measured from there; until the next such
    // drag the last one stays in force.
    if (std::abs(dx) >= 2 * l || std::abs(dy) >= 2 * m) {
      joystickDeltaX = dx;
      joystickDeltaY = dy;
      joystickPressColumn = targetHeroColumn;
      joystickPressRow = targetHeroRow;
    }
    // Puts the target well ahead of the hero, beyond the two cells SteerDirectly asks for: a drag
    // of 2 on 32 columns aims 6 columns on.
    toColumn = column + joystickDeltaX * 3 / l;
    toRow = row + joystickDeltaY * 3 / m;
  } else {
    std::vector<Cell> path =
        maze->FindPath({int(column), int(row)}, {int(targetHeroColumn), int(targetHeroRow)}, *this);
    float n = float(path.size());
    // The path is followed only when it makes no detour. From (2,2) to (5,4) the shortest has 3 +
    // 2 + 1 = 6 cells with the start included; one of 8 cells is left to direct steering.
    if (!path.empty() &&
        std::abs(column - targetHeroColumn) + 1 + std::abs(row - targetHeroRow) >= n) {
      Cell next = path[0];
      if (next == Cell{int(column), int(row)} && path.size() > 1) next = path[1];
      Direction direction = StepTowards({int(column), int(row)}, next);
      if (direction == Direction::None) return;
      moveDirection = direction;
      Move(direction);
      return;
    }
  }
  // Lends the computed target to SteerDirectly and keeps the finger's own in the locals. It has to
  // be put back, as the joystick measures its next drag from it.
  targetHeroColumn = std::exchange(toColumn, targetHeroColumn);
  targetHeroRow = std::exchange(toRow, targetHeroRow);
  SteerDirectly();
  targetHeroColumn = toColumn;
  targetHeroRow = toRow;
}

// Straight towards the target, the longer way first, with a nudge round a corner.
void MazeComponent::SteerDirectly() {
  if (!fingerDown) return;
  // Cut to whole cells, so a distance of 1.9 counts as 1 and starts no movement below.
  float dc = std::trunc(std::abs(targetHeroColumn - column));
  float dr = std::trunc(std::abs(targetHeroRow - row));
  float sideways = Towards(column, targetHeroColumn), upwards = Towards(row, targetHeroRow);
  Direction horizontal = sideways > 0 ? Direction::Right : Direction::Left;
  Direction vertical = upwards > 0 ? Direction::Up : Direction::Down;
  auto attempt = [&](Direction direction) {
    moveDirection = direction;
    return Move(direction);
  };
  if (dc >= 2 && dc > dr) {
    if (attempt(horizontal)) return;
  } else if (dr >= 2) {
    if (attempt(vertical)) return;
  }
  // If the longer way was blocked, the shorter one is tried, provided it is two cells or more.
  if (dc >= 2 && dc <= dr) {
    if (attempt(horizontal)) return;
  } else if (dr >= 2) {
    if (attempt(vertical)) return;
  }
  int c = int(column), r = int(row);
  // Still stuck with the target three cells or more away: step aside if the cell diagonally ahead
  // is open and that does not lead away from the target. On the target's own row both sides
  // qualify, and up is tried before down.
  if (dc >= 3 && dc > dr) {
    int ahead = c + int(sideways);
    if (row <= targetHeroRow && IsCellEmpty(ahead, r + 1) && attempt(Direction::Up)) return;
    if (row >= targetHeroRow && IsCellEmpty(ahead, r - 1)) attempt(Direction::Down);
  } else if (dr >= 3 && dr > dc) {
    int ahead = r + int(upwards);
    if (column <= targetHeroColumn && IsCellEmpty(c + 1, ahead) && attempt(Direction::Right)) {
      return;
    }
    if (column >= targetHeroColumn && IsCellEmpty(c - 1, ahead)) attempt(Direction::Left);
  }
}

void MazeComponent::FireCollisionActions(const MazeComponent& element,
                                         std::string_view exit) const {
  const MazeComponent& original = Original(element);
  for (const Ref<BaseAction>& action : maze->scene->allSceneActions) {
    Ref<MazeOnCollisionAction> collision = action.As<MazeOnCollisionAction>();
    // Actions point at the original's node, so contact with a copy fires them as well, but only
    // while the action has been started.
    if (collision && collision->isActive && collision->targetNode &&
        collision->targetNode.Get() == original.node.Get()) {
      collision->InvokeRelations(exit);
    }
  }
}

void MazeComponent::HeroCollisions() {
  // Backwards, because entries are erased on the way. Contacts that have ended fire "Out" before
  // new ones are looked for.
  for (size_t i = activeCollisions.size(); i-- > 0;) {
    Ref<MazeComponent> touched = activeCollisions[i];
    if (touched && std::abs(touched->column - column) <= Touch &&
        std::abs(touched->row - row) <= Touch) {
      continue;
    }
    activeCollisions.erase(activeCollisions.begin() + long(i));
    if (touched) FireCollisionActions(*touched, "Out");
  }
  // A copy of the list, since the actions fired in the loop can enable or disable elements and so
  // change the original.
  std::vector<Ref<MazeComponent>> entities = maze->entities;
  for (const Ref<MazeComponent>& other : entities) {
    if (!other || other.Get() == this || !other->map || !other->CollisionEnabled()) continue;
    float reach = other->type == Type::Enemy ? EnemyTouch : Touch;
    if (std::abs(other->column - column) > reach || std::abs(other->row - row) > reach) continue;
    // A lasting contact is reported once, until the hero has moved out of reach.
    if (std::ranges::find(activeCollisions, other) != activeCollisions.end()) continue;
    if (other->type == Type::Solve) {
      const MazeComponent& original = Original(*other);
      for (const Ref<BaseAction>& action : maze->scene->allSceneActions) {
        Ref<MazeOnSolveAction> solve = action.As<MazeOnSolveAction>();
        if (solve && solve->targetNode && solve->targetNode->mazeComponent.Get() == &original) {
          solve->InvokeRelations("In");
        }
      }
    }
    if (other->type == Type::Enemy) {
      // An enemy sends all heroes and trails back to a start. Spawn makes no copies for these
      // types, so the list does not grow under the loop. The return skips the remaining contacts
      // and the goals for this frame, as the hero is elsewhere now.
      for (const Ref<MazeComponent>& each : maze->entities) {
        if (each && (each->type == Type::Hero || each->type == Type::Trail)) each->Spawn();
      }
      return;
    }
    activeCollisions.push_back(other);
    FireCollisionActions(*other, "In");
  }
  for (const Cell& goal : winPoints) {
    if (std::abs(float(goal.column) - column) <= Touch &&
        std::abs(float(goal.row) - row) <= Touch) {
      return maze->Win();
    }
  }
}

void MazeComponent::EnemyMovement() {
  if (moveDirection == Direction::None) {
    auto direction = Direction(Random::Range(1, 5));
    if (Move(direction)) moveDirection = direction;
    return;
  }
  // False in the frame that reaches a half mark. On a whole cell a new direction is then chosen;
  // halfway between cells the enemy just goes on.
  if (MoveAlignPosition(moveDirection)) return;
  if (Whole(column) && Whole(row)) {
    int c = int(column), r = int(row);
    bool U = IsCellEmpty(c, r + 1), D = IsCellEmpty(c, r - 1);
    bool L = IsCellEmpty(c - 1, r), R = IsCellEmpty(c + 1, r);
    bool UL = IsCellEmpty(c - 1, r + 1), UR = IsCellEmpty(c + 1, r + 1);
    bool DL = IsCellEmpty(c - 1, r - 1), DR = IsCellEmpty(c + 1, r - 1);
    bool up = U, down = D, left = L, right = R;
    switch (moveDirection) {
      case Direction::Up:
        // Turning back is left for dead ends, when neither ahead nor either side is open.
        if (U || L || R) down = false;
        // While the way ahead is open, a side counts as a turning only if the cell behind it is
        // closed. Going up with left and down-left both open is open ground, so left is dropped
        // and the enemy keeps its line.
        if (U) left = left && !(DL && L), right = right && !(DR && R);
        break;
      case Direction::Down:
        if (D || L || R) up = false;
        if (D) left = left && !(UL && L), right = right && !(UR && R);
        break;
      case Direction::Left:
        if (D || L || U) right = false;
        if (L) down = down && !(DR && D), up = up && !(UR && U);
        break;
      case Direction::Right:
        if (D || R || U) left = false;
        if (R) down = down && !(DL && D), up = up && !(UL && U);
        break;
      case Direction::None:
        break;
    }
    std::vector<Direction> choices;
    if (up) choices.push_back(Direction::Up);
    if (down) choices.push_back(Direction::Down);
    if (left) choices.push_back(Direction::Left);
    if (right) choices.push_back(Direction::Right);
    // With no way out the direction becomes None, and the next frame tries a random one.
    moveDirection = choices.empty() ? Direction::None : Random::Pick(choices);
  }
  if (!Move(moveDirection)) moveDirection = Direction::None;
}

void MazeComponent::TrailMovement() {
  Ref<MazeComponent> hero = maze->heroComponent;
  if (!hero || MoveBetweenCells()) return;
  std::vector<Cell> path =
      maze->FindPath({int(column), int(row)}, {int(hero->column), int(hero->row)}, *this);
  // The path holds both ends, so two cells mean the trail is already next to the hero and waits.
  // An empty path, when there is no way, ends here too.
  if (path.size() < 3) return;
  Cell next = path[0] == Cell{int(column), int(row)} ? path[1] : path[0];
  Direction direction = StepTowards({int(column), int(row)}, next);
  if (direction == Direction::None) return;
  moveDirection = direction;
  Move(direction);
}

void MazeComponent::TrailCollisions() {
  for (const Ref<MazeComponent>& other : maze->entities) {
    if (!other || other.Get() == this || !other->map || !other->CollisionEnabled()) continue;
    if (other->type != Type::Enemy) continue;
    if (std::abs(other->column - column) > EnemyTouch || std::abs(other->row - row) > EnemyTouch) {
      continue;
    }
    // An enemy touching a trail has the same effect as one touching a hero.
    for (const Ref<MazeComponent>& each : maze->entities) {
      if (each && (each->type == Type::Hero || each->type == Type::Trail)) each->Spawn();
    }
    return;
  }
}

// The board.

void Maze::Create(Ref<Scene> popupScene, std::shared_ptr<Texture> picture, int columnCount,
                  int rowCount, const Hashtable& objects, bool joystickControl,
                  Callback<> complete) {
  won = false;
  scene = popupScene;
  columns = columnCount;
  rows = rowCount;
  onComplete = std::move(complete);
  heroComponent = nullptr;
  entities.clear();
  if (image) {
    image->SetTexture(picture);
    image->Object().SetActive(picture != nullptr);
  }
  if (columns < 1 || rows < 1) {
    Log::Warning("A maze of {} by {} cells has none", columns, rows);
    columns = rows = 0;
    return;
  }
  std::vector<Ref<MazeComponent>> heroes, trails;
  for (const Ref<BaseBehaviour>& each : scene->ChildrenEnumerator()) {
    Ref<MazeComponent> element = each ? each->mazeComponent : nullptr;
    if (!element) continue;
    element->maze = this;
    element->joystickControl = joystickControl;
    // Clears what an earlier game left. An element without an entry in the table then has no map
    // and takes no part in movement.
    element->map.reset();
    element->spawnPoints.clear();
    element->winPoints.clear();
    element->activeCollisions.clear();
    entities.push_back(element);
    if (element->type == MazeComponent::Type::Hero) heroes.push_back(element);
    if (element->type == MazeComponent::Type::Trail) trails.push_back(element);
  }
  // The pointer and the trails follow this hero alone, though others can still touch things and
  // reach goals.
  if (!heroes.empty()) heroComponent = heroes.front();

  for (const auto& [key, value] : objects) {
    std::optional<std::vector<int>> listed = CellsOf(value);
    if (!listed) continue;
    std::vector<bool> map(size_t(columns * rows), false);
    std::vector<Cell> cells;
    for (int index : *listed) {
      if (index < 0 || index >= columns * rows) {
        Log::Warning("Maze cell {} lies outside its {} by {} grid", index, columns, rows);
        continue;
      }
      // Cells are numbered row by row: 23 in 10 columns is column 3 of row 2. A repeated index
      // changes nothing in the map but gives a second spawn point.
      map[size_t(index)] = true;
      cells.push_back({index % columns, index / columns});
    }
    std::string name = key.ToString();
    if (name == "way") {
      for (auto* group : {&heroes, &trails}) {
        for (const Ref<MazeComponent>& element : *group) element->map = map;
      }
    } else if (name == "in") {
      for (const Ref<MazeComponent>& hero : heroes) hero->spawnPoints = cells;
    } else if (name == "out") {
      for (const Ref<MazeComponent>& hero : heroes) hero->winPoints = cells;
    } else if (!name.empty() && std::ranges::all_of(name, [](char c) { return std::isdigit(c); })) {
      Ref<Node> target = scene->project->Find<Node>(std::stoi(name));
      Ref<MazeComponent> element = target ? target->mazeComponent : nullptr;
      if (!element || element->type == MazeComponent::Type::Hero) continue;
      element->maze = this;
      // For enemies and standing elements one list is both the map and the starts. A trail takes
      // only its starts here and walks the heroes' "way", so the order of the entries does not
      // matter.
      if (element->type != MazeComponent::Type::Trail) element->map = map;
      element->spawnPoints = cells;
    }
  }
}

Vec3 Maze::MazeToWorldPosition(float column, float row) const {
  // The origin is the middle of the board, and the half cell puts the position in the middle of
  // its cell.
  return Vec3((column + 0.5f) * Width / float(columns) - Width / 2,
              (row + 0.5f) * Height / float(rows) - Height / 2, 0);
}

Vec2 Maze::WorldToMazePosition(Vec3 position) const {
  // Leaves the half cell in: the middle of column 3 gives 3.5, and cutting off the fraction yields
  // the cell.
  return Vec2((position.x + Width / 2) / (Width / float(columns)),
              (position.y + Height / 2) / (Height / float(rows)));
}

std::vector<Cell> Maze::FindPath(Cell from, Cell to, const MazeComponent& mover) const {
  if (columns < 1 || rows < 1) return {};
  auto inside = [&](Cell c) {
    return c.column >= 0 && c.row >= 0 && c.column < columns && c.row < rows;
  };
  // The target must be open to the mover, but the start need not be.
  if (!inside(from) || !inside(to) || !mover.IsCellEmpty(to.column, to.row)) return {};
  // Breadth first: every step costs the same.
  std::vector<int> cameFrom(size_t(columns * rows), -1);
  auto index = [&](Cell c) { return c.column + c.row * columns; };
  std::deque<Cell> open{from};
  // The start is its own predecessor, which marks it as visited; -1 means not reached yet.
  cameFrom[size_t(index(from))] = index(from);
  while (!open.empty()) {
    Cell cell = open.front();
    open.pop_front();
    if (cell == to) break;
    for (Cell step : {Cell{cell.column, cell.row + 1}, Cell{cell.column, cell.row - 1},
                      Cell{cell.column - 1, cell.row}, Cell{cell.column + 1, cell.row}}) {
      if (!inside(step) || cameFrom[size_t(index(step))] >= 0) continue;
      if (!mover.IsCellEmpty(step.column, step.row)) continue;
      cameFrom[size_t(index(step))] = index(cell);
      open.push_back(step);
    }
  }
  if (cameFrom[size_t(index(to))] < 0) return {};
  std::vector<Cell> path;
  // Walks back from the target, so cells go in at the front. The result includes both start and
  // target.
  for (int at = index(to);; at = cameFrom[size_t(at)]) {
    path.insert(path.begin(), Cell{at % columns, at / columns});
    if (at == index(from)) break;
  }
  return path;
}

void Maze::Win() {
  // Set before the actions run, so that elements stop moving from here on.
  won = true;
  bool told = false;
  // Runs over a copy, as completing an action may alter the scene's list.
  for (const Ref<BaseAction>& action : std::vector(scene->allSceneActions)) {
    if (Ref<MazeOnCompleteAction> complete = action.As<MazeOnCompleteAction>()) {
      told = true;
      complete->Complete();
    }
  }
  // The popup's own callback serves only when the scene has no such action. It is emptied before
  // the call, so it cannot run twice.
  if (!told && onComplete) std::exchange(onComplete, {})();
}

void Maze::OnFrame() {
  if (!heroComponent || !scene) return;
  bool pressed = Input::WasPointerPressed();
  if (!pressed && !Input::IsPointerDown()) return heroComponent->MoveHeroFingerUp();
  Ref<CameraComponent> sceneCamera = scene->sceneCamera;
  Ref<Camera> camera = sceneCamera ? sceneCamera->renderCamera : Camera::Main();
  if (!camera) return;
  Vec3 world =
      camera->ScreenToWorld(Vec3(Input::PointerPosition(), -camera->Object().Position().z));
  Vec2 at = WorldToMazePosition(world);
  int column = int(at.x), row = int(at.y);
  const MazeComponent& hero = *heroComponent;
  if (!hero.IsCellEmpty(column, row)) {
    // Forgives a press just beside the way: at 3.7 with column 3 closed, 4.2 leads to column 4. If
    // no neighbour is open the closed cell stays the target; no path leads there, so the hero is
    // steered directly.
    for (Cell near : {Cell{int(at.x + 0.5f), row}, Cell{int(at.x - 0.5f), row},
                      Cell{column, int(at.y + 0.5f)}, Cell{column, int(at.y - 0.5f)}}) {
      if (hero.IsCellEmpty(near.column, near.row)) {
        column = near.column, row = near.row;
        break;
      }
    }
  }
  heroComponent->MoveHeroTo(float(column), float(row), pressed);
}

// The popup.

Ref<Maze> MazePopup::Board() const { return scene->player->popupCanvas->GetBoard<Maze>(); }

void MazePopup::Initialize() {
  scene->player->assetsManager->Register<Texture>(scene, scene->data.Get("image", ""),
                                                  {this, [this](std::shared_ptr<Texture> texture) {
                                                     if (texture) texture->SetRepeats(false);
                                                     image = texture;
                                                   }});
}

void MazePopup::PreparePlaying() {
  Ref<Maze> board = Board();
  if (!board) return;
  const Hashtable& data = scene->data;
  board->Create(scene, image, NumberOf(data["columns"]), NumberOf(data["rows"]),
                TableOf(data["map"]), data.Get("joystick", false),
                {this, &MazePopup::PopupComplete});
  // Shown only after Create has set the board up; a grid without cells leaves columns at 0 and the
  // board is not activated.
  if (board->columns > 0) board->Object().SetActive(true);
}

void MazePopup::StopPlaying() {
  if (Ref<Maze> board = Board()) board->Object().SetActive(false);
}

// The actions.

void MazeOnCollisionAction::Start() {
  BaseAction::Start();
  // FireCollisionActions passes over this action until it has been started.
  isActive = true;
}

void MazeOnCollisionAction::ResetAction() {
  isActive = false;
  BaseAction::ResetAction();
}

// Collision is on from the start of this action until its stop, for the element and its copies.
// While off, the element neither blocks others nor registers as touched.
void MazeToggleCollisionAction::Start() {
  if (targetNode && targetNode->mazeComponent)
    targetNode->mazeComponent->mazeCollisionEnabled = true;
  BaseAction::Start();
}

void MazeToggleCollisionAction::Stop() {
  if (targetNode && targetNode->mazeComponent)
    targetNode->mazeComponent->mazeCollisionEnabled = false;
  BaseAction::Stop();
}

}  // namespace BookPlayer
