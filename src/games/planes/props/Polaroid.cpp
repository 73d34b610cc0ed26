#include "games/planes/props/Polaroid.h"

#include "engine/physics/colliders/Collider.h"
#include "games/planes/heroes/HeroPlanes.h"
#include "games/planes/vehicles/PlaneController.h"

namespace Planes::InstaShoot {

namespace {

// Where the hero's focus point is on the main camera's screen, in pixels; none without either.
std::optional<Vec2> HeroOnScreen(const Camera& camera) {
  Ref<HeroPlanes> hero = HeroPlanes::instance;
  if (!hero || !hero->heroFocusPoint) return std::nullopt;
  Vec3 at = hero->heroFocusPoint->Position();
  return Vec2(camera.WorldToScreen({at.x, at.y, 0}));
}

std::shared_ptr<Sprite> MakePhoto(std::shared_ptr<Texture> texture, Rect crop) {
  SpriteLayout layout;
  layout.rect = crop;
  layout.pivot = {0.5f, 0.5f};
  layout.pixelsPerUnit = 100;
  return Sprite::Create(std::move(texture), layout);
}

}  // namespace

Rect PhotoCrop(Vec2 shot, float zoom, std::optional<Vec2> heroOnScreen, Vec2 screen) {
  float a = shot.x * zoom, b = shot.y * zoom;
  Vec2 origin = (shot - Vec2(a, b)) / 2.f;
  if (heroOnScreen && screen.x > 0 && screen.y > 0) {
    // From screen pixels to the snapshot's, so that the hero is in the middle of the photo. The
    // snapshot sees as high as the screen, and as wide as its own shape gives: one scale for both.
    origin += (*heroOnScreen - screen / 2.f) * (shot.y / screen.y);
  }
  origin.x = std::clamp(origin.x, 0.f, shot.x - a);
  origin.y = std::clamp(origin.y, 0.f, shot.y - b);
  return {origin.x, origin.y, a, b};
}

void PolaroidPhoto::OnEnable() {
  if (!_spawnedObject) {
    _spawnedObject = Object().GetComponentInParent<Environment::Spawning::SpawnedObjectBase>();
  }
  // At every switch-on, so that a recycled camera arms again.
  Subscribe();
}

void PolaroidPhoto::OnDisable() {
  if (_spawnedObject) _spawnedObject->OnReset.RemoveAllOf(this);
}

void PolaroidPhoto::Subscribe() {
  if (!_spawnedObject) return;
  _spawnedObject->OnReset.RemoveAllOf(this);
  _spawnedObject->OnReset.Add(this, &PolaroidPhoto::ResetPolaroidPhoto);
}

void PolaroidPhoto::ResetPolaroidPhoto(Ref<Environment::Spawning::SpawnedObjectBase>) {
  _canTakePhoto = true;
  Subscribe();
}

void PolaroidPhoto::OnTriggerEnter(Collider& other) {
  if (!_canTakePhoto || !other.Object().GetComponent<PlaneHitTrigger>()) return;
  Shoot(Vec2Int(RoundToInt(_screenShotResolution.x), RoundToInt(_screenShotResolution.y)));
  _canTakePhoto = false;
}

void PolaroidPhoto::TakePolaroidPhoto() {
  Shoot(Vec2Int(RoundToInt(_screenShotResolution.x), RoundToInt(_screenShotResolution.y)));
}

void PolaroidPhoto::Shoot(Vec2Int size) {
  Ref<Camera> camera = Camera::Main();
  if (!camera || size.x <= 0 || size.y <= 0) return;
  _screenShotTexture = Texture::Create(camera->Capture(size));
  if (!_screenShotTexture) return;
  Rect crop =
      PhotoCrop(Vec2(size), photoZoomMultiplier, HeroOnScreen(*camera), Vec2(camera->PixelSize()));
  if (imageSprite) imageSprite->SetSprite(MakePhoto(_screenShotTexture, crop));
}

void PolaroidPhotoNew::TakePolaroidPhoto() {
  Ref<Camera> camera = Camera::Main();
  if (!camera || !_canTakePhoto) return;
  _canTakePhoto = false;
  Vec2Int size = camera->PixelSize();
  if (size.x <= 0 || size.y <= 0) return;
  _texture = Texture::Create(camera->Capture(size));
  if (!_texture) return;
  Vec2 screen(size);
  float s = screen.y / static_cast<float>(_zoom);
  Vec2 centre = HeroOnScreen(*camera).value_or(screen / 2.f);
  Vec2 origin = centre - Vec2(s / 2);
  origin.x = std::clamp(origin.x, 0.f, std::max(0.f, screen.x - s));
  origin.y = std::clamp(origin.y, 0.f, std::max(0.f, screen.y - s));
  if (_imageSprite) _imageSprite->SetSprite(MakePhoto(_texture, {origin.x, origin.y, s, s}));
}

}  // namespace Planes::InstaShoot
