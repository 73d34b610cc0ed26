/*
 * Turns the names, texts and tunes in a book's source into picture, sound and data files, gathered
 * in `files`. Ready-made media are copied as they are, while rendered ones go through the cache
 * under a text built from what they are made of. Either way the entry goes to Keep, whose answer,
 * the file name without its extension, is the key that the book uses. Sizes, word boxes and
 * timings travel in the entry's `meta` as a flat list of numbers, because a hit in the cache runs
 * no render code that could measure them again.
 */
#include "tools/books/BookMedia.h"

#include <fmt/core.h>

#include "engine/base/Strings.h"
#include "engine/render/Image.h"
#include "tools/books/BookSource.h"
#include "tools/media/sounds/Midi.h"
#include "tools/media/sounds/SoundRecipe.h"
#include "tools/media/sounds/Speech.h"

namespace tools {

using engine::AsBytes;
using engine::Bytes;
using engine::Json;
using engine::Vec2;

namespace {

// Change it when this folder's code comes to render anything differently.
constexpr char Version[] = "book 1\n";
constexpr int JpegQuality = 92;
// Illustrations come in few sizes, so that a page can share one.
constexpr float SmallestIllustration = 128, LargestIllustration = 1024;

// A readable name that differs whenever the source does.
std::string FileName(const std::string& name, const std::string& source, const char* extension) {
  // Folders in the name are dropped, so "birds/Duck" gives "Duck-", eight digits of the hash and
  // the extension.
  constexpr size_t Digits = 8;
  return fmt::format("{}-{}{}", Path(name).filename().native(),
                     engine::Sha256(AsBytes(source)).substr(0, Digits), extension);
}

// The player draws an opaque picture without blending, and reads a JPEG fastest.
PackEntry Encoded(const Picture& picture, const std::string& source) {
  const Image& image = picture.image;
  // A picture 200 pixels wide at 100 pixels per unit becomes 200 / 100 * 3 = 6 of the book's
  // units.
  Vec2 size = Vec2(image.width, image.height) / picture.pixelsPerUnit * BookMedia::UnitsPerHundred;
  Json meta = Json::List{size.x, size.y, picture.pivot.x, picture.pivot.y};
  engine::Image solid({image.width, image.height});
  std::memcpy(static_cast<void*>(solid.Pixels().data()), image.pixels.data(), image.pixels.size());
  bool isOpaque = std::ranges::all_of(solid.Pixels(), [](auto pixel) { return pixel.a == 255; });
  // The parts of a sheet share one source, so the part's name goes into the hash too. It is also
  // stored as the kind, by which AddDrawing finds the part again.
  return {FileName(picture.name, source + picture.name, isOpaque ? ".jpg" : ".png"), picture.name,
          meta, isOpaque ? solid.EncodeJpeg(JpegQuality) : EncodePng(image)};
}

PackEntry Encoded(const std::string& name, const std::string& source, const engine::Pcm& sound) {
  return {.name = FileName(name, source, ".ogg"),
          .bytes = EncodeSound(sound, engine::SoundFormat::OggVorbis)};
}

PackEntry Copied(const Path& file) {
  std::string content = engine::ReadTextFile(file);
  return {.name = FileName(file.stem(), content, file.extension().c_str()),
          .bytes = Bytes(content.begin(), content.end())};
}

Vec2 PairAt(const Json& numbers, size_t index) {
  return {numbers.Items().at(index).AsFloat(), numbers.Items().at(index + 1).AsFloat()};
}

// Blames on the value what goes wrong in no file of its own.
auto At(const Json& value, auto work) try { return work(); } catch (const SourceError&) {
  // It already names its file and line, so it must get past the handler below.
  throw;
} catch (const std::exception& error) {
  throw Json::Error(error.what(), value.Line());
}

}  // namespace

// Keeps a reference to the rasteriser, which must outlive this object.
BookMedia::BookMedia(std::vector<Path> folders, const MediaSettings& settings,
                     const Rasteriser& rasteriser)
    : _folders(std::move(folders)), _cache(settings.cacheDir), _rasteriser(rasteriser) {}

// The folder counts most, then the place, then the extension: "art/duck.webp" in the first folder
// beats "duck.png" in the second.
std::optional<Path> BookMedia::Find(const std::string& name,
                                    std::initializer_list<const char*> places,
                                    std::initializer_list<const char*> extensions) const {
  for (const Path& folder : _folders) {
    for (const char* place : places) {
      for (const char* extension : extensions) {
        auto file = engine::PathInside(folder / place, name + extension);
        if (file && is_regular_file(*file)) return file;
      }
    }
  }
  return std::nullopt;
}

std::string BookMedia::Keep(const PackEntry& file) {
  files[file.name] = file.bytes;
  return Path(file.name).stem();
}

PackEntry BookMedia::Cached(const std::string& source,
                            const std::function<PackEntry()>& render) const {
  return _cache.Get(Version + source, [&] { return std::vector{render()}; }).at(0);
}

// Renders and caches the whole sheet at once, then keeps the one part asked for, so further parts
// of it come from the cache. A drawing without a file is a sheet by its own name.
BookMedia::Drawn BookMedia::AddDrawing(const std::string& name, const std::string& svg,
                                       const Path& file) {
  std::string sheet = file.empty() ? name : file.stem().native();
  auto render = [&] {
    std::vector<PackEntry> parts;
    for (const Picture& part : _rasteriser.FromSvg(sheet, svg)) parts.push_back(Encoded(part, svg));
    return parts;
  };
  std::vector<std::string> names;
  for (const PackEntry& part : _cache.Get(Version + _rasteriser.Fingerprint() + sheet + svg, [&] {
         return file.empty() ? render() : InSource(file, 1, render);
       })) {
    if (part.kind == name) return {Keep(part), PairAt(part.meta, 0), PairAt(part.meta, 2)};
    names.push_back(part.kind);
  }
  throw std::runtime_error(fmt::format("no picture '{}'{}", name, engine::DidYouMean(name, names)));
}

// Tries "birds/Duck" as a bitmap, then as the drawing "birds/Duck.svg", then as the part "Duck" of
// the sheet "birds.svg". If nothing is found, AddPicture takes the name for an illustration.
std::optional<BookMedia::Drawn> BookMedia::AddPictureFile(const std::string& name) {
  if (auto file = Find(name, {"", "art"}, {".png", ".jpg", ".webp"})) {
    PackEntry copy = Copied(*file);
    // Decoded just to be measured: 200 by 100 pixels make 6 by 3 units, with the pivot in the
    // middle.
    Vec2 pixels = engine::Image::Decode(copy.bytes).Size();
    return Drawn{Keep(copy), pixels / 100.f * UnitsPerHundred, Vec2(0.5f)};
  }
  if (auto file = Find(name, {"", "art"}, {".svg"})) {
    return AddDrawing(file->stem(), engine::ReadTextFile(*file), *file);
  }
  if (auto sheet = Find(Path(name).parent_path(), {"", "art"}, {".svg"})) {
    return AddDrawing(sheet->stem() / Path(name).filename(), engine::ReadTextFile(*sheet), *sheet);
  }
  return std::nullopt;
}

BookMedia::Drawn BookMedia::AddPicture(const Json& name, float units) {
  return At(name, [&] {
    if (std::optional<Drawn> drawn = AddPictureFile(name.AsText())) return *drawn;
    std::string illustration = engine::ReplaceAll(name.AsText(), IllustrationPrefix, "");
    // Doubles until it covers the size shown: 5 units are 210 pixels and get 256, while 30 units
    // are 1260 and stop at 1024. The scale is part of the SVG, so each size is cached apart.
    float pixels = SmallestIllustration;
    while (pixels < units * PixelsPerUnit && pixels < LargestIllustration) pixels *= 2;
    return AddDrawing(illustration,
                      fmt::format(R"(<svg viewBox="0 0 100 100" data-scale="{}">)"
                                  R"(<image href="picture:{}" x="2" y="2" width="96"/></svg>)",
                                  pixels / 100, illustration));
  });
}

BookMedia::Set BookMedia::AddText(const Json& text, Lettering::Style style) {
  // Taken before the lengths become pixels, so a new PixelsPerUnit does not show in it and calls
  // for a new Version.
  std::string source = fmt::format("text {} {} {} {} {}", style.font, style.em, style.width,
                                   style.bold, text.AsText());
  style.em *= PixelsPerUnit;
  style.width *= PixelsPerUnit;
  PackEntry entry = Cached(source, [&] {
    Lettering set = At(text, [&] { return Lettering(text.AsText(), style); });
    // The image's size comes first, then four numbers for each word, which the loop below reads
    // back from index 2.
    Json meta = Json::List{set.image.width, set.image.height};
    for (const engine::Rect& word : set.words) {
      for (float number : {word.x, word.y, word.width, word.height}) meta.Add(number);
    }
    return PackEntry{FileName("text", source, ".png"), "", meta, EncodePng(set.image)};
  });

  Vec2 pixels = PairAt(entry.meta, 0);
  Set set{Keep(entry), pixels / PixelsPerUnit};
  for (size_t i = 2; i < entry.meta.Items().size(); i += 4) {
    // Pixels become shares of the image: a word from 50 to 150 in an image 400 wide spans 0.125 to
    // 0.375.
    Vec2 corner = PairAt(entry.meta, i), size = PairAt(entry.meta, i + 2);
    set.words.push_back(engine::Rect::FromCorners(corner / pixels, (corner + size) / pixels));
  }
  return set;
}

// A recording wins over a tune, and a tune over a recipe.
std::string BookMedia::AddSound(const Json& value) {
  const std::string& name = value.AsText();
  if (auto file = Find(name, {"", "sounds", "music"}, {".ogg", ".opus", ".wav", ".mp3"})) {
    return Keep(Copied(*file));
  }
  if (auto file = Find(name, {"", "music"}, {".abc"})) {
    std::string tune = engine::ReadTextFile(*file);
    return Keep(Cached(name + tune, [&] {
      return Encoded(name, tune,
                     InSource(*file, 1, [&] { return Master(RenderMusic(tune), MusicLevel); }));
    }));
  }

  std::vector<std::string> names;
  for (const Path& folder : _folders) {
    for (const Path& file : FilesBelow(folder)) {
      if (!file.native().ends_with(".sounds.yaml")) continue;
      std::optional<PackEntry> sound = InSource(file, 1, [&]() -> std::optional<PackEntry> {
        Json recipes = Json::ParseYaml(engine::ReadTextFile(file));
        for (const auto& recipe : recipes.Members()) names.push_back(recipe.first);
        const Json* recipe = recipes.Find(name);
        if (!recipe) return std::nullopt;
        // The key holds this recipe rather than its file, so a change to a neighbouring recipe
        // renders nothing anew here.
        return Cached(name + recipe->Dump(), [&] {
          return Encoded(name, recipe->Dump(),
                         Master(RenderRecipe(*recipe), LevelOfRecipe(*recipe)));
        });
      });
      if (sound) return Keep(*sound);
    }
  }
  value.Fail(fmt::format("unknown sound '{}'{}", name, engine::DidYouMean(name, names)));
}

BookMedia::Spoken BookMedia::AddSpeech(const Json& text, const std::string& language) {
  std::string line = engine::ReplaceAll(text.AsText(), "\n", " ");
  std::string source = fmt::format("speech {} {}", language, line);
  PackEntry entry = At(text, [&] {
    return Cached(source, [&] {
      PackEntry speech = Encoded("speech", source, Master(Speak(line, language)));
      // Start and end alternate, so n words give 2n numbers, which are paired up again below.
      for (const SpokenWord& word : TimeWords(line, language)) {
        speech.meta.Add(word.start);
        speech.meta.Add(word.end);
      }
      return speech;
    });
  });
  Spoken spoken{Keep(entry)};
  for (size_t i = 0; i < entry.meta.Items().size(); i += 2) {
    spoken.timings.push_back(PairAt(entry.meta, i));
  }
  return spoken;
}

std::string BookMedia::AddData(const Bytes& bytes) {
  return Keep(
      {.name = FileName("data", std::string(engine::AsText(bytes)), ".borlzf"), .bytes = bytes});
}

// The background must be among `files` already; otherwise nothing is added.
void BookMedia::AddThumbnail(const Drawn& background, int pageId) {
  for (const auto& [name, bytes] : files) {
    Path file(name);
    if (file.stem() != background.key) continue;
    // Inserting into a map leaves `bytes` valid, but going on with the loop could meet the new
    // entry.
    files[fmt::format("screen-{}{}", pageId, file.extension().native())] = bytes;
    return;
  }
}

// Answers the bytes without adding them to `files`.
Bytes BookMedia::Cover(const Json& picture, const std::string& title, engine::Color ink) {
  // As shares of the picture's sides.
  constexpr float TitleEm = 0.105f, TitleWidth = 0.86f, TitleY = 0.82f;
  std::optional<Path> file = Find(picture.AsText(), {"", "art"}, {".svg"});
  if (!file) picture.Fail(fmt::format("there is no '{}.svg'", picture.AsText()));
  std::string svg = engine::ReadTextFile(*file);
  auto render = [&] {
    Image image = InSource(*file, 1, [&] { return _rasteriser.FromSvg("cover", svg).at(0).image; });
    // On 1000 by 800 pixels the em is 84, the width 860 and the middle 656 from the bottom, which
    // is near the top as rows count upwards.
    float em = TitleEm * std::min(image.width, image.height);
    Lettering(title, {"Comfortaa", em, TitleWidth * image.width, true})
        .DrawOnto(image, Vec2(image.width / 2, TitleY * image.height), ink);
    return PackEntry{.bytes = EncodePng(image)};
  };
  // The ink's alpha is left out because DrawOnto ignores it.
  return Cached(fmt::format("cover {} {} {} {} {} {}", _rasteriser.Fingerprint(), ink.r, ink.g,
                            ink.b, title, svg),
                render)
      .bytes;
}

}  // namespace tools
