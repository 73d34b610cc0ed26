#pragma once

#include <map>
#include <memory>
#include <string>

#include "bookplayer/resources/Download.h"
#include "engine/render/Texture.h"

namespace BookPlayer {

// Turns a book's ".webp" files into textures, by way of a disk cache for those on the web.
class ImageLoader : public Component {
 public:
  // What a key asks for. Every texture is decoded to 32 bits all the same.
  enum class TextureFormat { Unsupported, RGBA, BGRA, RGBA4444, ABGR4444, RGB565, BGR565, A8 };

  // One picture: `Load`, poll `IsReady`, then `GetTextureFromWebp`.
  class Texture : public Owner {
   public:
    Texture(std::string key, std::string path, TextureFormat textureFormat);

    void Load();
    bool IsReady();
    // Its web download has failed, so it will never be ready.
    bool HasFailed() const;
    // Null, with a line in the log, when the file is missing or damaged.
    std::shared_ptr<engine::Texture> GetTextureFromWebp();
    void Unload();

    std::string key, path, preparedPath;
    TextureFormat textureFormat;
    bool loading = false, loaded = false;
    std::shared_ptr<engine::Texture> texture;

   private:
    std::unique_ptr<Download> _download;
  };

  // The first request for a key decides its path and format.
  Ref<Texture> Get(const std::string& key, const std::string& path, TextureFormat textureFormat);
  void ClearCache();

 private:
  void OnCreate() override { ClearCache(); }

  std::map<std::string, Texture> _textures;

  ENGINE_COMPONENT(ImageLoader, Component);
};

}  // namespace BookPlayer
