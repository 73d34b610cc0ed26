#pragma once

#include "content/packs/DownloadableGame.h"

namespace Game::Analytics {

// A tile of a game's own menu was tapped: the sub-game's name, and the tile's.
struct SendSubGameTapEventSignal : ASignal<std::string, std::string> {};

// Records downloads and those taps, and keeps each game's download markers.
class DownloadAnalyticsSender : public Component {
  void OnEnable() override;
  void OnDisable() override;

  ENGINE_COMPONENT(DownloadAnalyticsSender, Component);
};

}  // namespace Game::Analytics
