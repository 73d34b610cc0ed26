// The tags that objects carry, and that code or data compare. Code declares each tag that it looks
// for once, at namespace scope, and compares with that:
//
//   const DeclaredTag PlayerTag("Player");
//   if (other.Object().Tag() == PlayerTag.name) ...
//
// A pack declares the tags that only its data names in its pack.yaml (`tags: [Roof]`). zolt-pack
// refuses an object's tag that nothing declares.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct DeclaredTag {
  explicit DeclaredTag(std::string_view name);

  std::string_view name;
};

namespace Tags {

void Declare(std::string_view name);
bool IsDeclared(std::string_view name);
// Sorted.
std::vector<std::string> Names();

}  // namespace Tags
}  // namespace engine
