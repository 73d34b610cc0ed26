/*
 * Sets the app-wide time scale and remembers a stop, so destruction undoes only one still in
 * force.
 */
#include "games/coloring/wiring/Proxies.h"

namespace Coloring {

void TimeScaleChanger::StopTime() {
  Time::SetScale(StoppedTimeScale);
  _stopped = true;
}

void TimeScaleChanger::ResetTime() {
  Time::SetScale(DefaultTimeScale);
  _stopped = false;
}

void TimeScaleChanger::OnDestroy() {
  if (_stopped) ResetTime();
}

}  // namespace Coloring
