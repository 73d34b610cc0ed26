/*
 * Answers cover requests from textures already decoded, and otherwise parks the callback under its
 * path until the bytes arrive. Decoding, the size check and the release of the waiting callbacks
 * happen together on arrival, so a texture enters the cache only after passing the checks.
 */
#include "shell/books/shelves/CoversData.h"

#include "content/zip/AssetsManager.h"

namespace Vezododod::ZoltGame {

void CoversData::LoadImage(const std::string& url, const std::string& path,
                           const std::string& version, Waiting action) {
  if (path.empty()) return;
  if (auto cached = GetTexture2D(path)) return action(cached);
  // Queued before the load starts, so an arrival finds it whenever it comes.
  callbacks[path].push_back(std::move(action));
  if (AssetsManager* assets = AssetsManager::instance.Get()) {
    assets->Load(url, path, version,
                 {this, [this, path](std::optional<Bytes> bytes) { Arrived(path, bytes); }});
  }
}

void CoversData::Arrived(const std::string& key, const std::optional<Bytes>& bytes) {
  if (!bytes) return;
  std::shared_ptr<Texture> texture;
  try {
    texture = Texture::Decode(*bytes);
  } catch (const std::exception& error) {
    Log::Warning("[CoversData] {}: {}", key, error.what());
    return;
  }
  if (texture->Width() < SmallestSide || texture->Height() < SmallestSide) return;
  _dict.try_emplace(key, texture);
  // The list is taken out before the calls: if two loads of one path both arrive, the first
  // answers both callbacks and the second finds none left.
  std::vector<Waiting> waiting = std::move(callbacks[key]);
  callbacks.erase(key);
  for (const Waiting& callback : waiting) callback(_dict[key]);
}

std::shared_ptr<Texture> CoversData::GetTexture2D(const std::string& path) const {
  auto found = _dict.find(path);
  return found == _dict.end() ? nullptr : found->second;
}

}  // namespace Vezododod::ZoltGame
