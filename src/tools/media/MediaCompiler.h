// Turns a pack's pictures, sounds, music and speech into pack entries. See docs/content/media.md.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Pack.h"

namespace tools {

using engine::PackEntry;
using engine::Path;

struct MediaSettings {
  // May be shared between checkouts and between processes that run at once.
  Path cacheDir;
  // The folder that holds icons.json.
  Path illustrationsDir;
  Path paletteFile;
};

// Everything that the media below `packDir` become, sorted by name. `illustrations` are the
// "picture:NAME" names, without the prefix, that the pack's documents use. Throws
// std::runtime_error "file:line: message".
std::vector<PackEntry> CompileMedia(const Path& packDir,
                                    const std::vector<std::string>& illustrations,
                                    const MediaSettings& settings);

// A source file, and the name that it has in its pack ("art/sky.svg").
struct MediaFile {
  Path file, pathInPack;
};
// The same for a given list of files, which may lie outside `packDir`.
std::vector<PackEntry> CompileMedia(const Path& packDir, const std::vector<MediaFile>& files,
                                    const std::vector<std::string>& illustrations,
                                    const MediaSettings& settings);

bool IsMediaSource(const Path& file);

// Sorted. The list is cached, so asking on every run is cheap.
std::vector<std::string> IllustrationNames(const MediaSettings& settings);

}  // namespace tools
