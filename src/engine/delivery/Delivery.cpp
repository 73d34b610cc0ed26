#include "engine/delivery/Delivery.h"

namespace engine::Delivery {

InstanceHandle Instantiate(std::string key, Placement placement) {
  // Without a parent it belongs to the scene that asked, and must not turn up in the next one.
  Ref<Scene> home = &Scenes::Active();
  return {key, Template::Kind, [=, hadParent = static_cast<bool>(placement.parent)] {
            if (hadParent ? !placement.parent : !home) throw Cancelled();
            return engine::Instantiate(std::string_view(key), placement);
          }};
}

Task<Ref<Scene>> LoadScene(std::string key, LoadMode mode) {
  co_await Download(key, SceneDocument::Kind);
  try {
    co_return co_await Scenes::Load(key, mode);
  } catch (const DamagedPack& error) {
    // The damaged file is gone by now, so one more download replaces it.
    Log::Warning("{}", error.what());
  }
  co_await Download(key, SceneDocument::Kind);
  co_return co_await Scenes::Load(key, mode);
}

}  // namespace engine::Delivery
