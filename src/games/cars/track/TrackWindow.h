// Which pieces of a laid row are switched on or off as the car crosses from one half of a piece
// into the next, so that a long track costs no more per frame than the few pieces round the car.
#pragma once

#include <vector>

namespace Cars {

struct PieceSwitch {
  // In the row's order; on a track, `StartPiece` is the piece laid by hand before the row and the
  // piece after the last is the finish.
  int piece;
  bool on;
  bool operator==(const PieceSwitch&) const = default;
};

namespace TrackWindow {

inline constexpr int StartPiece = -1;

// The half of a piece of `length` that `x` lies in, counted from `begin` and cut toward zero: a
// car a little left of the beginning is still in half 0.
int HalfIndex(float x, float begin, float length);

// What changes when the car enters `half` of a track of `pieces` pieces. A half left of the
// beginning switches nothing, so that the start stays as it was laid.
std::vector<PieceSwitch> TrackSwitches(int half, int pieces);

// The same for the background row, which has no start piece and no finish of its own.
std::vector<PieceSwitch> BackgroundSwitches(int half, int pieces);

// Every change on the way from half `from` to half `to`, a half at a time, so that a car dragged
// far in one frame misses no piece.
std::vector<PieceSwitch> Cross(int from, int to, int pieces, bool track);

}  // namespace TrackWindow
}  // namespace Cars
