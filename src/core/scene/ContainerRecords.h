// The vocabulary of containers that tie services to scenes.
#pragma once

#include <any>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

namespace VezodOdod::SimpleIoC {

// An instance, and the names of the scenes that it serves.
struct DependenceData {
  std::any Object;
  std::vector<std::string> Scenes;
};

struct ScenesProperty {
  std::vector<std::string> Scenes;
};

namespace Exceptions {

class ContainerException : public std::runtime_error {
 public:
  explicit ContainerException(const std::string& message, std::exception_ptr inner = nullptr)
      : runtime_error(message), Inner(std::move(inner)) {}

  std::exception_ptr Inner;
};

struct CircularDependencyException : ContainerException {
  using ContainerException::ContainerException;
};

struct InjectCallbackException : ContainerException {
  using ContainerException::ContainerException;
};

}  // namespace Exceptions
}  // namespace VezodOdod::SimpleIoC
