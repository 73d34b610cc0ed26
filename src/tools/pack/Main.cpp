/*
 * Turns the command line into a job, compiles the books if a folder for them is given, and then
 * the packs. Mistakes found in the sources come back in the report and are printed one to a line,
 * while an exception ends the run with a single message; both give exit code 1. The list of unused
 * components comes from the same report and goes to the output, to a file, or to both.
 */
#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "bookplayer/actions/BaseAction.h"
#include "bookplayer/components/BaseComponent.h"
#include "engine/Engine.h"
#include "engine/scene/FrameLoop.h"
#include "tools/books/BookCompiler.h"
#include "tools/pack/Packer.h"

namespace {

// Passed to `BuildBooks` as a function, once for actions and once for components, so that it can
// ask whether a name is registered.
template <class Maker>
bool IsKind(const std::string& name) {
  return BookPlayer::Kinds<Maker>::Find(name) != nullptr;
}

}  // namespace

int main(int argc, char** argv) try {
  tools::PackJob job;
  Path cache, books, unusedFile;
  bool listUnused = false;

  CLI::App options("Compiles folders of assets into packs and their catalog.", "zolt-pack");
  options.add_option("sources", job.sources, "The folder whose folders become packs")->required();
  options.add_option("output", job.outFolder, "Where the packs and the catalog go")->required();
  options.add_option("--with", job.otherContent, "Packs built earlier, which these may refer to");
  options.add_option("--palette", job.media.paletteFile, "The named colours")->required();
  options.add_option("--cache", cache, "Holds the illustrations, and rendered media")->required();
  options.add_option("--books", books, "Compiles the sources' books too, below this folder");
  options.add_flag("--list-unused", listUnused, "Lists the component types that no data uses");
  options.add_option("--unused-to", unusedFile, "Writes that list into this file instead");
  // On a bad option, or a call for help, this macro returns from `main`, before the engine is made
  // and anything is built.
  CLI11_PARSE(options, argc, argv);
  job.media.cacheDir = cache / "media";
  job.media.illustrationsDir = cache / "illustrations";

  FrameLoop engine;
  // Books go first: the catalog is written last, and so stands for a run without mistakes.
  tools::PackReport report;
  if (!books.empty()) {
    // The shared book folders are found from where the palette lies: with `assets/palette.yaml`
    // they are `assets/books/common` and `assets/common`.
    Path assets = job.media.paletteFile.parent_path();
    report.mistakes = tools::BuildBooks({job.sources / "books",
                                         {assets / "books/common", assets / "common"},
                                         books,
                                         job.media,
                                         IsKind<BookPlayer::ActionMaker>,
                                         IsKind<BookPlayer::ComponentMaker>});
  }
  // A mistake in the books skips the packs, and the report then holds the books' mistakes alone.
  if (report.mistakes.empty()) report = tools::BuildPacks(job);
  for (const std::string& mistake : report.mistakes) fmt::print(stderr, "{}\n", mistake);
  std::string unused = Join(report.unusedComponents, "\n") + "\n";
  if (listUnused) fmt::print("{}", unused);
  // After a run with mistakes an earlier list stays as it was, since this one may be incomplete.
  if (!unusedFile.empty() && report.mistakes.empty()) ReplaceFile(unusedFile, AsBytes(unused));
  return report.mistakes.empty() ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "zolt-pack: {}\n", error.what());
  return 1;
}
