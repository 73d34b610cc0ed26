#pragma once

#include "engine/Engine.h"

namespace Game::Rate {

// In a scene whose start counts as a game entered, towards asking the parents for a rating.
class SessionIncrementProxy : public Component {
  void OnFirstFrame() override;
  Tween _delay;

  ENGINE_COMPONENT(SessionIncrementProxy, Component);
};

}  // namespace Game::Rate
