#include "shell/parents/AlternativeIcons.h"

namespace Vezododod::DeepLink {

std::shared_ptr<AlternativeIcons> AlternativeIcons::Instance() {
  // Never freed, so that it outlives the engine at exit.
  static const auto* instance = new std::shared_ptr<AlternativeIcons>(
      Assets::Exists<AlternativeIcons>(Name)
          ? std::dynamic_pointer_cast<AlternativeIcons>(Assets::Load(ConfigAsset::Kind, Name))
          : nullptr);
  return *instance;
}

}  // namespace Vezododod::DeepLink
