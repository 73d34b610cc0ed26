#include "engine/scene/Tags.h"

#include <set>

namespace engine {
namespace {

// Filled before main as well, by the declarations of code.
std::set<std::string, std::less<>>& Declared() {
  static std::set<std::string, std::less<>> names;
  return names;
}

}  // namespace

DeclaredTag::DeclaredTag(std::string_view name) : name(name) { Tags::Declare(name); }

void Tags::Declare(std::string_view name) { Declared().emplace(name); }

bool Tags::IsDeclared(std::string_view name) { return Declared().contains(name); }

std::vector<std::string> Tags::Names() { return {Declared().begin(), Declared().end()}; }

}  // namespace engine
