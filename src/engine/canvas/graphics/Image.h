#pragma once

#include "engine/canvas/graphics/Graphic.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class ImageType {
  Auto,  // sliced if the sprite has a border, otherwise simple
  Simple,
  Sliced,
  Tiled,
  Filled,  // simple, but only `fillAmount` of it shows
};

// Where a filled image starts from. The radial ones sweep once around the centre.
enum class ImageFill { Left, Right, Bottom, Top, RadialTop, RadialRight, RadialBottom, RadialLeft };

namespace canvas {

// Shows a sprite in its rectangle, or without one a plain colour. Code calls it `UiImage`, since
// `engine::Image` is a picture in memory.
//
//   Image: {sprite: ui/panel, color: $cream}
//   Image: {sprite: ui/ring, type: Filled, fill: RadialTop, fillAmount: 0.3}
class Image : public Graphic, public ILayoutElement {
 public:
  const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { SetLayoutField(_sprite, std::move(sprite)); }
  // Shown in place of the sprite until it is set to null.
  void SetOverrideSprite(std::shared_ptr<Sprite> sprite) { _override = std::move(sprite); }

  ImageType Type() const { return _type; }
  void SetType(ImageType type) { SetLayoutField(_type, type); }
  // A simple or filled image then keeps the sprite's proportions, and leans towards the pivot.
  bool PreservesAspect() const { return _preserveAspect; }
  void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }
  // Multiplies the size of borders and tiles. Borders that do not fit shrink, and keep their shape.
  void SetBorderScale(float scale) { _borderScale = scale; }

  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }
  void SetFill(ImageFill fill) { _fill = fill; }
  void SetClockwise(bool clockwise) { _clockwise = clockwise; }

  Rect Area() const override;
  void SetNativeSize() override;
  void Draw(Batcher& batcher, Color color) override;
  LayoutSizes Sizes(int axis) const override;

 private:
  const Sprite* Shown() const { return (_override ? _override : _sprite).get(); }
  DrawMode ModeFor(const Sprite& sprite) const;
  void DrawFilled(Batcher& batcher, Color32 color) const;

  std::shared_ptr<Sprite> _sprite, _override;
  ImageType _type = ImageType::Auto;
  bool _preserveAspect = false;
  float _borderScale = 1;
  bool _fillCenter = true;
  ImageFill _fill = ImageFill::Left;
  float _fillAmount = 1;
  bool _clockwise = true;

  ENGINE_COMPONENT(Image, Graphic,
                   Fields(_sprite, _type, _preserveAspect, _borderScale, _fillCenter, _fill,
                          _fillAmount, _clockwise),
                   Operations(SetSprite, SetFillAmount));
};

}  // namespace canvas

using UiImage = canvas::Image;

}  // namespace engine
