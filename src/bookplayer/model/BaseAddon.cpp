/*
 * Keeps the player's list of addons equal to those enabled; without a player, nothing happens.
 */
#include "bookplayer/model/BaseAddon.h"

#include "bookplayer/Player.h"

namespace BookPlayer {

void BaseAddon::OnEnable() {
  if (Player::instance) Player::instance->addons.push_back(this);
}

void BaseAddon::OnDisable() {
  if (Player::instance) std::erase(Player::instance->addons, this);
}

}  // namespace BookPlayer
