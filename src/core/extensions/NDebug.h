#pragma once

#include <string>

#include "engine/Engine.h"

// Logging for those who are hunting a fault: it writes nothing unless `DebugMode` is switched on.
struct NDebug {
  static constexpr bool DebugMode = false;

  static void Log(const auto&... values) { Write(engine::Log::Level::Info, values...); }
  static void LogWarning(const auto&... values) { Write(engine::Log::Level::Warning, values...); }
  static void LogError(const auto&... values) { Write(engine::Log::Level::Error, values...); }
  static void LogAssertion(const auto&... values) { LogError(values...); }
  static void LogException(const std::exception& exception) { LogError(exception.what()); }

  // Each value but `nullptr`, and a line break after it.
  static std::string ConvertToString(const auto&... values) {
    return (std::string() + ... + LineOf(values));
  }

 private:
  static std::string LineOf(std::nullptr_t) { return {}; }
  static std::string LineOf(const auto& value) { return fmt::format("{}\n", value); }

  static void Write(engine::Log::Level level, const auto&... values) {
    if constexpr (DebugMode) engine::Log::Write(level, ConvertToString(values...));
  }
};
