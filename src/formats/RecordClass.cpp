/*
 * Keeps one table from class name to default fields, which registration fills and lookups read.
 */
#include "formats/RecordClass.h"

#include <map>

namespace formats {
namespace {

// Built on first use, so registrations run by static initialisers in other source files find it
// ready.
auto& Classes() {
  static std::map<std::string, Hashtable, std::less<>> classes;
  return classes;
}

}  // namespace

void RegisterClass(const std::string& className, const Hashtable& defaults) {
  Classes().insert_or_assign(className, defaults);
}

const Hashtable& DefaultsOfClass(std::string_view className) {
  auto found = Classes().find(className);
  if (found == Classes().end()) {
    throw engine::DecodeError("The class '" + std::string(className) + "' is unknown");
  }
  return found->second;
}

}  // namespace formats
