// A component whose work is done once, when its pack is made: it prepares the objects of its
// document with the pack's packed pictures at hand, such as by tracing colliders from them, and
// names the fields that it changed, which the packer then writes into the document. In play it
// does nothing.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

struct IPackStep {
  struct Change {
    Ref<Component> component;
    std::vector<std::string> fields;
  };

  virtual ~IPackStep() = default;
  virtual std::vector<Change> Prepare() = 0;
};

}  // namespace engine
