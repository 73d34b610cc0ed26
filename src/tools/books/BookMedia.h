#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/books/Lettering.h"
#include "tools/media/MediaCache.h"
#include "tools/media/pictures/Rasteriser.h"

namespace tools {

// The files of a book folder, by name.
using BookFiles = std::map<std::string, engine::Bytes>;

// Renders the pictures and sounds that one edition of a book asks for, and gathers their files.
// Names are given as values of the source, so that a mistake is blamed on their line.
class BookMedia {
 public:
  // A page is 29 units high, so a drawing of 1000 SVG units covers it.
  static constexpr float UnitsPerHundred = 3, PixelsPerUnit = 42;

  struct Drawn {
    std::string key;
    // In the book's units, and from 0 to 1.
    engine::Vec2 size, pivot;
  };
  struct Set {
    std::string key;
    engine::Vec2 size;
    // From 0 to 1.
    std::vector<engine::Rect> words;
  };
  struct Spoken {
    std::string key;
    // The start and end of each word.
    std::vector<engine::Vec2> timings;
  };

  // A name is looked for in each of the folders in turn.
  BookMedia(std::vector<Path> folders, const MediaSettings& settings, const Rasteriser& rasteriser);

  // A file, a part of a sheet or an illustration. The last is drawn for showing `units` large.
  Drawn AddPicture(const engine::Json& name, float units);
  Drawn AddDrawing(const std::string& name, const std::string& svg, const Path& file = {});
  // The style's lengths are in the book's units.
  Set AddText(const engine::Json& text, Lettering::Style style);
  std::string AddSound(const engine::Json& name);
  Spoken AddSpeech(const engine::Json& text, const std::string& language);
  // The content of a ".borlzf" file.
  std::string AddData(const engine::Bytes& bytes);

  // The picture of a page in the strip of pages: its background, as "screen-" and the page's id.
  void AddThumbnail(const Drawn& background, int pageId);
  // A PNG file of an SVG picture, with the title across its top.
  engine::Bytes Cover(const engine::Json& picture, const std::string& title, engine::Color ink);

  BookFiles files;

 private:
  std::optional<Path> Find(const std::string& name, std::initializer_list<const char*> places,
                           std::initializer_list<const char*> extensions) const;
  std::optional<Drawn> AddPictureFile(const std::string& name);
  // Its key is that of the file, less the extension.
  std::string Keep(const PackEntry& file);
  PackEntry Cached(const std::string& source, const std::function<PackEntry()>& render) const;

  std::vector<Path> _folders;
  MediaCache _cache;
  const Rasteriser& _rasteriser;
};

}  // namespace tools
