/*
 * Finds drawings by name among the icons and aliases of one JSON package and wraps the stored body
 * in an <svg> element. Names and Svg reach the data through Package, which loads it on first use;
 * Fingerprint asks only the file system and loads nothing.
 */
#include "tools/media/pictures/Illustrations.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/Strings.h"

namespace tools {

using namespace engine;

std::string Illustrations::Fingerprint() const {
  // With an error code these calls do not throw, so a missing file has a fingerprint too.
  std::error_code missing;
  return fmt::format("{} {}", std::filesystem::file_size(_file, missing),
                     std::filesystem::last_write_time(_file, missing).time_since_epoch().count());
}

std::vector<std::string> Illustrations::Names() const {
  std::vector<std::string> names;
  for (const char* list : {"icons", "aliases"}) {
    for (const auto& member : Package()[list].Members()) names.push_back(member.first);
  }
  std::ranges::sort(names);
  return names;
}

std::string Illustrations::Svg(const std::string& name) const {
  const Json& package = Package();
  const Json& alias = package["aliases"][name];
  // An alias leads to its parent in one step; any other name stands for itself.
  const Json* icon = package["icons"].Find(alias["parent"].Or(name));
  if (!icon) {
    throw DecodeError(fmt::format("unknown illustration '{}'{}", name, DidYouMean(name, Names())));
  }
  int width = (*icon)["width"].Or(package.At("width").AsInt());
  int height = (*icon)["height"].Or(package.At("height").AsInt());
  std::string body = icon->At("body").AsText();
  if (alias["hFlip"].Or(false)) {
    // Mirrors within the box: x becomes width - x.
    body = fmt::format("<g transform='translate({} 0) scale(-1 1)'>{}</g>", width, body);
  }
  return fmt::format("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 {} {}'>{}</svg>", width,
                     height, body);
}

const Json& Illustrations::Package() const {
  // Guards the first load. A package that is not null is never assigned again, so the reference
  // stays good after unlocking.
  std::lock_guard lock(_reading);
  if (_package.IsNull()) _package = Json::Parse(ReadTextFile(_file));
  return _package;
}

}  // namespace tools
