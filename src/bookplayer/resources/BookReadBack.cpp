/*
 * Checks a book folder in order: data table, converter version, scenes, then each listed file and
 * group bundle. It stops at the first problem and returns it as a sentence, or an empty string if
 * there is none. Decoders report damage by throwing; an inner handler adds the file's name, and an
 * outer one covers the data itself.
 */
#include "bookplayer/resources/BookReadBack.h"

#include "bookplayer/Player.h"
#include "bookplayer/model/BookData.h"
#include "bookplayer/resources/Download.h"
#include "engine/render/Image.h"
#include "engine/soundfile/SoundFile.h"
#include "formats/BOR.h"

namespace BookPlayer {
namespace {

enum class Kind { Picture, Sound, CompressedData, Other };

Kind KindOf(std::string_view name) {
  static constexpr std::pair<std::string_view, Kind> Kinds[] = {
      {".png", Kind::Picture},  {".jpg", Kind::Picture},
      {".webp", Kind::Picture}, {".mp3", Kind::Sound},
      {".wav", Kind::Sound},    {".ogg", Kind::Sound},
      {".opus", Kind::Sound},   {".borlzf", Kind::CompressedData}};
  // The comparison is case-sensitive, and a name that matches no ending is `Other`, whose content
  // is read but not decoded.
  for (auto [extension, kind] : Kinds) {
    if (name.ends_with(extension)) return kind;
  }
  return Kind::Other;
}

// The compressed data file wins when both exist. The result is null when neither exists or when
// the decoded value is not a table.
Hashtable DataOf(const Path& folder) {
  if (Path compressed = folder / "out.datalzf"; exists(compressed)) {
    return formats::BOR::Decode(DecompressLzf(ReadFile(compressed), Download::SizeLimit))
        .Or<Hashtable>(nullptr);
  }
  Path plain = folder / "out.data";
  return exists(plain) ? formats::BOR::Decode(ReadFile(plain)).Or<Hashtable>(nullptr) : nullptr;
}

// Throws for a file that the player could not use.
void Decode(const Path& file, ReadBackDepth depth) {
  Bytes bytes = ReadFile(file);
  switch (KindOf(file.filename().string())) {
    case Kind::Picture:
      if (depth == ReadBackDepth::Whole) {
        Image::Decode(bytes);
      } else {
        // A header sits at the front, so a picture cut off later would still pass; the check of
        // its end catches that.
        Image::ReadHeader(bytes);
        if (!Image::EndsWhole(bytes)) throw DecodeError("The picture is cut short");
      }
      break;
    case Kind::Sound:
      // Constructing the reader is the whole check: the temporary is dropped at once, and only an
      // exception matters.
      SoundFileReader{bytes};
      break;
    case Kind::CompressedData:
      formats::BOR::Decode(DecompressLzf(bytes, Download::SizeLimit));
      break;
    case Kind::Other:
      break;
  }
}

}  // namespace

// The `try` spans the whole body, so an exception from reading or walking the data also becomes a
// returned message.
std::string ReadBackBook(const Path& folder, ReadBackDepth depth) try {
  Hashtable data = DataOf(folder);
  if (!data) return "it has no book data";
  if (!std::ranges::count(Player::SUPPORTED_CONVERTER_VERSIONS,
                          NumberOf(data["converter_version"]))) {
    return "its converter version is not supported";
  }
  if (ListOf(data["scenes"]).Count() == 0) return "it has no scenes";

  std::vector<std::string> files = ItemsOf<std::string>(data["files"]);
  // Groups are not in the "files" list, so their bundle names are built here. A key may be a
  // number or a string: 3 gives "3.bundle".
  for (const auto& [group, members] : data.Get<Hashtable>("groups", nullptr)) {
    std::string key = group.Is<int>() ? group.ToString() : group.Or("");
    files.push_back(key + ".bundle");
  }
  for (const std::string& name : files) {
    std::optional<Path> file = PathInside(folder, name);
    if (!file || !is_regular_file(*file)) return fmt::format("it has no file '{}'", name);
    if (depth == ReadBackDepth::Listing) continue;
    try {
      if (name.ends_with(".bundle")) {
        // Bundles are decoded in full at `Headers` depth too, as only pictures have a lighter
        // check.
        if (!formats::BOR::Decode(ReadFile(*file)).Is<Hashtable>()) throw DecodeError("no table");
      } else {
        Decode(*file, depth);
      }
    } catch (const std::exception& error) {
      return fmt::format("its file '{}' is damaged: {}", name, error.what());
    }
  }
  return {};
} catch (const std::exception& error) {
  return fmt::format("its data is damaged: {}", error.what());
}

}  // namespace BookPlayer
