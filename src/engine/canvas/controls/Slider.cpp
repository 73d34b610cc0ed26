/*
 * Turns a finger's place along a track into a value, and a value into the anchors of a handle or
 * fill. Pointer events pass through `PlaceAlong` and `ValueAt` to `SetValue`, which limits, shows
 * and, if the value changed, announces it. Subclasses supply the limits, the track and the
 * drawing.
 */
#include "engine/canvas/controls/Slider.h"

#include "engine/canvas/graphics/Image.h"

namespace engine {

void TrackControl::SetValue(float value) {
  float old = _value;
  SetValueSilently(value);
  if (_value != old) ValueChanged(_value);
}

void TrackControl::SetValueSilently(float value) {
  // NaN is dropped and the old value stays.
  if (!std::isnan(value)) _value = Limit(value);
  ShowValue();
}

void TrackControl::OnEnable() {
  Selectable::OnEnable();
  SetValueSilently(_value);
}

void TrackControl::OnFieldsChanged() {
  Selectable::OnFieldsChanged();
  SetValueSilently(_value);
}

float TrackControl::PlaceAlong(const RectTransform& track, Vec2 point) const {
  const Rect& area = track.LocalRect();
  float place = (point - area.Min())[Axis()] / area.Size()[Axis()];
  return IsReversed() ? 1 - place : place;
}

void TrackControl::OnPointerDown(PointerEvent& event) {
  Selectable::OnPointerDown(event);
  RectTransform* track = Track();
  std::optional<Vec2> point = track ? track->ScreenToLocal(event.position) : std::nullopt;
  // Cleared before `OnDrag`, which subtracts it: a press beside the handle brings the handle's
  // middle to the finger.
  _grip = 0;
  if (!point || !_handle || !_handle->ContainsScreenPoint(event.position)) return OnDrag(event);

  const Rect& area = track->LocalRect();
  Vec2 middle = area.Min() + area.Size() * (_handle->AnchorMin() + _handle->AnchorMax()) / 2.f;
  _grip = PlaceAlong(*track, *point) - PlaceAlong(*track, middle);
}

void TrackControl::OnDrag(PointerEvent& event) {
  RectTransform* track = Track();
  std::optional<Vec2> point = track ? track->ScreenToLocal(event.position) : std::nullopt;
  float travel = 1 - HandleShare();
  if (!Responds() || !point || travel <= 0) return;
  // The handle's middle can travel only `1 - HandleShare()` of the track. With a share of 0.2,
  // place 0.3 gives (0.3 - 0.1) / 0.8 = 0.25.
  SetValue(ValueAt(Clamp01((PlaceAlong(*track, *point) - _grip - HandleShare() / 2) / travel)));
}

void TrackControl::Span(RectTransform& rect, float from, float to) const {
  Vec2 min(0), max(1);
  // Reversed, a span from 0 to 0.3 is anchored from 0.7 to 1.
  min[Axis()] = IsReversed() ? 1 - to : from;
  max[Axis()] = IsReversed() ? 1 - from : to;
  rect.SetAnchors(min, max);
}

void Slider::SetRange(float min, float max) {
  _min = min;
  _max = max;
  SetValue(Value());
}

float Slider::Limit(float value) const {
  // Clamped last, so rounding cannot leave the range.
  return Clamp(_wholeNumbers ? std::round(value) : value, _min, _max);
}

RectTransform* Slider::Track() const {
  if (RectTransform* track = TrackControl::Track()) return track;
  return _fill ? RectTransform::Of(*_fill).ParentRect() : nullptr;
}

void Slider::ShowValue() {
  float place = NormalizedValue();
  if (Handle()) Span(*Handle(), place, place);
  if (!_fill) return;
  if (auto image = _fill->GetComponent<UiImage>(); image && image->Type() == ImageType::Filled) {
    image->SetFillAmount(place);
  } else {
    Span(RectTransform::Of(*_fill), 0, place);
  }
}

void Scrollbar::SetSize(float size) {
  _size = Clamp01(size);
  ShowValue();
}

void Scrollbar::ShowValue() {
  // The value may lie beyond 0 to 1, but the handle stays on the track: size 0.25 at value 1 spans
  // 0.75 to 1.
  float start = Clamp01(Value()) * (1 - _size);
  if (Handle()) Span(*Handle(), start, start + _size);
}

}  // namespace engine
