/*
 * Advances scaled and real time once a frame, and derives the calendar from a starting point plus
 * the real seconds passed. The readers share one static record that `BeginFrame` moves, so within
 * a frame they agree on the time.
 */
#include "engine/tasks/Time.h"

#include <algorithm>

namespace engine::Time {
namespace {

using std::chrono::system_clock;

// After a stall, games go on from where they were, and do not leap ahead.
constexpr double LongestScaledStep = 0.25;

struct Clock {
  double now = 0, realNow = 0;
  float delta = FrameSeconds, realDelta = FrameSeconds;
  float scale = 1;
  int64_t frame = 0;
  system_clock::time_point calendarStart = system_clock::now();
} clock;

system_clock::duration RealElapsed() {
  return std::chrono::duration_cast<system_clock::duration>(
      std::chrono::duration<double>(clock.realNow));
}

}  // namespace

float Delta() { return clock.delta; }
double Now() { return clock.now; }
float RealDelta() { return clock.realDelta; }
double RealNow() { return clock.realNow; }
float Scale() { return clock.scale; }
void SetScale(float scale) { clock.scale = std::max(scale, 0.f); }
int64_t Frame() { return clock.frame; }

system_clock::time_point Calendar() { return clock.calendarStart + RealElapsed(); }
// Takes off the real time already passed, so that `Calendar` returns `now` at once and runs on
// from there.
void SetCalendar(system_clock::time_point now) { clock.calendarStart = now - RealElapsed(); }

void BeginFrame(double realSeconds) {
  // A stall of 1 s at scale 0.5 adds 0.125 s to `now`, but the full second to `realNow`.
  double scaled = std::min(realSeconds, LongestScaledStep) * clock.scale;
  ++clock.frame;
  clock.delta = static_cast<float>(scaled);
  clock.realDelta = static_cast<float>(realSeconds);
  clock.now += scaled;
  clock.realNow += realSeconds;
}

void Reset() { clock = {}; }

}  // namespace engine::Time
