/*
 * Builds the packs in two rounds. It first compiles and writes each source folder, then loads the
 * result as a catalog called "draft", so that the pack steps and the content check work on packs
 * loaded from the output folder. Packs that the steps changed are written again, and the draft is
 * loaded anew before the check. Mistakes gather in one report, and a stage that leaves any ends
 * the build before the next. `sources` and `catalog.packs` are matched by index from the steps on.
 */
#include "tools/pack/Packer.h"

#include <algorithm>
#include <map>

#include "engine/Engine.h"
#include "tools/pack/ContentChecker.h"
#include "tools/pack/PackSteps.h"

namespace tools {
namespace {

// The folders of assets/ that hold something other than a pack.
const std::set<Path> NotPacks = {"books", "service"};

std::set<Path> PackFolders(const Path& sources) {
  // A set, since directory iteration has no fixed order; the packs are built and listed in the
  // order of their paths.
  std::set<Path> folders;
  for (const auto& entry : std::filesystem::directory_iterator(sources)) {
    if (entry.is_directory() && !NotPacks.contains(entry.path().filename())) folders.insert(entry);
  }
  return folders;
}

// The folders that other packs lend to each pack, by its name.
std::map<std::string, std::vector<Path>> LentFolders(const std::set<Path>& packs,
                                                     PackReport& report) {
  std::map<std::string, std::vector<Path>> lent;
  // Each pack gets an entry, even if nothing is lent to it, so that a failed lookup below means
  // that there is no such pack.
  for (const Path& pack : packs) lent[pack.filename()];
  for (const Path& pack : packs) {
    Path lending = pack / PackSource::LendingFolder;
    if (!is_directory(lending)) continue;
    for (const auto& entry : std::filesystem::directory_iterator(lending)) {
      auto borrower = lent.find(entry.path().filename());
      // A folder "b" inside the lending folder of pack "a" goes to pack "b". A plain file, an
      // unknown name or "a" itself is a mistake.
      if (borrower != lent.end() && entry.is_directory() && borrower->first != pack.filename()) {
        borrower->second.push_back(entry);
      } else {
        report.mistakes.push_back(
            fmt::format("{}: it lends files to '{}', which is no other pack here",
                        entry.path().string(), entry.path().filename().string()));
      }
    }
  }
  // Again, so that the result does not hang on the order of directory iteration.
  for (auto& [name, folders] : lent) std::ranges::sort(folders);
  return lent;
}

// Goes by file name alone, and touches nothing but files that end in ".pack".
void RemoveUnlistedPacks(const Path& folder, const Catalog& catalog) {
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::string file = entry.path().filename();
    if (file.ends_with(".pack") && std::ranges::count(catalog.packs, file, &PackInfo::file) == 0) {
      std::filesystem::remove(entry);
    }
  }
}

// Needs the dependencies that the content check finds. Looking at direct ones is enough: if a
// shipped A needs B, and B needs an unshipped C, then either B is not shipped and is reported for
// A, or it is shipped and is reported for C.
void CheckShippedPacksStandAlone(const Catalog& catalog, const Path& sources, PackReport& report) {
  for (const PackInfo& pack : catalog.packs) {
    for (const PackInfo& other : catalog.packs) {
      if (pack.shipped && !other.shipped && std::ranges::count(pack.dependencies, other.name)) {
        report.mistakes.push_back(fmt::format("{}:1: it is shipped, but needs '{}', which is not",
                                              (sources / pack.name / "pack.yaml").string(),
                                              other.name));
      }
    }
  }
}

// A later catalog's pack stands in for an earlier one of the same name, so a pack named like one
// it is built with would hide that one from whatever loads both.
void CheckNamesAreNotTaken(const Catalog& catalog, const PackJob& job, std::string_view version,
                           PackReport& report) {
  for (const Path& other : job.otherContent) {
    Catalog taken = Catalog::Parse(ReadTextFile(other / Catalog::FileName(version)));
    for (const PackInfo& pack : catalog.packs) {
      auto same = std::ranges::find(taken.packs, pack.name, &PackInfo::name);
      if (same == taken.packs.end()) continue;
      report.mistakes.push_back(fmt::format(
          "{}: the pack '{}' of {} has this name too, and this one would hide it wherever both "
          "are loaded; rename one of them",
          (job.sources / pack.name).string(), pack.name, (other / same->file).string()));
    }
  }
}

}  // namespace

PackReport BuildPacks(const PackJob& job) {
  PackReport report;
  std::vector<PackSource> sources;
  Catalog catalog;
  std::set<Path> folders = PackFolders(job.sources);
  auto lent = LentFolders(folders, report);
  for (const Path& folder : folders) {
    try {
      catalog.packs.push_back(
          sources.emplace_back(folder, lent[folder.filename()], job.media).Write(job.outFolder));
    } catch (const std::runtime_error& error) {
      // The other packs are still built, so that one run reports the mistakes of them all.
      report.mistakes.push_back(error.what());
    }
  }
  // A source whose `Write` threw stays in `sources` but has no entry in the catalog. If the first
  // of two failed, `catalog.packs[0]` would belong to `sources[1]`, so nothing may use the indexes
  // after a failure.
  if (!report.mistakes.empty()) return report;

  const std::string& version = Application::Launch().version;
  CheckNamesAreNotTaken(catalog, job, version, report);
  if (!report.mistakes.empty()) return report;
  for (const Path& other : job.otherContent)
    Assets::AddFolder(other, version, Assets::Holds::AllPacks);
  Assets::AddCatalog("draft", catalog, job.outFolder, Assets::Holds::AllPacks);

  // The tags of all the packs are declared before the first pack's steps run, so the order of the
  // packs does not matter to them.
  for (const PackSource& source : sources) {
    for (const std::string& tag : source.Tags()) Tags::Declare(tag);
  }
  // What pack steps change goes into the packs, which are then loaded as they are now.
  bool prepared = false;
  std::vector<DocumentFailure> unread;
  for (size_t i = 0; i < sources.size(); ++i) {
    try {
      // The steps run first in this condition, so each pack's unreadable templates are gathered.
      // `unread` is shared by the packs: once it holds anything, no further pack is written, as
      // the build is going to fail.
      if (!RunPackSteps(sources[i], unread) || !unread.empty()) continue;
      // Writing gives a new description of the pack, which must replace the one from the first
      // round.
      catalog.packs[i] = sources[i].Write(job.outFolder);
      prepared = true;
    } catch (const std::runtime_error& error) {
      report.mistakes.push_back(error.what());
    }
  }
  std::ranges::copy(WhereTheyStand(unread), std::back_inserter(report.mistakes));
  if (!report.mistakes.empty()) return report;
  if (prepared) {
    // The loaded draft was made from the descriptions of the first round, which no longer match
    // the packs written again.
    Assets::RemoveCatalog("draft");
    Assets::AddCatalog("draft", catalog, job.outFolder, Assets::Holds::AllPacks);
  }
  ContentChecker checker(job.otherContent.empty());
  // One checker goes through all the packs before its findings are read. The dependencies are
  // known only from here on, so the check of shipped packs has to follow.
  for (size_t i = 0; i < sources.size(); ++i)
    catalog.packs[i].dependencies = checker.Check(sources[i]);
  // This replaces the whole report; no mistake is lost, as there were none at the return above.
  report = {checker.Mistakes(), checker.UnusedComponents()};
  CheckShippedPacksStandAlone(catalog, job.sources, report);
  if (!report.mistakes.empty()) return report;

  // The catalog goes first: were the packs removed before it, a failure to write it would leave
  // the old catalog listing files that are gone.
  ReplaceFile(job.outFolder / Catalog::FileName(version), AsBytes(ToJson(catalog).Dump()));
  RemoveUnlistedPacks(job.outFolder, catalog);
  return report;
}

}  // namespace tools
