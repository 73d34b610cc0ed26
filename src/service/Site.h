#pragma once

#include "engine/base/data/Json.h"
#include "engine/base/io/Files.h"

namespace service {

// What the service offers to everybody, read once from the files of the site folder. Each file
// there explains its own form.
struct Site {
  // Throws, naming the file, when one is missing or malformed.
  explicit Site(const engine::Path& folder);

  engine::Json store;
  engine::Json customData;
  engine::Json deprecatedVersions;
  engine::Json events;
  engine::Json abTests;
  engine::Json deviceGroups;
  engine::Path pages;
  // The web app's page, under /webapp/.
  engine::Path webApp;
};

}  // namespace service
