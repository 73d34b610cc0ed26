#pragma once

#include <optional>

#include "engine/render/Roster.h"
#include "engine/render/renderers/SpriteRenderer.h"

namespace engine {

// An unseen sprite whose shape shows or hides the renderers that have a `maskInteraction`. It
// reaches those in its own sorting group, or all when it is in none.
class SpriteMask : public SpriteShape {
 public:
  SpriteMask() { Roster<SpriteMask>::Join(*this); }

  // The least alpha that belongs to the shape.
  float Cutoff() const { return _cutoff; }
  void SetCutoff(float cutoff) { _cutoff = cutoff; }

  // These narrow its reach to what is sorted after `back`, up to and including `front`.
  const std::optional<SortingPlace>& Back() const { return _back; }
  void SetBack(std::optional<SortingPlace> place) { _back = place; }
  const std::optional<SortingPlace>& Front() const { return _front; }
  void SetFront(std::optional<SortingPlace> place) { _front = place; }
  bool Reaches(SortingPlace place) const {
    return (!_back || place > *_back) && (!_front || place <= *_front);
  }

  bool IsBlank() const override { return true; }

 private:
  float _cutoff = 0.5f;
  std::optional<SortingPlace> _back, _front;

  ENGINE_COMPONENT(SpriteMask, SpriteShape, Fields(_cutoff, _back, _front));
};

}  // namespace engine
