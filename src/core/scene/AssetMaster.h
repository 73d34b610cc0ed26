#pragma once

#include <memory>
#include <vector>

#include "core/signals/Signals.h"
#include "engine/render/Sprite.h"

// The shell's scene manager sends this, for the folders below it, whenever it starts a load.
struct AnySceneLoadStartedSignal : ASignal<> {};

// Keeps the sprites that code puts into its lists loaded until the next scene load starts.
class AssetMaster : public Component {
 public:
  static inline std::vector<std::shared_ptr<Sprite>> HandleTextures;
  static inline std::vector<std::vector<std::shared_ptr<Sprite>>> HandleSprites;

  void ReleaseHandleObjects();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  ENGINE_COMPONENT(AssetMaster, Component, Operations(ReleaseHandleObjects));
};
