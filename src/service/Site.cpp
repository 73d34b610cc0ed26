/*
 * Reads the site's YAML files and checks the shape of each before the service starts to use it.
 * `Load` parses a file and hands it to its check, which calls the accessors mostly for the errors
 * they throw and drops their results. A failed check therefore ends the constructor, and no
 * half-read `Site` comes to exist.
 */
#include "service/Site.h"

#include <fmt/core.h>

namespace service {
namespace {

using engine::Json;

// A slip in a file must stop the start: found during a call, it would look like the caller's.
Json Load(const engine::Path& file, void (*check)(const Json&)) {
  try {
    Json document = Json::ParseYaml(engine::ReadTextFile(file));
    check(document);
    return document;
  } catch (const engine::DecodeError& error) {
    // The decoder's error does not know its file, so the name is put in front of it here.
    throw engine::DecodeError(fmt::format("{}: {}", file.string(), error.what()));
  }
}

void CheckTexts(const Json& list) {
  for (const Json& item : list.Items()) item.AsText();
}

void CheckStore(const Json& store) { store.At("Key").AsText(); }

// Only the outer form is fixed: a map, whose values may be anything.
void CheckCustomData(const Json& entries) { entries.Members(); }

void CheckEvents(const Json& events) {
  for (const auto& [name, enabled] : events.Members()) enabled.AsBool();
}

void CheckAbTests(const Json& tests) {
  for (const Json& test : tests.Items()) {
    // A misspelt key, such as "enable", is refused instead of being ignored.
    test.AllowOnly({"id", "name", "enabled", "variants"});
    test.At("id").AsInt();
    test.At("name").AsText();
    test.At("enabled").AsBool();
    CheckTexts(test["variants"]);
    if (test["variants"].Items().empty()) test.Fail("A test needs variants");
  }
}

void CheckDeviceGroups(const Json& groups) {
  groups.AllowOnly({"available", "devices"});
  CheckTexts(groups["available"]);
  for (const auto& [device, names] : groups["devices"].Members()) CheckTexts(names);
}

}  // namespace

// The two folders at the end are only joined paths; nothing is read from them here.
Site::Site(const engine::Path& folder)
    : store(Load(folder / "store.yaml", CheckStore)),
      customData(Load(folder / "custom-data.yaml", CheckCustomData)),
      deprecatedVersions(Load(folder / "deprecated-versions.yaml", CheckTexts)),
      events(Load(folder / "events.yaml", CheckEvents)),
      abTests(Load(folder / "ab-tests.yaml", CheckAbTests)),
      deviceGroups(Load(folder / "device-groups.yaml", CheckDeviceGroups)),
      pages(folder / "pages"),
      webApp(folder / "webapp") {}

}  // namespace service
