#pragma once

#include <vector>

#include "engine/render/renderers/Ribbon.h"

namespace engine {

// A band that starts at the object and follows where it has lately been.
class TrailRenderer : public Ribbon {
 public:
  // How long a point lasts.
  float Seconds() const { return _seconds; }
  void SetSeconds(float seconds) { _seconds = seconds; }

  // How far the object must move to leave another point.
  float Spacing() const { return _spacing; }
  void SetSpacing(float spacing) { _spacing = spacing; }

  // While it is not, what is there stays where it is and runs out.
  bool IsEmitting() const { return _emitting; }
  void SetEmitting(bool emitting) { _emitting = emitting; }

  // Call this after moving the object in a jump.
  void Clear() { _marks.clear(); }

  bool IsBlank() const override { return _marks.empty() || Ribbon::IsBlank(); }

 private:
  struct Mark {
    Vec3 position;
    double time;
  };

  void OnLateFrame() override;
  void OnDisable() override { Clear(); }
  void ListPoints(std::vector<Vec3>& points) const override;

  float _seconds = 0.5f;
  // How far the object must move to leave another point.
  float _spacing = 0.1f;
  bool _emitting = true;
  // Oldest first.
  std::vector<Mark> _marks;

  ENGINE_COMPONENT(TrailRenderer, Ribbon, Fields((_seconds, AtLeast(0)), _spacing, _emitting),
                   Operations(SetEmitting, Clear));
};

}  // namespace engine
