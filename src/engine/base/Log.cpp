/*
 * Sends each line both to a coloured printer on standard error and to a bounded queue in memory,
 * which TakeLines empties. The print level filters the printer alone, so a line too minor to print
 * still reaches the queue. The sink does its own locking; the mutex guards just the queue.
 */
#include "engine/base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <deque>
#include <mutex>

namespace engine::Log {
namespace {

constexpr size_t MostKeptLines = 1000;

struct State {
  State() {
    logger.set_pattern("%H:%M:%S.%e %^%-7l%$ %v");
    logger.set_level(spdlog::level::info);
  }

  spdlog::logger logger{"zolt", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
  std::mutex mutex;
  std::deque<Line> lines;
};

// Never destroyed: destructors of statics may still log.
State& TheLog() {
  static State* state = new State;
  return *state;
}

spdlog::level::level_enum Severity(Level level) {
  using namespace spdlog::level;
  // Indexed by the value of Level, so the two orders must match.
  constexpr level_enum Severities[] = {debug, info, warn, err, err};
  return Severities[static_cast<int>(level)];
}

}  // namespace

void Write(Level level, std::string text) {
  State& log = TheLog();
  log.logger.log(Severity(level), spdlog::string_view_t(text));
  std::lock_guard lock(log.mutex);
  // Dropping the oldest line keeps the queue bounded even if nobody takes the lines.
  if (log.lines.size() == MostKeptLines) log.lines.pop_front();
  log.lines.push_back({level, std::move(text)});
}

void SetPrintedLevel(Level level) { TheLog().logger.set_level(Severity(level)); }

std::vector<Line> TakeLines() {
  State& log = TheLog();
  std::lock_guard lock(log.mutex);
  std::vector<Line> lines(std::move_iterator(log.lines.begin()),
                          std::move_iterator(log.lines.end()));
  log.lines.clear();
  return lines;
}

}  // namespace engine::Log
