// The places of the game. Their names are also the names of their playlists, so they are spelled
// as they stand.
#pragma once

#include "engine/Engine.h"
#include "kit/places/PlaceSwitcher.h"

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
using SceneReference = VezodOdod::CoreFramework::PlaceReference<SceneName>;

}  // namespace Spellnook
