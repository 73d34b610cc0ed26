// The shapes game's pooled components. Disposing one disposes, in child order, the first such
// component of each child of its object, which in turn does the same below: a pooled tree lets go
// of its references all at once.
#pragma once

#include "kit/gamebase/Resettable.h"

namespace Shapes {

class ResettableComponent : public GameBase::ResettableComponent {
 public:
  // Every resettable component here and below on active objects, this one included.
  void ExposeChildren();
  void DisposeChildren();

 protected:
  void OnDispose() override;

 private:
  ENGINE_COMPONENT(ResettableComponent, GameBase::ResettableComponent);
};

}  // namespace Shapes
