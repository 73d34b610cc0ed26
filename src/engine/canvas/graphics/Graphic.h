#pragma once

#include <memory>
#include <optional>

#include "engine/canvas/UiComponent.h"
#include "engine/render/Batcher.h"
#include "engine/render/Material.h"

namespace engine {

// Base of what a canvas draws and what fingers can hit on it. An object has at most one.
class Graphic : public UiComponent {
 public:
  // Canvas units to one unit of a sprite, so that an SVG unit is a canvas unit.
  static constexpr float UnitsPerSpriteUnit = 100;

  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  float Alpha() const { return _color.a; }
  void SetAlpha(float alpha) { _color.a = alpha; }

  // A second colour that multiplies the first, for passing states such as "pressed". It fades in
  // real time, and costs nothing meanwhile.
  Color Tint() const;
  void CrossFadeTint(Color tint, float seconds);
  void CrossFadeAlpha(float alpha, float seconds) {
    CrossFadeTint(_tintTo.WithAlpha(alpha), seconds);
  }
  Color ShownColor(float groupAlpha) const;

  // Whether it takes touches, and so keeps them from what lies behind, however transparent it is.
  bool IsRaycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool target) { _raycastTarget = target; }

  // Null for ordinary alpha blending.
  const std::shared_ptr<Material>& SharedMaterial() const { return _material; }
  void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }

  // The pixels, from the bottom left, that it covers within the screen and its masks. None when it
  // cannot be seen, unless it is a touch area that was made transparent by its own colour.
  std::optional<Rect> ScreenRect() const;

  // The part of its own space that it draws in.
  virtual Rect Area() const { return GetRect().LocalRect(); }
  virtual bool IsHitAt(Vec2 local) const;
  // Gives the rectangle the picture's own size.
  virtual void SetNativeSize() {}
  // `color` stands in for its own. Like all drawing, it must change nothing that logic can notice.
  virtual void Draw(Batcher& batcher, Color color) = 0;

 protected:
  void TakeSize(Vec2 size);

 private:
  Color _color;
  std::shared_ptr<Material> _material;
  bool _raycastTarget = true;
  // How far beyond its rectangle it takes touches.
  Edges _touchMargin;

  Color _tintFrom, _tintTo;
  double _tintStart = 0;
  float _tintSeconds = 0;

  ENGINE_COMPONENT(Graphic, UiComponent, Fields(_color, _material, _raycastTarget, _touchMargin),
                   Operations(SetColor, SetAlpha, SetRaycastTarget, SetMaterial, SetNativeSize));
};

// The pixels that the area of a graphic or a rectangle mask covers.
Rect PixelsOf(const auto& component, const View& view) {
  Rect area = component.Area();
  return view.ToPixels({{area.Min(), 0}, {area.Max(), 0}}, component.Object().LocalToWorld());
}

}  // namespace engine
