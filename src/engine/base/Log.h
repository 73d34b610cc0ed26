// The log goes to standard error. Writing to it is safe from any thread.
#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine::Log {

// An `Exception` line is an error that the engine caught on its way out of game code.
enum class Level { Debug, Info, Warning, Error, Exception };

struct Line {
  Level level;
  std::string text;
};

void Write(Level level, std::string text);

// Lines below this level are not printed, but can still be taken.
void SetPrintedLevel(Level level);

// The lines written since the last call, the newest thousand at most. The main loop takes them
// once a frame and raises `Application::LogWritten`.
std::vector<Line> TakeLines();

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Debug, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace engine::Log
