#pragma once

#include <memory>
#include <optional>

#include "engine/render/Batcher.h"
#include "engine/render/Material.h"
#include "engine/render/Sorting.h"

namespace engine {

// How a renderer answers to the sprite masks that reach it.
enum class MaskInteraction { None, Inside, Outside };

// Base of all that is drawn. A derived class says where it is and writes its triangles; culling,
// sorting, sorting groups and sprite masks are done for it.
//
// Frames are drawn only when somebody looks, and once for each camera, so `Draw` must change
// nothing that logic can notice; nor what the hooks of other renderers read, which may come after
// it in the same frame.
class Renderer : public Sortable {
 public:
  // An upright box around all that it draws.
  virtual Bounds WorldBounds() const = 0;
  virtual void Draw(Batcher& batcher) = 0;

  // True when there is nothing to see, such as no sprite or no alpha.
  virtual bool IsBlank() const { return false; }
  // Whether it is drawn after all cameras, and by none, with world units as screen pixels.
  virtual bool IsOverlay() const { return false; }
  // By default, whether the camera's mask has the object's layer.
  virtual bool IsFor(const Camera& camera) const;

  // Whether it is enabled and within any camera's view. It needs no frame to have been drawn.
  bool IsInView() const;
  // The pixels, from the bottom left, that its bounds cover on the screen; none when it is unseen.
  std::optional<Rect> ScreenRect() const;

  // Null for ordinary alpha blending. Changing it changes all who share it.
  const std::shared_ptr<Material>& SharedMaterial() const { return _material; }
  void SetMaterial(std::shared_ptr<Material> material) {
    _material = std::move(material);
    DrawingChanged();
  }
  // The first call replaces the material with a copy, to be changed for this renderer alone.
  Material& OwnMaterial();

  MaskInteraction GetMaskInteraction() const { return _maskInteraction; }
  void SetMaskInteraction(MaskInteraction interaction) {
    _maskInteraction = interaction;
    DrawingChanged();
  }

 protected:
  Renderer();
  // For a renderer that the frame finds otherwise than by walking all renderers.
  struct Unlisted {};
  explicit Renderer(Unlisted) {}

 private:
  std::shared_ptr<Material> _material;
  // The copy that `OwnMaterial` made.
  Life _ownMaterial;
  MaskInteraction _maskInteraction = MaskInteraction::None;

  ENGINE_COMPONENT(Renderer, Sortable, Fields(_material, _maskInteraction),
                   Operations(SetMaterial, SetMaskInteraction));
};

}  // namespace engine
