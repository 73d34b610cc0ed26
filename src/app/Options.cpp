/*
 * Turns the command line into an Options value, or into an exit status. The options are bound to
 * the fields of one local Options, which CLI11 fills in while it parses; the size and the server
 * address pass through parsers of their own first. Their errors, CLI11's own complaints and the
 * request for help all arrive as exceptions at the single handler around the parse.
 */
#include "app/Options.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "engine/Engine.h"

namespace app {
namespace {

constexpr int SmallestSide = 64, LargestSide = 8192;

// A side that is no number becomes 0, which the range check then refuses along with sizes out of
// bounds. The count needs its own check: for "1280" the front and the back are the same element,
// so the size would pass as 1280 by 1280.
Vec2Int ParseSize(const std::string& text) {
  std::vector<std::string> sides = Split(text, 'x');
  Vec2Int size(ParseNumber<int>(sides.front()).value_or(0),
               ParseNumber<int>(sides.back()).value_or(0));
  if (sides.size() != 2 || glm::clamp(size, SmallestSide, LargestSide) != size) {
    throw CLI::ValidationError("--size", "expected a size such as 1280x720");
  }
  return size;
}

// All trailing slashes go, so that one server gives the same string however many it was written
// with. The prefixes are matched in lower case only.
std::string ParseServer(std::string address) {
  if (!address.starts_with("http://") && !address.starts_with("https://")) {
    throw CLI::ValidationError("--server", "expected an http:// or https:// address");
  }
  while (address.ends_with('/')) address.pop_back();
  return address;
}

}  // namespace

std::variant<Options, int> Options::Parse(int argc, char** argv) {
  // The bindings below hold references into this object, so it must stay in place until the parse
  // is over.
  Options options;
  CLI::App line("Zolt: picture books and small games for children of two to six.", "zolt");
  line.add_option("--data-dir", options.dataFolder,
                  "Keep all that the app and its service write here")
      ->type_name("DIR");
  line.add_option_function<std::string>(
          "--server", [&](const std::string& text) { options.server = ParseServer(text); },
          "Use this backend, and do not start the local one")
      ->type_name("URL");
  // `file` must be a field of `options`, since the option writes to it only during the parse. The
  // check's description is blanked so that the help shows just the type name.
  auto addFile = [&](const char* name, Path& file, const char* help) {
    line.add_option(name, file, help)->check(CLI::ExistingFile.description(""))->type_name("PEM");
  };
  addFile("--client-cert", options.serverTls.clientCertificate,
          "Show that backend this certificate");
  addFile("--client-key", options.serverTls.clientKey, "Its key, unless the same file holds it");
  addFile("--server-ca", options.serverTls.extraAuthority, "Trust this authority for that backend");
  line.add_option_function<std::string>(
          "--size", [&](const std::string& text) { options.size = ParseSize(text); },
          "The window's size")
      ->type_name("WxH");
  line.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
  line.add_option("--book", options.book, "Open the book in this folder at once")
      ->check(CLI::ExistingDirectory.description(""))
      ->type_name("FOLDER");
  // `excludes` looks the other option up by name, so "--book" has to be added before this.
  line.add_flag("--book-test", options.bookTest,
                "Open the developers' book screen, which plays the built book \"out\" or any "
                "book by id")
      ->excludes("--book");
  // Without dashes the name makes this a positional argument.
  line.add_option("link", options.link, "Open the app as this deep link would")->type_name("URL");

  line.add_option("--shortcut", options.shortcut, "Open as from this entry of the launcher's icon")
      ->type_name("ID");

  auto& testing = *line.add_option_group("For tests");
  testing.add_flag("--headless", options.headless, "Draw to memory, and play no sound");
  testing.add_flag("--drive", options.drive, "Obey commands from standard input (docs/driving.md)");
  testing.add_option("--seed", options.seed, "Make chance repeatable")->type_name("N");
  testing
      .add_option("--scene", options.scene, "Start with this scene alone, with all packs at hand")
      ->type_name("NAME");
  testing.add_option("--app-version", options.appVersion, "Pretend to be this version")
      ->type_name("X.Y");

  try {
    // Asking for help also ends in an exception, for which `exit` prints the text and gives 0.
    line.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return line.exit(error);
  }
  return options;
}

}  // namespace app
