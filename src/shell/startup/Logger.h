#pragma once

#include <string>

#include "engine/Engine.h"

// The log, for services that have it injected.
class ILogger {
 public:
  virtual ~ILogger() = default;
  virtual void Write(Log::Level level, std::string text) = 0;
};

class Logger final : public ILogger {
 public:
  using Handler = void (*)(Log::Level, std::string);

  explicit Logger(Handler handler) : _handler(handler) {}
  void Write(Log::Level level, std::string text) override { _handler(level, std::move(text)); }

 private:
  Handler _handler;
};
