// Controls with a handle that a finger moves along a track.
#pragma once

#include "engine/canvas/controls/Selectable.h"

namespace engine {

// What sliders and scroll bars share. The track is the handle's parent.
class TrackControl : public Selectable, public InitializePotentialDragHandler, public DragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  float Value() const { return _value; }
  void SetValue(float value);
  void SetValueSilently(float value);
  Ref<RectTransform> Handle() const { return _handle; }

  void OnPointerDown(PointerEvent& event) override;
  void OnInitializePotentialDrag(PointerEvent& event) override { event.useDragThreshold = false; }
  void OnDrag(PointerEvent& event) override;
  void OnFieldsChanged() override;

  Event<float> ValueChanged;

 protected:
  void OnEnable() override;

  // The nearest value that it can have.
  virtual float Limit(float value) const { return value; }
  // The value at a place from 0 to 1 along the handle's travel.
  virtual float ValueAt(float place) const { return place; }
  // The share of the track that the handle's anchors take.
  virtual float HandleShare() const { return 0; }
  virtual RectTransform* Track() const { return _handle ? _handle->ParentRect() : nullptr; }
  virtual void ShowValue() = 0;

  // Anchors a rectangle across the track, between two places along it.
  void Span(RectTransform& rect, float from, float to) const;

 private:
  int Axis() const { return _direction >= Direction::BottomToTop; }
  bool IsReversed() const { return static_cast<int>(_direction) % 2; }
  // Of a point in the track's own space.
  float PlaceAlong(const RectTransform& track, Vec2 point) const;

  Ref<RectTransform> _handle;
  Direction _direction = Direction::LeftToRight;
  float _value = 0;
  // From the middle of the handle's anchors to the finger, so that grabbing does not move it.
  float _grip = 0;

  ENGINE_COMPONENT(TrackControl, Selectable, Fields(_handle, _direction, _value, ValueChanged),
                   Operations(SetValue, SetValueSilently));
};

// Picks, or only shows, a number between `min` and `max`. It anchors `handle` at the value and
// stretches `fill` up to it, each within its own parent; a fill that is a filled image gets that
// amount instead. Both are optional.
class Slider : public TrackControl {
 public:
  float Min() const { return _min; }
  float Max() const { return _max; }
  void SetRange(float min, float max);
  float NormalizedValue() const { return InverseLerp(_min, _max, Value()); }
  void SetNormalizedValue(float place) { SetValue(ValueAt(place)); }

 private:
  float Limit(float value) const override;
  float ValueAt(float place) const override { return Lerp(_min, _max, place); }
  RectTransform* Track() const override;
  void ShowValue() override;

  Ref<SceneObject> _fill;
  float _min = 0, _max = 1;
  bool _wholeNumbers = false;

  ENGINE_COMPONENT(Slider, TrackControl, Fields(_fill, _min, _max, _wholeNumbers),
                   Operations(SetNormalizedValue));
};

// Shows which part of a scroll view's content is in view, and moves it. Its value is from 0 to 1,
// or beyond while the content is pulled past an end.
class Scrollbar : public TrackControl {
 public:
  // The share of the content that is in view.
  float Size() const { return _size; }
  void SetSize(float size);

 private:
  float HandleShare() const override { return _size; }
  void ShowValue() override;

  float _size = 0.2f;

  ENGINE_COMPONENT(Scrollbar, TrackControl, Fields(_size));
};

}  // namespace engine
