#include "engine/canvas/graphics/Text.h"

namespace engine {

std::optional<std::string> Text::LinkAt(Vec2 screen) const {
  std::optional<Vec2> point = GetRect().ScreenToLocal(screen);
  int link = point ? Layout().LinkAt(*point) : -1;
  if (link < 0) return std::nullopt;
  return Layout().Links()[link];
}

void Text::Draw(Batcher& batcher, Color color) {
  Layout().Draw(batcher, Object().LocalToWorld(), Look(color), SharedMaterial().get());
}

// Rounded up, so that a rectangle which is given this size is never a hair too narrow.
LayoutSizes Text::Sizes(int axis) const {
  return {.preferred = std::ceil(axis == 0 ? PreferredWidth() : PreferredHeight())};
}

}  // namespace engine
