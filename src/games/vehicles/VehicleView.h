// The paintable side of a vehicle: a copy of its body's picture that the garage paints into, and
// a second copy of the picture as it first came, from which the sponge washes the paint off.
//
// Each kind's view derives from it (the boats', the planes'), and fills the hooks it needs.
#pragma once

#include <memory>
#include <string_view>

#include "engine/Engine.h"
#include "engine/render/Texture.h"
#include "engine/render/renderers/SpriteRenderer.h"

namespace Vehicles {

// A painting tool that the garage fastens onto the vehicle, and that goes when the vehicle leaves
// the garage.
class IVehiclePaintTool {
 public:
  virtual ~IVehiclePaintTool() = default;
};

class VehicleView : public Component {
 public:
  Ref<SpriteRenderer> BodySprite() const { return _body; }
  const std::shared_ptr<Texture>& MainTexture() const { return _mainTexture; }
  const std::shared_ptr<Texture>& FirstLoadTexture() const { return _firstLoadTexture; }

  // Copies the body's picture into `MainTexture` and shows that copy; the first time also into
  // `FirstLoadTexture`, which stays as it is.
  void SetMainTexture();
  // Shows `MainTexture` on the body.
  void SetMainSprite();
  // Takes the painting canvas and the tools that the garage fastened on off the vehicle.
  void DestroyPaintTools();

 protected:
  virtual void OnAwakened() {}
  virtual void OnEnabled() {}
  virtual void OnDisabled() {}
  virtual void OnDestroyed() {}

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  Image BodyPixels() const;
  std::shared_ptr<Texture> NamedCopy(Image pixels, std::string_view prefix) const;

  static constexpr float PixelsPerUnit = 100;

  // Empty for the renderer beside it.
  Ref<SpriteRenderer> _bodySprite;
  Ref<SpriteRenderer> _body;
  std::shared_ptr<Texture> _mainTexture, _firstLoadTexture;

  ENGINE_COMPONENT(VehicleView, Component, Fields(_bodySprite),
                   Operations(SetMainTexture, SetMainSprite, DestroyPaintTools));
};

}  // namespace Vehicles
