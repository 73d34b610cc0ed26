#pragma once

#include <ctime>

#include "engine/Engine.h"

namespace VelmoCore::Analytics {

// Whole seconds since 1970, in UTC.
inline int64_t UnixNow() { return std::chrono::system_clock::to_time_t(Time::Calendar()); }

// The same moment in the device's time zone.
inline std::tm LocalNow() {
  std::time_t now = UnixNow();
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

}  // namespace VelmoCore::Analytics
