#pragma once

#include <string>

#include "engine/device/Device.h"

namespace Cars::Scripts::Utils {

struct QualitySetter {
  static constexpr int LeastMegabytesForHd = 513;

  // What a scene's name ends with, where it comes in two variants.
  static std::string Quality() {
    return engine::Device::Info().memoryMegabytes < LeastMegabytesForHd ? "SD" : "HD";
  }
};

}  // namespace Cars::Scripts::Utils

using Cars::Scripts::Utils::QualitySetter;
