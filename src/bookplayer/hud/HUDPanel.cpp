/*
 * Keeps a panel that has a node listed in its scene's `hudPanels` while it is enabled.
 */
#include "bookplayer/hud/HUDPanel.h"

#include "bookplayer/model/Node.h"
#include "bookplayer/model/Scene.h"

namespace BookPlayer {

void HUDPanel::OnEnable() {
  if (node) node->scene->hudPanels.push_back(this);
}

void HUDPanel::OnDisable() {
  if (node) std::erase(node->scene->hudPanels, this);
}

}  // namespace BookPlayer
