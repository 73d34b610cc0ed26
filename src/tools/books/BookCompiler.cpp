/*
 * Compiles every book.yaml below the source folder into one edition per language. For each edition
 * the scenes are written first, which gathers the media files; the encoded data joins those files,
 * and the set goes out as a zip and as plain folders. One compiler serves the whole run, so
 * repeated ids and unknown kinds are noticed across books. A mistake in one book is collected for
 * the caller and the next book is still built.
 */
#include "tools/books/BookCompiler.h"

#include <fmt/core.h>
#include <zip.h>

#include <set>

#include "engine/base/Log.h"
#include "formats/BOR.h"
#include "tools/books/SceneWriter.h"

namespace tools {

using engine::Bytes;
using engine::Json;
using formats::ArrayList;
using formats::Hashtable;

namespace {

// Goes into the data of every edition as "converter_version".
constexpr int ConverterVersion = 2;

void Update(const Path& file, const Bytes& content) {
  // A file whose content has not changed is not written again, so its modification time stays as
  // it was.
  if (!exists(file) || engine::ReadFile(file) != content) engine::ReplaceFile(file, content);
}

void UpdateFolder(const Path& folder, const BookFiles& files) {
  // Files left from an earlier build that the edition no longer has are removed first. They are
  // matched by file name alone.
  for (const Path& file : FilesBelow(folder)) {
    if (!files.contains(file.filename())) remove(file);
  }
  for (const auto& [name, content] : files) Update(folder / name, content);
}

// The same files always give the same bytes. They are compressed already, so they are only stored.
Bytes Zip(const BookFiles& files) {
  // The first day a DOS date can hold: the month starts at bit 5, the day is in the low bits and
  // the year bits are 0, which makes 32 + 1 = 33. A fixed day keeps the time of the build out of
  // the archive.
  constexpr zip_uint16_t FirstDay = 1 << 5 | 1;
  engine::TemporaryFolder folder;
  Path file = folder / "book.zip";
  // If a check throws, the archive is discarded unwritten. The temporary folder is declared
  // earlier and so outlives it.
  std::unique_ptr<zip_t, decltype(&zip_discard)> zip(zip_open(file.c_str(), ZIP_CREATE, nullptr),
                                                     zip_discard);
  auto check = [&](bool succeeded) {
    if (!succeeded) throw engine::IoError("Cannot write " + file.native());
  };
  check(zip != nullptr);
  for (const auto& [name, content] : files) {
    // The zero leaves the buffer with its owner, and libzip reads it only in zip_close, so `files`
    // must stay unchanged until then.
    zip_source_t* source = zip_source_buffer(zip.get(), content.data(), content.size(), 0);
    zip_int64_t index = zip_file_add(zip.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8);
    // The archive takes over the source only when the file is added; after a failure it still has
    // to be freed here.
    if (index < 0) zip_source_free(source);
    check(index >= 0);
    zip_set_file_compression(zip.get(), index, ZIP_CM_STORE, 0);
    zip_file_set_dostime(zip.get(), index, 0, FirstDay, 0);
  }
  check(zip_close(zip.get()) == 0);
  // A successful zip_close has already freed the handle, so the pointer must let go of it or it
  // would be discarded a second time.
  zip.release();
  return engine::ReadFile(file);
}

class Compiler {
 public:
  // The job is kept by reference and must outlive the compiler.
  explicit Compiler(const BookJob& job)
      : _job(job),
        _rasteriser(job.media.paletteFile, job.media.illustrationsDir),
        _palette(Json::ParseYaml(engine::ReadTextFile(job.media.paletteFile))) {}

  void Compile(const Path& file) {
    // Starts again from the shared folders for each book, so one book's own folder does not linger
    // for the next.
    _folders = _job.shared;
    _folders.insert(_folders.begin(), file.parent_path());
    BookSource source(_folders);
    Json book = source.Read(file);
    try {
      book.AllowOnly({"id", "languages", "title", "cover", "title_color", "shipped", "compressed",
                      "test_screen", "scenes", "raw"});
      // An id is taken before any edition is written, so a second book with the same id stops
      // before it can overwrite the first one's output. The entry keeps the first file, which the
      // message names.
      auto [first, isNew] = _ids.emplace(book.At("id").AsInt(), file);
      if (!isNew) book["id"].Fail("this is also the id of " + first->second.native());
      for (const Json& language : book.At("languages").Items()) {
        WriteEdition(source, BookSource::InLanguage(book, language.AsText()), language.AsText());
      }
    } catch (const Json::Error& error) {
      throw source.Blame(error);
    }
  }

 private:
  void WriteEdition(const BookSource& source, const Json& book, const std::string& language) {
    BookMedia media(_folders, _job.media, _rasteriser);
    SceneWriter writer(source, media, _palette, language);
    int id = book["id"].AsInt();
    Hashtable data{{"converter_version", ConverterVersion},
                   {"uuid", fmt::format("zolt-book-{}", id)},
                   {"id", Names::Book},
                   {"name", book.At("title").AsText()},
                   {"type", "2d"},
                   {"locales", ArrayList{language}},
                   {"scenes", writer.Write(book.At("scenes"))}};
    // Merged before "files" is set below, so the list of files is the gathered one whatever "raw"
    // holds.
    writer.Values().Merge(data, book["raw"], Names::Book);
    WarnOfUnknown(source, writer.actionKinds, _job.isActionKind);
    WarnOfUnknown(source, writer.componentKinds, _job.isComponentKind);
    ArrayList names;
    // Listed before the data file itself is added, so the list does not name out.datalzf or
    // out.data.
    for (const auto& [name, content] : media.files) names.Add(name);
    data.Set("files", names);
    // Compressed unless the book says otherwise.
    if (Bytes encoded = formats::BOR::Encode(data); book["compressed"].Or(true)) {
      media.files["out.datalzf"] = engine::CompressLzf(encoded);
    } else {
      media.files["out.data"] = encoded;
    }

    // Book 12 in English is "12-en", which names its cover, its zip and its folders.
    std::string edition = fmt::format("{}-{}", id, language);
    Path offered = _job.outFolder / "content/books", shipped = _job.outFolder / "files" / edition;
    if (const Json* cover = book.Find("cover")) {
      engine::Color ink = writer.Values().ColorOf(book["title_color"].Or("$ink")).ToColor();
      Update(offered / (edition + ".png"), media.Cover(*cover, book["title"].AsText(), ink));
    }
    Update(offered / (edition + ".zip"), Zip(media.files));
    UpdateFolder(_job.outFolder / "books" / edition, media.files);
    // The developers' book screen plays this edition as its built book.
    if (language == "en" && book["test_screen"].Or(false)) {
      UpdateFolder(_job.outFolder / "books" / "out", media.files);
    }
    if (language == "en" && book["shipped"].Or(false)) {
      UpdateFolder(shipped, media.files);
    } else {
      // Any other edition has its folder removed, so a book that is no longer marked as shipped
      // disappears from there at the next build.
      remove_all(shipped);
    }
  }

  void WarnOfUnknown(const BookSource& source, const std::map<std::string, int>& kinds,
                     const std::function<bool(const std::string&)>& isKnown) {
    for (const auto& [kind, line] : kinds) {
      // The insert comes last, so only unknown kinds enter the set and each is warned of once in a
      // run. Actions and components share the set, so a name unknown as both is reported once.
      // Without a test function nothing is checked.
      if (!isKnown || isKnown(kind) || !_unknownKinds.insert(kind).second) continue;
      engine::Log::Warning("{}",
                           source.Blame({"the player has no kind '" + kind + "'", line}).what());
    }
  }

  const BookJob& _job;
  Rasteriser _rasteriser;
  Json _palette;
  std::map<int, Path> _ids;
  std::set<std::string> _unknownKinds;
  // Those of the book at hand.
  std::vector<Path> _folders;
};

}  // namespace

std::vector<std::string> BuildBooks(const BookJob& job) {
  std::vector<std::string> mistakes;
  // Made outside the loop, because the ids seen so far live in it.
  Compiler compiler(job);
  for (const Path& file : FilesBelow(job.sources)) {
    if (file.filename() != "book.yaml") continue;
    try {
      InSource(file, 1, [&] { compiler.Compile(file); });
    } catch (const SourceError& error) {
      // Reported to the caller and not thrown; an empty result means that no book had a mistake.
      mistakes.push_back(error.what());
    }
  }
  return mistakes;
}

}  // namespace tools
