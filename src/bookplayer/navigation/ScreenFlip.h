#pragma once

#include "bookplayer/navigation/IScreenFlip.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/render/view/Camera.h"

namespace BookPlayer {

class Player;

// A sheet of paper rolled around a cylinder along a fold that sweeps across it as `Time` grows.
class PageFlip : public MeshGraphic {
 public:
  static constexpr int COLUMNS = 20, ROWS = 20;

  float Time() const { return time; }
  // Clamped to 0..1; the shadow, if any, follows the fold.
  void SetTime(float value);
  void SetNativeSize() override;

  Ref<SceneObject> shadowTransform;
  std::vector<Vec3> vertices, normals;

 private:
  void BuildMesh(Mesh& mesh) override;

  float time = 0;

  ENGINE_COMPONENT(PageFlip, MeshGraphic, Fields(shadowTransform));
};

// Peels the old page off the screen, or rolls the new one over it, for the "screen_flip"
// transition of flat books.
class ScreenFlip : public Component, public IScreenFlip {
 public:
  static constexpr float FlipSeconds = 0.75f;

  void PrepareForward(Callback<> onComplete) override;
  void PrepareBackward(Ref<Camera> camera, Callback<> onComplete) override;
  void FlipForward(Callback<> onComplete, bool playSound) override;
  void FlipBackward(Callback<> onComplete, bool playSound) override;
  void PostFlip() override;

  Ref<Camera> renderCamera;
  Ref<PageFlip> forward, backward;
  Ref<RawImage> backwardImage;
  Ref<AudioSource> flipSound;
  Ref<Player> player;

 private:
  void OnCreate() override;
  Task<> Prepare(bool forwards, Callback<> onComplete);
  void MakeCurrentScreenshot();
  void PlaySound(bool playSound);
  void ReturnSceneCamera();

  std::shared_ptr<Texture> _texture, _renderTexture;
  Ref<Camera> _backwardSceneCamera;
  Task<> _preparing;

  ENGINE_COMPONENT(ScreenFlip, Component,
                   Fields(renderCamera, forward, backward, backwardImage, flipSound, player));
};

}  // namespace BookPlayer
