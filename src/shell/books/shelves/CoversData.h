// A shelf's cache of book covers: each is fetched once, through the cache of remote files, and
// handed to everyone who asked for it.
#pragma once

#include <map>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/Texture.h"

namespace Vezododod::ZoltGame {

class CoversData : public Owner {
 public:
  using Waiting = Callback<std::shared_ptr<Texture>>;

  // Covers of 10 pixels or less on a side are taken for broken, and never handed out.
  static constexpr int SmallestSide = 11;

  void LoadImage(const std::string& url, const std::string& path, const std::string& version,
                 Waiting action);
  std::shared_ptr<Texture> GetTexture2D(const std::string& path) const;
  void Clear() { _dict.clear(); }
  // For the arrival of a cover's bytes, also from tests.
  void Arrived(const std::string& key, const std::optional<Bytes>& bytes);

 private:
  std::map<std::string, std::shared_ptr<Texture>> _dict;
  std::map<std::string, std::vector<Waiting>> callbacks;
};

}  // namespace Vezododod::ZoltGame
