// The app's alternative launcher icons, as the built-in asset "AlternativeIcons" lists them.
#pragma once

#include <memory>
#include <vector>

#include "engine/Engine.h"

namespace Vezododod::DeepLink {

enum class AlternativeIconsNames { alter1, alter2, alter3, original };

class AlternativeIcons : public ConfigAsset {
 public:
  static constexpr std::string_view Name = "AlternativeIcons";

  // Loaded at the first call and kept for the run; none when the asset is missing or is another.
  static std::shared_ptr<AlternativeIcons> Instance();

  const std::vector<AlternativeIconsNames>& Icons() const { return icons; }

 private:
  std::vector<AlternativeIconsNames> icons;

  ENGINE_TYPE(AlternativeIcons, ConfigAsset, Fields(icons));
};

}  // namespace Vezododod::DeepLink
