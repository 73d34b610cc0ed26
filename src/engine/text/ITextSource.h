#pragma once

#include <string>

namespace engine {

// Any component that shows a text: the driver reads it, and localization fills it.
class ITextSource {
 public:
  virtual ~ITextSource() = default;

  // What a reader sees: no tags.
  virtual std::string ShownText() const = 0;
  virtual void SetText(std::string text) = 0;
};

}  // namespace engine
