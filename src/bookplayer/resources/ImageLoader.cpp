/*
 * Holds one picture per key and brings it to memory in steps that the caller polls. A web path is
 * downloaded, written to the cache folder and from then on read like a local file, while a local
 * path goes straight to reading. Decoding waits until GetTextureFromWebp.
 */
#include "bookplayer/resources/ImageLoader.h"

#include "core/storage/DiskUtils.h"
#include "engine/device/Device.h"

namespace BookPlayer {
namespace {

Path CacheFolder() { return Device::CacheFolder() / "ilcache"; }

void MakeCacheFolder() {
  std::error_code ignored;
  std::filesystem::create_directories(CacheFolder(), ignored);
}

}  // namespace

// Slashes are replaced so that the key "a/b" names a single file, "a_b", and not a subfolder. The
// key is copied, not moved, because preparedPath reads the parameter afterwards.
ImageLoader::Texture::Texture(std::string key, std::string path, TextureFormat textureFormat)
    : key(key),
      path(std::move(path)),
      preparedPath(CacheFolder() / ReplaceAll(key, "/", "_")),
      textureFormat(textureFormat) {}

void ImageLoader::Texture::Load() {
  if (loading || loaded) return;
  loading = true;
  if (path.starts_with("http")) _download = std::make_unique<Download>(path);
}

bool ImageLoader::Texture::IsReady() {
  if (!_download) {
    // Without a download, the first poll after Load turns loading into loaded; before Load it
    // stays false.
    loaded |= std::exchange(loading, false);
    return loaded;
  }
  if (HasFailed()) {
    Log::Error("{}", _download->Error());
  } else if (_download->IsDone()) {
    MakeCacheFolder();
    // The path now names the cached file, so a Load after Unload reads the disk and downloads
    // nothing.
    path = preparedPath + "web";
    DiskUtils::WriteBytes(*_download->Content(), path);
    // With the download gone, the next poll takes the first branch and reports the picture ready.
    _download.reset();
  }
  return false;
}

bool ImageLoader::Texture::HasFailed() const {
  return _download && _download->IsDone() && !_download->Content();
}

std::shared_ptr<engine::Texture> ImageLoader::Texture::GetTextureFromWebp() {
  // Taking the flag allows one decoding for each load, so a damaged file is not read again on
  // every call.
  if (texture || !std::exchange(loaded, false)) return texture;
  try {
    texture = engine::Texture::Decode(Download::ReadLocal(path));
  } catch (const IoError& error) {
    if (Contains(path, "://")) {
      Log::Error("LoadFileWithWebRequestForAndroid error: {}", error.what());
    } else {
      Log::Error("\t !File.Exists: {}", path);
    }
  } catch (const std::exception& error) {
    Log::Error("GetTextureFromWebp error: {}", error.what());
  }
  return texture;
}

void ImageLoader::Texture::Unload() {
  _download.reset();
  texture.reset();
  loading = loaded = false;
}

Ref<ImageLoader::Texture> ImageLoader::Get(const std::string& key, const std::string& path,
                                           TextureFormat textureFormat) {
  return _textures.try_emplace(key, key, path, textureFormat).first->second;
}

void ImageLoader::ClearCache() {
  _textures.clear();
  MakeCacheFolder();
}

}  // namespace BookPlayer
