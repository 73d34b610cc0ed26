#pragma once

#include "bookplayer/model/BaseBehaviour.h"
#include "engine/text/Font.h"

namespace BookPlayer {

// A word that rises from where a node was tapped, grows and fades.
struct FloatingText {
  // From the data of a "TapTween".
  static FloatingText Read(const Hashtable& data, const Player& player);

  // The object is the target of all its tweens, and destroys itself at their end.
  Ref<SceneObject> Show(const Scene& scene, const Node& node, Vec3 tapped) const;

  std::string text;
  std::shared_ptr<Font> font;
  float size = 0, strokeSize = 0;
  Color color, strokeColor;
};

}  // namespace BookPlayer
