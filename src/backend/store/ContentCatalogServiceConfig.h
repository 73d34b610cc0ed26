#pragma once

#include <string>

#include "engine/Engine.h"

namespace VezodOdod::PlayerService {

class ContentCatalogServiceConfig : public ConfigAsset {
 public:
  // The content version of this build; by default the one that its packs were built as.
  std::string Version = LaunchInfo().version;
  // The prefix of pack addresses that stands for the server's content address.
  std::string ContentChangeLinkId;

  std::string CatalogName() const { return Catalog::FileName(Version); }

  ENGINE_TYPE(ContentCatalogServiceConfig, ConfigAsset, Fields(Version, ContentChangeLinkId));
};

}  // namespace VezodOdod::PlayerService
