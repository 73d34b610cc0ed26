/*
 * Lays children out in equal cells, line by line. `Measure` reports the sizes it wants, and
 * `SetLayout` sizes the children in the horizontal pass and places them in the vertical one. Both
 * rest on `CellsAlong`, which takes the count from the constraint or from the room there is.
 */
#include "engine/canvas/layout/GridLayoutGroup.h"

namespace engine {
namespace {

// Keeps rounding from dropping a cell that fits exactly.
constexpr float FitTolerance = 0.001f;
constexpr float MostCells = 1e6f;

}  // namespace

int GridLayoutGroup::LinesOf(int cells) const {
  // Rounds up: 7 children at 3 to a line need (7 + 2) / 3 = 3 lines.
  return (std::ssize(LayoutChildren()) + cells - 1) / cells;
}

float GridLayoutGroup::Length(int axis, int cells) const {
  // The last cell has no spacing after it: 3 cells of 100 with a spacing of 10 take 320.
  return (_cellSize[axis] + _spacing[axis]) * cells - _spacing[axis];
}

int GridLayoutGroup::CellsAlong(int axis) const {
  if (_constraint != Constraint::Flexible) {
    int count = std::max(_constraintCount, 1);
    return (_constraint == Constraint::FixedColumnCount) == (axis == 0) ? count : LinesOf(count);
  }
  float pitch = _cellSize[axis] + _spacing[axis];
  // One spacing is added to make up for the one the last cell lacks: 320 becomes 330, which holds
  // 3 steps of 110.
  float room = GetRect().Size()[axis] - Padding().Sum()[axis] + _spacing[axis] + FitTolerance;
  return pitch > 0 ? Clamp(room / pitch, 1, MostCells) : MostCells;
}

LayoutSizes GridLayoutGroup::Measure(int axis) const {
  int least = CellsAlong(axis), preferred = least;
  if (_constraint == Constraint::Flexible) {
    // The height follows from the columns that fit the present width, so the width has to be
    // settled first. The preferred width aims at a square: 7 children ask for 3 columns.
    least = axis == 0 ? 1 : LinesOf(CellsAlong(0));
    preferred = axis == 0 ? std::ceil(std::sqrt(LayoutChildren().size())) : least;
  }
  float padding = Padding().Sum()[axis];
  return {padding + Length(axis, least), padding + Length(axis, preferred)};
}

void GridLayoutGroup::SetLayout(int axis) {
  int count = std::ssize(LayoutChildren());
  if (axis == 0) {
    for (const Ref<RectTransform>& child : LayoutChildren()) {
      child->SetAnchors({0, 1}, {0, 1});
      child->SetSizeDelta(_cellSize);
    }
  }
  // Placing waits for the vertical pass, since it needs the rectangle's size along both axes.
  if (axis == 0 || count == 0) return;

  int along = static_cast<int>(_startAxis), across = 1 - along;
  int perLine = CellsAlong(along);
  Vec2Int used;
  used[along] = std::min(perLine, count);
  used[across] = Clamp(CellsAlong(across), 1, LinesOf(perLine));
  int corner = static_cast<int>(_startCorner);
  // The corner's low bit mirrors columns and the next one rows; with 4 columns in use, cell 0 then
  // becomes 3.
  Vec2Int mirrored(corner % 2, corner / 2);

  for (int i = 0; i < count; ++i) {
    for (int each : {0, 1}) {
      int cell = each == along ? i % perLine : i / perLine;
      if (mirrored[each]) cell = used[each] - 1 - cell;
      float start = StartOffset(each, Length(each, used[each]));
      PlaceChild(i, *LayoutChildren()[i], each, start + (_cellSize[each] + _spacing[each]) * cell,
                 _cellSize[each]);
    }
  }
}

}  // namespace engine
