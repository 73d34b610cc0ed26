// Starts the services of the book shelves once the start scene is in: the zip packs' downloader
// first, then the catalogue of their books.
#include "content/zip/AssetsManager.h"
#include "content/zip/GameManagerBrio.h"

namespace Vezododod::ZoltGame {

class BookServicesStarter : public Component {
  void OnFirstFrame() override {
    if (_assets) _assets->Initialize();
    if (_games) _games->Initialize();
  }

  Ref<AssetsManager> _assets;
  Ref<GameManagerBrio> _games;

  ENGINE_COMPONENT(BookServicesStarter, Component, Fields(_assets, _games));
};

}  // namespace Vezododod::ZoltGame
