#pragma once

#include "ui/tween/Base.h"

namespace TweenUI {

// Advances the running tweens once a frame, in the order they were started. The first start puts it
// on an object "Tween" that survives scene loads.
class Driver : public Component {
 public:
  // Does nothing for a tween that is still listed.
  static void Add(std::shared_ptr<Base> tween);

  // Stopped tweens stay listed until the next frame.
  static const std::vector<std::shared_ptr<Base>>& Listed();

  // Leaves out the tweens that `visit` itself starts.
  static void ForEach(auto visit) {
    for (size_t i = 0, count = Listed().size(); i < count; ++i) visit(*Listed()[i]);
  }

 private:
  void OnFrame() override;

  ENGINE_COMPONENT(Driver, Component);
};

}  // namespace TweenUI
