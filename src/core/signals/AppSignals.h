// Signals that concern the whole app.
#pragma once

#include <string>

#include "core/signals/Signals.h"

namespace VelmoCore::Utils {

// A failure that is worth reporting.
class ErrorMessage {
 public:
  ErrorMessage() = default;
  ErrorMessage(std::string message, std::string nameScript, std::string from = "", int code = 0);

  // A path, an endpoint or a module; may be empty.
  const std::string& From() const { return _from; }
  const std::string& Message() const { return _message; }
  // The reporting class.
  const std::string& NameScript() const { return _nameScript; }
  // 0 when there is none.
  int Code() const { return _code; }

  // "[from] [script] message Code : 408".
  std::string GetSingleString() const;

 private:
  std::string _from, _message, _nameScript;
  int _code = 0;
};

struct SendErrorSignal : ASignal<ErrorMessage> {};
// Shows or hides the busy overlay.
struct ShowProcessingSignal : ASignal<bool> {};

// `StartApp` dispatches these while the start scene is being created: the first at every launch,
// then the second if this version is new to a user of an earlier one.
struct AppLaunchSignal : ASignal<> {};
struct AppUpdateSignal : ASignal<> {};

}  // namespace VelmoCore::Utils

using VelmoCore::Utils::AppLaunchSignal;
using VelmoCore::Utils::AppUpdateSignal;
using VelmoCore::Utils::ErrorMessage;
using VelmoCore::Utils::SendErrorSignal;
using VelmoCore::Utils::ShowProcessingSignal;
