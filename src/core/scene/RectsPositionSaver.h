#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/canvas/RectTransform.h"

namespace VelmoCore::Utils::RectSaver {

// Offsets follow from these, and so are not kept.
struct RectProperty {
  Vec2 pivot, anchoredPosition, anchorMax, anchorMin, sizeDelta;
};

// Records every active rectangle before the screen is turned, and puts them back afterwards.
class RectsPositionSaver : public Owner {
 public:
  // Both take two frames: the first after its work, the second before.
  Task<> SaveProperties();
  Task<> RevertRects();

 private:
  std::vector<std::pair<Ref<RectTransform>, RectProperty>> _saved;
};

}  // namespace VelmoCore::Utils::RectSaver
