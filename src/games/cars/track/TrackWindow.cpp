/*
 * Works out, from numbers alone, which pieces to switch as the car moves along a row. `HalfIndex`
 * turns a position into a half, and `Cross` gathers the switches for each half entered on the way
 * to the new one.
 */
#include "games/cars/track/TrackWindow.h"

#include <cmath>

namespace Cars::TrackWindow {

namespace {

// In the second half of `piece` the one behind goes and the one ahead comes; in the first half the
// other way round.
void SwitchAround(int half, int piece, std::vector<PieceSwitch>& switches) {
  // Half 5 is the second of piece 2, so piece 1 goes and piece 3 comes; half 4 does the reverse.
  bool second = half % 2 == 1;
  if (second) {
    if (piece > 0) switches.push_back({piece - 1, false});
    switches.push_back({piece + 1, true});
  } else {
    switches.push_back({piece + 1, false});
    if (piece > 0) switches.push_back({piece - 1, true});
  }
}

}  // namespace

int HalfIndex(float x, float begin, float length) {
  // Guards the division below against a row with no spacing set.
  if (length <= 0) return 0;
  return static_cast<int>(std::trunc((x - begin) / (length / 2)));
}

std::vector<PieceSwitch> TrackSwitches(int half, int pieces) {
  std::vector<PieceSwitch> switches;
  if (half < 0) return switches;
  if (half == 0) {
    switches = {{StartPiece, true}, {1, false}};
    return switches;
  }
  if (half == 1) switches.push_back({StartPiece, false});
  int piece = half / 2;
  if (piece > pieces - 1) return switches;
  if (piece == pieces - 1) {
    // The index one past the last piece is the finish, and either half of the last piece brings it
    // on.
    switches.push_back({pieces, true});
    return switches;
  }
  SwitchAround(half, piece, switches);
  return switches;
}

std::vector<PieceSwitch> BackgroundSwitches(int half, int pieces) {
  std::vector<PieceSwitch> switches;
  if (half <= 0) return switches;
  int piece = half / 2;
  if (piece >= pieces - 1) return switches;
  SwitchAround(half, piece, switches);
  return switches;
}

std::vector<PieceSwitch> Cross(int from, int to, int pieces, bool track) {
  std::vector<PieceSwitch> switches;
  for (int half = from; half != to;) {
    half += to > half ? 1 : -1;
    auto step = track ? TrackSwitches(half, pieces) : BackgroundSwitches(half, pieces);
    // Order matters: a later half may undo an earlier one's switch, so the list must be applied
    // from front to back.
    switches.insert(switches.end(), step.begin(), step.end());
  }
  return switches;
}

}  // namespace Cars::TrackWindow
