#pragma once

#include <stdexcept>
#include <string>

#include "engine/base/data/Json.h"
#include "engine/base/io/Files.h"

namespace tools {

// A mistake in a source file, in the form that editors can jump to.
class SourceError : public std::runtime_error {
 public:
  SourceError(const engine::Path& file, int line, const std::string& message)
      : runtime_error(file.native() + ":" + std::to_string(line) + ": " + message) {}
};

// Calls `work` and blames its failure on `file`: at the line that a `Json::Error` names, which is
// how all renderers here report a place, or else at `line`.
template <class Work>
auto InSource(const engine::Path& file, int line, Work&& work) {
  try {
    return work();
  } catch (const SourceError&) {
    throw;
  } catch (const engine::Json::Error& error) {
    throw SourceError(file, error.line ? error.line : line, error.what());
  } catch (const std::exception& error) {
    throw SourceError(file, line, error.what());
  }
}

}  // namespace tools
