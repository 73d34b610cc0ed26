/*
 * Works out a graphic's colour, the pixels it covers and where it can be hit. The tint is computed
 * from the clock whenever it is asked for, so a fade needs no update per frame. What is shown is
 * the own colour times the tint, with the group's alpha on top.
 */
#include "engine/canvas/graphics/Graphic.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/Masks.h"
#include "engine/tasks/Time.h"

namespace engine {

Color Graphic::Tint() const {
  float elapsed = Time::RealNow() - _tintStart;
  // A fade of 0 seconds returns the target here, before the division.
  return elapsed >= _tintSeconds ? _tintTo : Lerp(_tintFrom, _tintTo, elapsed / _tintSeconds);
}

void Graphic::CrossFadeTint(Color tint, float seconds) {
  // Has to come first: it reads the running fade from the fields set below, so an interrupted fade
  // goes on from where it is without a jump.
  _tintFrom = Tint();
  _tintTo = tint;
  _tintStart = Time::RealNow();
  _tintSeconds = seconds;
}

Color Graphic::ShownColor(float groupAlpha) const {
  Color color = _color * Tint();
  return color.WithAlpha(color.a * groupAlpha);
}

std::optional<Rect> Graphic::ScreenRect() const {
  Ref<Canvas> canvas = IsActiveAndEnabled() ? Canvas::Drawing(Object()) : nullptr;
  std::optional<View> view = canvas ? canvas->GetView() : std::nullopt;
  if (!view || CanvasGroup::EffectOn(&Object()).alpha * Tint().a <= 0) return std::nullopt;
  // A clear own colour still counts if it takes touches, while a clear tint or group has already
  // ruled it out.
  if (_color.a <= 0 && !_raycastTarget) return std::nullopt;

  Rect seen = PixelsOf(*this, *view).Intersection(Rect::FromCorners({}, view->Size()));
  // Steps to the parent before looking, so masks on this object itself are left out and those on
  // the canvas's object are included.
  for (const SceneObject* above = &Object(); above != &canvas->Object();) {
    above = above->Parent().Get();
    const RectTransform* rect = RectTransform::On(*above);
    if (!rect) continue;
    const RectTransform::Roles& roles = rect->GetRoles();
    if (IfEnabled(roles.rectMask)) seen = seen.Intersection(PixelsOf(*roles.rectMask, *view));
    if (IfEnabled(roles.mask) && IfEnabled(roles.graphic)) {
      seen = seen.Intersection(PixelsOf(*roles.graphic, *view));
    }
  }
  return seen.width > 0 && seen.height > 0 ? std::optional(seen) : std::nullopt;
}

bool Graphic::IsHitAt(Vec2 local) const {
  const Rect& rect = GetRect().LocalRect();
  return Rect::FromCorners(rect.Min() - _touchMargin.Low(), rect.Max() + _touchMargin.High())
      .Contains(local);
}

void Graphic::TakeSize(Vec2 size) {
  GetRect().SetAnchorMax(GetRect().AnchorMin());
  GetRect().SetSizeDelta(size);
}

}  // namespace engine
