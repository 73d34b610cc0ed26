/*
 * Turns pictures, recipes, tunes, speech and recordings into a list of pack entries, sorted by
 * name, and fails if two share a name. Adding a file only registers work; the rendering happens in
 * Compile, where RunJobs spreads it over threads and asks the cache first. Pictures go through the
 * cache twice, one by one and again as packed atlases. Sounds gather in two maps, so that a
 * recording can take the place of a generated sound of the same name.
 */
#include "tools/media/MediaCompiler.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <set>
#include <thread>

#include "engine/base/Strings.h"
#include "tools/media/MediaCache.h"
#include "tools/media/SourceError.h"
#include "tools/media/pictures/Atlas.h"
#include "tools/media/pictures/Rasteriser.h"
#include "tools/media/sounds/Mastering.h"
#include "tools/media/sounds/Midi.h"
#include "tools/media/sounds/SoundRecipe.h"
#include "tools/media/sounds/Speech.h"

namespace tools {

using namespace engine;

namespace {

enum class SourceKind { None, Svg, Png, Recipes, Music, Speech, Recording };

// The whole ending counts: "birds.sounds.yaml" holds recipes, while a plain "birds.yaml" is no
// source at all. Endings in capitals do not match.
SourceKind KindOf(const Path& file) {
  using enum SourceKind;
  static constexpr std::pair<std::string_view, SourceKind> Endings[] = {{".svg", Svg},
                                                                        {".png", Png},
                                                                        {".sounds.yaml", Recipes},
                                                                        {".abc", Music},
                                                                        {".speech.yaml", Speech},
                                                                        {".wav", Recording},
                                                                        {".ogg", Recording},
                                                                        {".opus", Recording}};
  for (auto [ending, kind] : Endings) {
    if (file.native().ends_with(ending)) return kind;
  }
  return None;
}

// Shorter sounds are stored as they are, and so start without being decoded.
constexpr double CompressFromSeconds = 1.5;

using Entries = std::vector<PackEntry>;

// One piece of rendering. `key` stands for all that the result depends on.
struct Job {
  // File and line are for blaming a failed rendering and are no part of the key.
  Path file;
  int line;
  std::string key;
  std::function<Entries()> render;
};

// Runs on all cores. Of several failures, that of the first job is thrown.
Entries RunJobs(const std::vector<Job>& jobs, const MediaCache& cache) {
  // One slot for each job: the threads need no lock, and the results keep the order of the jobs
  // whichever finishes first.
  std::vector<Entries> results(jobs.size());
  std::vector<std::exception_ptr> failures(jobs.size());
  std::atomic<size_t> next = 0;
  auto work = [&] {
    // The atomic counter hands each index to one thread. A failure is put aside and the remaining
    // jobs still run.
    for (size_t i; (i = next++) < jobs.size();) {
      const Job& job = jobs[i];
      try {
        // An exception leaves `Get` before anything is stored, so a failed job is rendered again
        // next time.
        results[i] = cache.Get(job.key, [&] { return InSource(job.file, job.line, job.render); });
      } catch (...) {
        failures[i] = std::current_exception();
      }
    }
  };
  {
    // The end of this block joins the threads; only then are `results` and `failures` complete.
    std::vector<std::jthread> threads;
    // The calling thread works too, so 3 jobs on 8 cores start 2 threads. `hardware_concurrency`
    // may return 0, and then the caller does all the work alone.
    size_t count = std::min<size_t>(jobs.size(), std::thread::hardware_concurrency());
    while (threads.size() + 1 < count) threads.emplace_back(work);
    work();
  }
  Entries all;
  for (size_t i = 0; i < jobs.size(); ++i) {
    if (failures[i]) std::rethrow_exception(failures[i]);
    std::ranges::move(results[i], std::back_inserter(all));
  }
  return all;
}

// A picture in the form in which it waits in the cache to be packed.
PackEntry Stored(const Picture& picture) {
  return {picture.name, "picture",
          Json::List{picture.image.width, picture.image.height, picture.pixelsPerUnit,
                     picture.repeat, picture.pivot.x, picture.pivot.y, picture.border[0],
                     picture.border[1], picture.border[2], picture.border[3]},
          CompressLzf(picture.image.pixels)};
}

Picture Restored(const PackEntry& entry) {
  const Json::List& meta = entry.meta.Items();
  Image image(meta[0].AsInt(), meta[1].AsInt());
  // The new image has sized its pixels from width and height, which gives the length to unpack to.
  image.pixels = DecompressLzf(entry.bytes, image.pixels.size(), image.pixels.size());
  return {entry.name,
          std::move(image),
          meta[2].AsFloat(),
          meta[3].AsBool(),
          {meta[4].AsFloat(), meta[5].AsFloat()},
          {meta[6].AsInt(), meta[7].AsInt(), meta[8].AsInt(), meta[9].AsInt()}};
}

PackEntry SoundEntry(const std::string& name, const Pcm& pcm) {
  bool compress = pcm.Seconds() >= CompressFromSeconds;
  return {name, "sound",
          Json::Map{
              {"sampleRate", pcm.sampleRate}, {"channels", pcm.channels}, {"frames", pcm.Frames()}},
          EncodeSound(pcm, compress ? SoundFormat::OggVorbis : SoundFormat::Wav)};
}

// Holds what was registered until Compile. Some jobs capture `this` to reach the rasteriser, so
// the object has to stay in place until they have run.
class PackCompiler {
 public:
  explicit PackCompiler(const MediaSettings& settings)
      : _cache(settings.cacheDir), _rasteriser(settings.paletteFile, settings.illustrationsDir) {}

  void AddFile(const Path& file, const Path& pathInPack) {
    std::string content = ReadTextFile(file);
    // Cut at the first dot: "animals/birds.sounds.yaml" has the stem "birds".
    std::string stem = Split(pathInPack.filename().native(), '.').front();
    Path folder = pathInPack.parent_path();
    std::string name = folder / stem;
    switch (KindOf(file)) {
      case SourceKind::Svg:
        // The name is part of the key because the cached entries carry it: one drawing under two
        // names must not share them.
        return AddPictures(file, name + '\n' + content,
                           [=, this] { return _rasteriser.FromSvg(name, content); });
      case SourceKind::Png:
        return AddPictures(file, name + '\n' + content, [=] {
          return std::vector{Rasteriser::FromPng(name, AsBytes(content))};
        });
      case SourceKind::Recipes:
        // Only the folder is handed on, since recipes bring their own names: "owl" in
        // "animals/birds.sounds.yaml" becomes "animals/owl".
        return AddRecipes(file, folder, Json::ParseYaml(content));
      case SourceKind::Speech:
        return AddSpeech(file, folder, Json::ParseYaml(content));
      case SourceKind::Music:
        return AddSound(_sounds, name,
                        {file, 1, content, MusicLevel, [=] { return RenderMusic(content); }});
      case SourceKind::Recording:
        return AddSound(_recordings, name,
                        {file, 1, content, {}, [=] { return DecodeSound(AsBytes(content)); }});
      case SourceKind::None:
        return;
    }
  }

  void AddIllustration(const Path& packDir, const std::string& name) {
    // The key holds the name but no content, so a changed drawing has to show in the rasteriser's
    // fingerprint. `packDir` serves only as the place to blame.
    AddPictures(packDir, IllustrationPrefix + name,
                [=, this] { return std::vector{_rasteriser.FromIllustration(name)}; });
  }

  Entries Compile() {
    Entries entries = CompilePictures();
    std::ranges::move(CompileSounds(), std::back_inserter(entries));
    return entries;
  }

 private:
  struct Sound {
    Path file;
    int line;
    // What the sound is made from, as text for its cache key.
    std::string source;
    Level level;
    std::function<Pcm()> render;
  };
  using Sounds = std::map<std::string, Sound>;

  void AddPictures(const Path& file, const std::string& source,
                   std::function<std::vector<Picture>()> render) {
    // The fingerprint goes into each picture's key, so when it changes they are all rendered
    // again. Hashing keeps whole files out of the atlas key, which joins these.
    _pictures.push_back({file, 1, Sha256(AsBytes(_rasteriser.Fingerprint() + source)), [=] {
                           Entries entries;
                           for (const Picture& picture : render())
                             entries.push_back(Stored(picture));
                           return entries;
                         }});
  }

  static void AddSound(Sounds& sounds, const std::string& name, const Sound& sound) {
    // `emplace` leaves the first sound in place, so the message can name its file. Names clash
    // only within one map; a recording may share one with a generated sound.
    auto [other, added] = sounds.emplace(name, sound);
    if (added) return;
    throw Json::Error(fmt::format("'{}' is also in {}", name, other->second.file.native()),
                      sound.line);
  }

  void AddRecipes(const Path& file, const Path& folder, const Json& recipes) {
    for (const auto& [name, recipe] : recipes.Members()) {
      // The key is built from this recipe alone, not from the file, so an edit to one recipe
      // leaves its neighbours in the cache.
      AddSound(_sounds, folder / name,
               {file, recipe.Line(), "recipe " + recipe.Dump(), LevelOfRecipe(recipe),
                [recipe] { return RenderRecipe(recipe); }});
    }
  }

  void AddSpeech(const Path& file, const Path& folder, const Json& languages) {
    for (const auto& [language, lines] : languages.Members()) {
      for (const auto& [name, line] : lines.Members()) {
        // YAML reads a line such as 7 as a number, so its written form is taken.
        std::string text = line.IsNumber() ? line.Dump() : line.AsText();
        // The language is missing from the source text but is part of the name, which
        // CompileSounds puts into the key. So the same words in two languages stay apart.
        AddSound(_sounds, folder / language / name,
                 {file, line.Line(), "speech " + text, {}, [text, language] {
                    return Speak(text, language);
                  }});
      }
    }
  }

  Entries CompilePictures() {
    if (_pictures.empty()) return {};
    std::string key = "atlases";
    // One changed picture gives a new key and has them all packed again, but RunJobs then finds
    // the unchanged ones in the cache.
    for (const Job& job : _pictures) key += job.key;
    return _cache.Get(key, [&] {
      std::vector<Picture> pictures;
      for (const PackEntry& entry : RunJobs(_pictures, _cache)) pictures.push_back(Restored(entry));
      return PackPictures(pictures);
    });
  }

  Entries CompileSounds() {
    for (auto& [name, recording] : _recordings) {
      // It takes over the level of what it replaces: a recorded tune is still quiet, and loops.
      if (_sounds.contains(name)) recording.level = _sounds[name].level;
      // Replaces the generated sound before the jobs are made, so that one is never rendered. A
      // recording with no counterpart is simply added, at the level it came with.
      _sounds[name] = recording;
    }
    std::vector<Job> jobs;
    for (const auto& [name, sound] : _sounds) {
      // The level is in the key because Master applies it before the result is cached. The lambda
      // refers into `_sounds`, which must not change until RunJobs returns.
      jobs.push_back(
          {sound.file, sound.line,
           fmt::format("{} {} {} {}", name, sound.level.decibels, sound.level.loops, sound.source),
           [&] { return Entries{SoundEntry(name, Master(sound.render(), sound.level))}; }});
    }
    return RunJobs(jobs, _cache);
  }

  MediaCache _cache;
  Rasteriser _rasteriser;
  std::vector<Job> _pictures;
  Sounds _sounds, _recordings;
};

}  // namespace

Entries CompileMedia(const Path& packDir, const std::vector<std::string>& illustrations,
                     const MediaSettings& settings) {
  // Sorted, because directories are listed in no particular order, and the order of the pictures
  // goes into the key of the atlases.
  std::set<Path> files;
  for (const auto& file : std::filesystem::recursive_directory_iterator(packDir)) {
    if (file.is_regular_file() && IsMediaSource(file)) files.insert(file);
  }
  std::vector<MediaFile> sources;
  for (const Path& file : files) sources.push_back({file, file.lexically_relative(packDir)});
  return CompileMedia(packDir, sources, illustrations, settings);
}

Entries CompileMedia(const Path& packDir, const std::vector<MediaFile>& files,
                     const std::vector<std::string>& illustrations, const MediaSettings& settings) {
  PackCompiler compiler(settings);
  for (const auto& [file, pathInPack] : files) {
    InSource(file, 1, [&] { compiler.AddFile(file, pathInPack); });
  }
  // The set drops repeats, so an illustration that is asked for twice does not clash with itself
  // below.
  for (const std::string& name : std::set(illustrations.begin(), illustrations.end())) {
    compiler.AddIllustration(packDir, name);
  }

  Entries entries = compiler.Compile();
  // `adjacent_find` compares only neighbours, so equal names have to be brought together first.
  // The kind is not looked at: a picture and a sound of one name clash too.
  std::ranges::sort(entries, {}, &PackEntry::name);
  if (auto twin = std::ranges::adjacent_find(entries, {}, &PackEntry::name);
      twin != entries.end()) {
    // The files may lie in different folders, so name them: an entry is named for its file, or is
    // one of the pictures in it ("islands/farm.svg" makes "islands/farm/barn").
    std::vector<Path> makers;
    for (const auto& [source, pathInPack] : files) {
      std::string file = pathInPack.filename();
      std::string stem = pathInPack.parent_path() / file.substr(0, file.find('.'));
      // The slash keeps "islands/farm" from claiming "islands/farmhouse". The stem ends at the
      // first dot, as in AddFile.
      if (twin->name == stem || twin->name.starts_with(stem + "/")) makers.push_back(source);
    }
    // Recipes, speech and illustrations are not named for a file, so two makers are not always
    // found; the general message below covers those.
    if (makers.size() > 1) {
      throw SourceError(makers[1], 1,
                        fmt::format("'{}' is made from {} too", twin->name, makers[0].string()));
    }
    throw SourceError(packDir / twin->name, 1, "two sources have this name");
  }
  return entries;
}

bool IsMediaSource(const Path& file) { return KindOf(file) != SourceKind::None; }

std::vector<std::string> IllustrationNames(const MediaSettings& settings) {
  Illustrations illustrations(settings.illustrationsDir);
  // The list is cached as one text in a single entry, a name to a line, and a new fingerprint has
  // it made again.
  Entries list = MediaCache(settings.cacheDir).Get("names " + illustrations.Fingerprint(), [&] {
    std::string names = Join(illustrations.Names(), "\n");
    return Entries{{.bytes = Bytes(names.begin(), names.end())}};
  });
  return Split(AsText(list.at(0).bytes), '\n');
}

}  // namespace tools
