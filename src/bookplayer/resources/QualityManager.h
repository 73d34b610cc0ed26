#pragma once

#include "engine/Engine.h"

namespace BookPlayer {

// Decides once what the graphics device can be trusted with.
struct QualityManager {
  // Ten times the shader model. The engine needs OpenGL ES 3, which has at least this.
  static constexpr int EngineShaderLevel = 35;

  explicit QualityManager(int shaderLevel = EngineShaderLevel, std::string_view deviceName = {}) {
    constexpr std::string_view WeakFamily = "powervr sgx";
    constexpr int LastWeakModel = 542, LeastShaderLevel = 30;
    std::string name = ToLower(deviceName);
    auto model = ParseNumber<int>(Trim(ReplaceAll(name, WeakFamily, "")));
    bool isWeak = Contains(name, WeakFamily) && model && *model <= LastWeakModel;
    softParticlesEnabled = shaderLevel >= LeastShaderLevel && !isWeak;
  }

  bool softParticlesEnabled;
};

}  // namespace BookPlayer
