// Swapping sprites, and measuring the box that a picture takes in the world.
#pragma once

#include <optional>

#include "engine/canvas/graphics/Image.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "kit/Kit.h"

namespace VezodOdod::CoreFramework::inline RenderingModule {

class SpriteProvider : public Component, public IProvider<Ref<SpriteRenderer>> {
 public:
  Ref<SpriteRenderer> Get() override { return _sprite; }

 private:
  Ref<SpriteRenderer> _sprite;

  ENGINE_COMPONENT(SpriteProvider, Component, Fields(_sprite));
};

// Shows another renderer's sprite on its provider's.
class SpriteChanger : public Component, public IValueSetter<Ref<SpriteRenderer>> {
 public:
  void SetValue(Ref<SpriteRenderer> model) override {
    _spriteProvider->Get()->SetSprite(model->GetSprite());
  }

 private:
  Ref<IProvider<Ref<SpriteRenderer>>> _spriteProvider;

  ENGINE_COMPONENT(SpriteChanger, Component, Fields(_spriteProvider), Operations(SetValue));
};

struct ShapeBorderPositionValues {
  ShapeBorderPositionValues(Vec2 min, Vec2 max)
      : MaxValues(max), MinValues(min), Center(GetCenter()), Offset(glm::distance(max, Center)) {}

  Vec2 GetCenter() const { return (MinValues + MaxValues) / 2.f; }

  Vec2 MaxValues, MinValues, Center;
  // Half the diagonal.
  float Offset;
};

struct IObjectShapeBounds : IValueGetter<ShapeBorderPositionValues> {
  virtual void InitializeShapeBounds() = 0;
};

// Measures on first use, and after that only when told to.
class ShapeBounds : public Component, public IObjectShapeBounds {
 public:
  void InitializeShapeBounds() override { _values = Measure(); }
  ShapeBorderPositionValues GetValue() override;

 private:
  virtual ShapeBorderPositionValues Measure() const = 0;

  std::optional<ShapeBorderPositionValues> _values;

  ENGINE_COMPONENT(ShapeBounds, Component, Operations(InitializeShapeBounds));
};

// The image's rectangle, without its own scale and rotation.
class ImageShapeBounds : public ShapeBounds {
  ShapeBorderPositionValues Measure() const override;

  Ref<UiImage> _image;

  ENGINE_COMPONENT(ImageShapeBounds, ShapeBounds, Fields(_image));
};

class SpritesShapeBounds : public ShapeBounds {
  ShapeBorderPositionValues Measure() const override;

  Ref<SpriteRenderer> _spriteRenderer;

  ENGINE_COMPONENT(SpritesShapeBounds, ShapeBounds, Fields(_spriteRenderer));
};

}  // namespace VezodOdod::CoreFramework::inline RenderingModule
