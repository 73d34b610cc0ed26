// Instant cameras of the sky: flown through, or told to, they take a picture of the screen with the
// hero in the middle and show it on their printed photo.
#pragma once

#include <memory>
#include <optional>

#include "engine/Engine.h"
#include "engine/physics/Contacts.h"
#include "engine/render/Texture.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "games/planes/spawning/SpawnedObject.h"

namespace Planes::InstaShoot {

// What a photo shows of a snapshot of `shot` pixels: `zoom` of each side, around the hero, who is
// at `heroOnScreen` on a screen of `screen` pixels (the middle without one), kept inside.
Rect PhotoCrop(Vec2 shot, float zoom, std::optional<Vec2> heroOnScreen, Vec2 screen);

class PolaroidPhoto : public Component, public TriggerHandler {
 public:
  void TakePolaroidPhoto();
  void ResetPolaroidPhoto(Ref<Environment::Spawning::SpawnedObjectBase>);
  bool CanTakePhoto() const { return _canTakePhoto; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;
  void Subscribe();
  void Shoot(Vec2Int size);

  Ref<SpriteRenderer> imageSprite;
  float photoZoomMultiplier = 0.25f;
  bool _canTakePhoto = true;
  Vec2 _screenShotResolution{512, 512};
  Ref<Environment::Spawning::SpawnedObjectBase> _spawnedObject;
  // The snapshot that its latest photo shows; it goes with the camera, and so with the flight.
  std::shared_ptr<Texture> _screenShotTexture;

  ENGINE_COMPONENT(PolaroidPhoto, Component,
                   Fields(imageSprite, (photoZoomMultiplier, Between(0.01, 1)),
                          _screenShotResolution),
                   Operations(TakePolaroidPhoto));
};

class PolaroidPhotoNew : public Component {
 public:
  void TakePolaroidPhoto();
  void ResetPolaroidPhoto() { _canTakePhoto = true; }

 private:
  void OnDisable() override { _canTakePhoto = true; }

  Ref<SpriteRenderer> _imageSprite;
  int _zoom = 2;
  bool _canTakePhoto = true;
  std::shared_ptr<Texture> _texture;

  ENGINE_COMPONENT(PolaroidPhotoNew, Component, Fields(_imageSprite, (_zoom, AtLeast(1))),
                   Operations(TakePolaroidPhoto, ResetPolaroidPhoto));
};

}  // namespace Planes::InstaShoot
