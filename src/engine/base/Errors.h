#pragma once

#include <stdexcept>
#include <string_view>
#include <typeinfo>

#include "engine/base/Owner.h"

namespace engine {

// An empty `Ref` was used, or a destroyed component was asked for its object.
class EmptyReference : public std::logic_error {
 public:
  using logic_error::logic_error;
  [[noreturn]] static void Throw(const std::type_info& type);
};

// Ends a task whose wait was cancelled. It is not a failure, and the engine never logs it.
class Cancelled : public std::runtime_error {
 public:
  Cancelled() : runtime_error("The operation was cancelled") {}
};

// Bytes or text from outside do not have the expected form.
class DecodeError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

// A file could not be read or written.
class IoError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

// Logs the exception that is being handled, as having escaped from `place` of `ownerName`.
void ReportCaught(std::string_view place, std::string_view ownerName = {});

// How many exceptions have been reported so far in this run.
int CaughtErrorCount();

// Calls game code. If it throws, that is logged and the engine goes on.
template <class Function>
void Guarded(const char* place, const Owner* owner, Function&& function) {
  // A copy, since the call may free its own owner.
  Life life = owner ? owner->Lifetime() : Life();
  try {
    function();
  } catch (...) {
    ReportCaught(place, life.IsAlive() ? owner->LogName() : "");
  }
}

}  // namespace engine
