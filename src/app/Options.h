#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "engine/base/Math.h"
#include "engine/base/io/Files.h"
#include "engine/net/Network.h"

namespace app {

// The command line; `zolt --help` explains each.
struct Options {
  // Empty for the user's own data folder.
  engine::Path dataFolder;
  // Empty for the local service.
  std::string server;
  engine::Network::TlsFiles serverTls;
  engine::Vec2Int size{1280, 720};
  bool fullscreen = false;
  // The folder of a book to open at once.
  engine::Path book;
  // Open the developers' book screen.
  bool bookTest = false;
  // The launcher entry that the app was opened with, as a phone's launcher passes it.
  std::optional<std::string> shortcut;
  // An address such as "zadudurevuvu://rizidizoviror", as the system hands it to an app that a
  // link opens.
  std::string link;

  bool headless = false;
  bool drive = false;
  std::optional<uint64_t> seed;
  std::string scene;
  std::string appVersion;

  // The options, or the status to exit with after help or a complaint has been printed.
  static std::variant<Options, int> Parse(int argc, char** argv);
};

}  // namespace app
