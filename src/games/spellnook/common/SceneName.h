// The places of the game. Their names are also the names of their playlists, so they are spelled
// as they stand.
#pragma once

#include "engine/Engine.h"

namespace Spellnook {

enum class SceneName {
  Splash,  // before the first switch: no place is loaded
  Menu,    // the hub with the hero
  Dressing,
  FlightOnBroom,
  Crystals,
  Potions,
  MagicWands,
  Transition,  // named, never loaded
};

// Where a place's template comes from.
struct SceneReference {
  SceneName name = SceneName::Splash;
  TemplateKey asset;

  ENGINE_RECORD(SceneReference, Fields(name, asset));
};

}  // namespace Spellnook
