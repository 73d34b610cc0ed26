#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace app {

// An object that can be seen or touched on the screen.
struct Sighting {
  engine::Ref<engine::SceneObject> object;
  // In pixels from the bottom left. An object that shows nothing itself has that of its children.
  engine::Rect rect;
  std::string text;
  bool tappable = false;
};

// Everything on the screen now, parents before their children.
std::vector<Sighting> Look();

// The first visible object whose name is `target`, or whose path ends in it.
std::optional<Sighting> LookFor(std::string_view target);

}  // namespace app
