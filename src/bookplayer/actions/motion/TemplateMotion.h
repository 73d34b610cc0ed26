#pragma once

namespace BookPlayer {

// An action that moves, fades or sparkles a node, and that a copy of the node takes along.
struct ITemplateMotion {
  virtual ~ITemplateMotion() = default;
};

}  // namespace BookPlayer
