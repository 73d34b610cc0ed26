#pragma once

#include "engine/Engine.h"
#include "engine/render/renderers/SpriteRenderer.h"

// The tile of the penguin's book, which lends its parts to the buttons of the platform above it.
class INuboTile {
 public:
  virtual ~INuboTile() = default;

  virtual Ref<SceneObject> LockObject() const = 0;
  virtual Ref<SceneObject> AllowDownloadObject() const = 0;
  virtual Ref<SpriteRenderer> LockAdditive() const = 0;
  virtual Ref<SpriteRenderer> DownloadAdditive() const = 0;
};
