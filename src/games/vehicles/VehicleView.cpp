/*
 * Gives the vehicle its own paintable picture. The body's part of the source texture is cropped
 * out, copied into textures the view owns, and shown through a new sprite. The renderer is settled
 * on creation, so the copying has to come after that. While enabled, the view also strips the
 * painting tools off whenever a scene load starts.
 */
#include "games/vehicles/VehicleView.h"

#include "core/signals/SceneTransition.h"
#include "kit/painting/RidadUduzu.h"
#include "ui/widgets/TextureExtension.h"

namespace Vehicles {

void VehicleView::OnCreate() {
  _body = _bodySprite ? _bodySprite : GetComponent<SpriteRenderer>();
  OnAwakened();
}

void VehicleView::OnEnable() {
  SceneTransition::OnSceneLoadStart.Add(this, &VehicleView::DestroyPaintTools);
  OnEnabled();
}

void VehicleView::OnDisable() {
  SceneTransition::OnSceneLoadStart.RemoveAllOf(this);
  OnDisabled();
}

void VehicleView::OnDestroy() {
  _mainTexture.reset();
  _firstLoadTexture.reset();
  OnDestroyed();
}

void VehicleView::DestroyPaintTools() {
  if (auto canvas =
          Object().GetComponentInChildren<VezodOdod::CoreFramework::RidadUduzu>(Search::All)) {
    canvas->Object().Destroy();
  }
  for (const auto& tool : Object().GetComponentsInChildren<IVehiclePaintTool>(Search::All)) {
    // The interface is no component, hence the cast; only the tool's component goes, while the
    // canvas above goes with its whole object.
    if (auto* component = dynamic_cast<Component*>(&*tool)) component->DestroyComponent();
  }
}

// The body's rectangle of a readable copy of its texture, which may be a pack's atlas.
Image VehicleView::BodyPixels() const {
  const Sprite& sprite = *_body->GetSprite();
  std::shared_ptr<Texture> readable = TextureExtension::DeCompress(*sprite.GetTexture());
  Rect area = sprite.PixelRect();
  Vec2Int corner(area.x, area.y), size(area.width, area.height);
  if (size.x <= 0 || size.y <= 0) return readable->Pixels();
  return readable->Pixels().Cropped(corner, size);
}

std::shared_ptr<Texture> VehicleView::NamedCopy(Image pixels, std::string_view prefix) const {
  std::shared_ptr<Texture> copy = Texture::Create(std::move(pixels));
  copy->SetName(std::string(prefix) + Object().Name());
  copy->SetRepeats(false);
  return copy;
}

void VehicleView::SetMainTexture() {
  if (!_body || !_body->GetSprite()) return;
  Image body = BodyPixels();
  // Kept from the first call on: by the next one the body shows the painted copy, and that is what
  // would be read.
  if (!_firstLoadTexture) _firstLoadTexture = NamedCopy(body, "Vehicle_FirstLoadTexture_");
  _mainTexture = NamedCopy(std::move(body), "Vehicle_DeCompress_SetMainTexture_");
  SetMainSprite();
}

void VehicleView::SetMainSprite() {
  if (!_body || !_mainTexture) return;
  // The sprite spans the whole copy: 512 by 256 pixels come out as 5.12 by 2.56 units.
  _body->SetSprite(
      Sprite::Create(_mainTexture, {.pivot = Vec2(0.5f), .pixelsPerUnit = PixelsPerUnit}));
}

}  // namespace Vehicles
