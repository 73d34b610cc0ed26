/*
 * Joins an error's parts into one line, leaving out an empty origin and a zero code.
 */
#include "core/signals/AppSignals.h"

namespace VelmoCore::Utils {

ErrorMessage::ErrorMessage(std::string message, std::string nameScript, std::string from, int code)
    : _from(std::move(from)),
      _message(std::move(message)),
      _nameScript(std::move(nameScript)),
      _code(code) {}

std::string ErrorMessage::GetSingleString() const {
  std::string line = fmt::format("[{}] {}", _nameScript, _message);
  // The origin wraps the finished script part, so it comes first.
  if (!_from.empty()) line = fmt::format("[{}] {}", _from, line);
  if (_code != 0) line += fmt::format(" Code : {}", _code);
  return line;
}

}  // namespace VelmoCore::Utils
