/*
 * Converts run-time type names to dotted ones, marks nesting in classes, and matches names from
 * scene data.
 */
#include "core/signals/ClassNames.h"

#include <set>

#include "engine/Engine.h"

namespace VelmoCore::Utils::ClassNames {
namespace {

std::set<std::string>& OuterClasses() {
  static std::set<std::string> names;
  return names;
}

std::string Dotted(const std::type_info& type) {
  return ReplaceAll(QualifiedName(type), "::", ".");
}

bool IsClass(const std::string& dotted) {
  return OuterClasses().contains(dotted) || Types::Describes(dotted);
}

}  // namespace

std::string FullName(const std::type_info& type) {
  const std::string dotted = Dotted(type);
  std::string name = dotted;
  bool insideClass = false;
  for (size_t dot = dotted.find('.'); dot != dotted.npos; dot = dotted.find('.', dot + 1)) {
    insideClass = insideClass || IsClass(dotted.substr(0, dot));
    // With `Game.Shelf` known as a class, "Game.Shelf.Opened" becomes "Game.Shelf+Opened"; later
    // dots change too, since classes cannot contain namespaces.
    if (insideClass) name[dot] = '+';
  }
  return name;
}

void AddOuterClass(const std::type_info& type) { OuterClasses().insert(Dotted(type)); }

bool IsCalled(const std::type_info& type, std::string_view name) {
  // The added leading dots make only whole segments match: "Opened" fits, "pened" does not.
  return ("." + Dotted(type)).ends_with("." + ReplaceAll(name, "+", "."));
}

}  // namespace VelmoCore::Utils::ClassNames
