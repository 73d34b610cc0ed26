#pragma once

#include <vector>

#include "bookplayer/resources/RenderOrder.h"

namespace BookPlayer {

class BaseBehaviour;

// Numbers all that is shown from front to back, late in any frame in which something has changed.
class RenderOrderManager : public Component {
 public:
  // The frontmost gets one less.
  static constexpr int TopOrder = 32000;

  void Register(Ref<IRenderOrder> component);
  void UnRegister(Ref<IRenderOrder> component);
  void UpdatePosition(Ref<IRenderOrder> component);
  // For the meshes of a node and of all below it.
  void UpdateHierarchy(Ref<BaseBehaviour> node);
  void UpdateAll() { _updateRequired = true; }
  void RemoveAll();

 private:
  struct Place {
    int order;
    size_t index;
    Ref<IRenderOrder> component;
  };

  void OnLateFrame() override;

  // In the order of registration, and from front to back.
  std::vector<Ref<IRenderOrder>> _components;
  std::vector<Place> _sorted;
  bool _updateRequired = false;

  ENGINE_COMPONENT(RenderOrderManager, Component);
};

}  // namespace BookPlayer
