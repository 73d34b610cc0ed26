/*
 * Empties the static sprite lists when the component is created, when a scene load starts and at
 * shutdown.
 */
#include "core/scene/AssetMaster.h"

#include "engine/tasks/Phase.h"

namespace {

void Forget() {
  AssetMaster::HandleTextures.clear();
  AssetMaster::HandleSprites.clear();
}

void LogNames(const std::vector<std::shared_ptr<Sprite>>& sprites) {
  for (const auto& sprite : sprites) {
    if (sprite) Log::Info("{}", sprite->Key());
  }
}

// The lists are static and outlive the component, so shutdown has to empty them separately.
const FrameStep forget(Phase::Shutdown, Forget);

}  // namespace

void AssetMaster::OnCreate() { Forget(); }

void AssetMaster::OnEnable() {
  Signals::Get<AnySceneLoadStartedSignal>().AddListener(this, &AssetMaster::ReleaseHandleObjects);
}

void AssetMaster::OnDisable() { Signals::Get<AnySceneLoadStartedSignal>().RemoveListenersOf(this); }

void AssetMaster::ReleaseHandleObjects() {
  // Names are logged first, because Forget drops the pointers they are read from.
  LogNames(HandleTextures);
  std::ranges::for_each(HandleSprites, LogNames);
  Forget();
}
