#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/base/data/Json.h"
#include "engine/base/io/Files.h"

namespace tools {

inline constexpr char IllustrationPrefix[] = "picture:";

// The illustration package. It is large, so it is read only once a picture is wanted.
class Illustrations {
 public:
  explicit Illustrations(const engine::Path& folder) : _file(folder / "icons.json") {}

  // Changes when the package does.
  std::string Fingerprint() const;
  std::vector<std::string> Names() const;
  // An <svg> element with a viewBox and no size. Throws `DecodeError` for an unknown name.
  std::string Svg(const std::string& name) const;

 private:
  const engine::Json& Package() const;

  engine::Path _file;
  mutable std::mutex _reading;
  mutable engine::Json _package;
};

}  // namespace tools
