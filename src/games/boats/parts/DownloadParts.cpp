/*
 * Looks up the asset for one label and reports through the parts panel; the answers arrive in
 * callbacks, which may run after the call that asked has returned.
 */
#include "games/boats/parts/DownloadParts.h"

#include <fmt/format.h>

#include "games/boats/islands/AssetManager.h"

namespace Boats {

void DownloadParts::Say(const std::string& text) {
  if (_parts) _parts->Say(text);
}

void DownloadParts::Check() {
  if (!AssetManager::Instance) return;
  Ref<DownloadParts> self = this;
  AssetManager::Instance->AssetIsDownloaded(_label, [self](bool downloaded) {
    // The component may be gone by the time the answer comes, so the captured reference is tested
    // before use.
    if (!self) return;
    auto asset = AssetManager::Instance->TryGetAsset(self->_label);
    asset->GetRemainSize([self, downloaded](int64_t bytes) {
      self->Say(downloaded ? "The reef is here"
                           : fmt::format("The reef is not here: {} bytes to fetch", bytes));
    });
  });
}

void DownloadParts::Download() {
  if (!AssetManager::Instance) return;
  auto asset = AssetManager::Instance->TryGetAsset(_label);
  // While a fetch is running, another press neither replaces its completion handler nor repeats
  // the message.
  if (asset->IsDownloading()) return;
  Say("Fetching the reef");
  Ref<DownloadParts> self = this;
  // The asset stores the handler below; a shared pointer captured in it would make the asset keep
  // itself alive.
  std::weak_ptr<DownloadableAsset> weak = asset;
  asset->onDownloadComplete = [self, weak] {
    auto done = weak.lock();
    if (!self || !done) return;
    if (!done->DownloadOperation().Succeeded()) {
      self->Say("The reef did not come");
      return;
    }
    self->Say("The reef has come");
    if (self->_template) Instantiate(self->_template.key, {.parent = self->_place});
  };
  asset->Download();
}

}  // namespace Boats
