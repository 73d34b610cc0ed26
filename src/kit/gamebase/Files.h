// Files as the game engine layer reaches them: read from the first of three places that has them,
// written by write, sync and rename, and paths joined with forward slashes.
#pragma once

#include <optional>
#include <string>

#include "engine/Engine.h"

namespace GameBase::PathEx {

std::string Path2Fs(std::string path);
std::string Path2Bs(std::string path);
inline std::string GetPath(std::string path) { return Path2Fs(std::move(path)); }
// The second alone when it is absolute or the first is empty; then with forward slashes only.
std::string Combine(const std::string& first, const std::string& second);
std::string Combine(const std::string& first, const std::string& second, const std::string& third);
inline std::string Combine2Fs(const std::string& first, const std::string& second) {
  return Combine(first, second);
}

}  // namespace GameBase::PathEx

namespace GameBase::FileEx {

// The bytes of the first that exists: the file under the persistent data folder (an absolute path
// as it stands), the file shipped in a pack under that name, or the pack's file named by the
// path without its extension ("Reserve/colors.bytes" gives "Reserve/colors").
std::optional<std::string> OpenRead(const std::string& path);
// Replaces the file at `path` whole, or leaves it as it was and gives false.
bool Write(const std::string& path, std::string_view content);
// The source is opened first, from any of the three places; false when it is missing or the
// destination cannot be written.
bool Copy(const std::string& sourcePath, const std::string& destinationPath);

}  // namespace GameBase::FileEx
