#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/delivery/Catalogs.h"

namespace VelmoCore::Utils {

// Moves the addresses of packs from one prefix to another, in place of any earlier rewrite.
class ContentLinkReplacer : public Owner {
 public:
  explicit ContentLinkReplacer(std::string changeableInternalId)
      : _changeableInternalId(std::move(changeableInternalId)) {
    Delivery::SetAddressRewrite(this,
                                std::bind_front(&ContentLinkReplacer::ReplaceInternalId, this));
  }

  void SetUrlToContent(std::string url) {
    _targetPathToContent = std::move(url);
    Log::Info("The remote path of the content is now {}", _targetPathToContent);
  }

  std::string ReplaceInternalId(const Delivery::Location& location) const {
    const auto& [kind, id] = location;
    bool matches = kind == Delivery::Location::Kind::Pack && id.starts_with(_changeableInternalId);
    return matches ? ReplaceAll(id, _changeableInternalId, _targetPathToContent) : id;
  }

 private:
  std::string _changeableInternalId, _targetPathToContent;
};

}  // namespace VelmoCore::Utils
