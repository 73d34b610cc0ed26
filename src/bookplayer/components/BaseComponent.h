#pragma once

#include <functional>

#include "bookplayer/model/BaseBehaviour.h"
#include "bookplayer/model/Kinds.h"

namespace BookPlayer {

// Base of what an entry of a node's "components" makes.
class BaseComponent : public Component {
 public:
  // Once, with `node` set and before any hook. `data` tests false unless the entry is a table.
  virtual void Initialize(Hashtable data) {}
  // Each time before its scene is shown.
  virtual void Reset() {}

  Ref<Node> node;

 private:
  ENGINE_COMPONENT(BaseComponent, Component);
};

using ComponentMaker = std::function<Ref<BaseComponent>(BaseBehaviour& owner)>;

// Gives a component its key in book data and, if it has one, its shortcut on the node. Define one
// at namespace scope:
//
//   const ComponentKind<MaskComponent> kind("mask", &Node::maskComponent);
template <class T>
struct ComponentKind {
  explicit ComponentKind(std::string key, Ref<T> BaseBehaviour::* shortcut = nullptr) {
    Kinds<ComponentMaker>::Add(std::move(key), [shortcut](BaseBehaviour& owner) {
      Ref<T> component = owner.Object().AddComponent<T>();
      if (shortcut) owner.*shortcut = component;
      return Ref<BaseComponent>(component);
    });
  }
};

}  // namespace BookPlayer
