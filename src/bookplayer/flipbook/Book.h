#pragma once

#include <optional>
#include <vector>

#include "bookplayer/flipbook/CameraControl.h"
#include "bookplayer/flipbook/Cover.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/pointers/PointerEvent.h"

namespace BookPlayer {
class ButtonComponent;
}

namespace BookPlayer::FlipBook {

// The 3D book on its table: the pages of the current scene lie open on it, a page turns as a
// bending sheet, the covers close and open, and a finger can take a page by its outer half and
// turn it. The player makes one from its `flipBookPrefab` for each 3D book.
class Book : public Component, public IFlipBook {
 public:
  void SetPlayer(Player& owner) override { player = owner; }
  SceneObject& BookObject() override { return Object(); }
  bool IsProcessing() const override { return processing; }

  // The place of each page in the book, from 0 (all of the block on the right) to 1.
  void UpdatePages() override;
  // The front cover is slot 0 of the cover's materials, then the back, the inside left and right,
  // and the binding.
  void SetCoverLeft(std::shared_ptr<Texture> texture) override { SetCover(0, std::move(texture)); }
  void SetCoverRight(std::shared_ptr<Texture> texture) override { SetCover(1, std::move(texture)); }
  void SetCoverInsideLeft(std::shared_ptr<Texture> texture) override {
    SetCover(2, std::move(texture));
  }
  void SetCoverInsideRight(std::shared_ptr<Texture> texture) override {
    SetCover(3, std::move(texture));
  }
  void SetCoverBinding(std::shared_ptr<Texture> texture) override {
    SetCover(4, std::move(texture));
  }
  void SetPageSide(std::shared_ptr<Texture> texture) override;
  void SetBackground(std::shared_ptr<Texture> texture) override;
  void SetTable(std::shared_ptr<Texture> texture) override;
  void SetFloor(std::shared_ptr<Texture> texture) override;
  Spread DefaultPages() const override { return {defaultLeftPage, defaultRightPage}; }

  bool IsClosed() const override { return cover->progress != 0; }
  void ShowPages(Spread pages) override;
  void OpenBook(int pageIndex, Spread pages, Callback<> onComplete) override;
  void FlipPage(int pageIndex, FlipSide side, Spread oldPages, Spread newPages,
                Callback<> onComplete) override;

  void SetCameraView(CameraView view) override { cameraControl->SetCameraView(view); }
  void SetCameraTarget(Vec3 position, Quat rotation) override;
  void CountCameraMove(bool started) override;
  void SetCameraBackground(Color color) override;
  void SetAccelerometerEnabled(bool enabled) override {
    cameraControl->accelerometerEnabled = enabled;
  }
  void HoldCamera(bool held) override;
  Ref<Camera> RayCamera() const override {
    return cameraControl ? cameraControl->rayCamera : nullptr;
  }
  void SetRaycasterScene(Ref<Scene> scene) override;

  void SetLeftPage(std::shared_ptr<Material> material);
  void SetRightPage(std::shared_ptr<Material> material);
  void SetLeftFlippingPage(const std::shared_ptr<Material>& material);
  void SetRightFlippingPage(const std::shared_ptr<Material>& material);

  static constexpr float FlipSeconds = 0.5f, OpenSeconds = 0.5f;
  // A released page goes on by itself at this many turns a second.
  static constexpr float FreeTurnSpeed = 1.5f;
  // Released from here on, a slow page completes its turn; below it falls back.
  static constexpr float CompleteFrom = 0.6f;
  static constexpr float FlickSpeed = 0.05f;
  // World units from the spine where a page can be taken, and pixels to move before it is.
  static constexpr float GrabFromSpine = 12, GrabPixels = 14;
  static constexpr float TapSeconds = 0.5f;
  static constexpr int ButtonAreaWidth = 1024, ButtonAreaHeight = 768;

  Ref<Cover> cover;
  Ref<CameraControl> cameraControl;
  std::shared_ptr<Material> defaultLeftPage, defaultRightPage;
  std::shared_ptr<Material> backgroundMaterial, floorMaterial, tableMaterial;
  std::shared_ptr<Texture> defaultBackground, defaultFloor, defaultTable;
  // What shows the scenery materials.
  Ref<MeshRenderer> backgroundRenderer, floorRenderer, tableRenderer;
  Ref<ParticleSystem> flipParticles;
  Ref<AudioSource> pageFlipSound;
  Ref<Player> player;
  // A turn, a cover's move, an opening or the switch after a hand turn is under way.
  bool processing = false;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDisable() override;
  void OnLateFrame() override;

  float ProgressOf(int pageIndex) const;
  void SetCover(int slot, std::shared_ptr<Texture> texture);
  void PlayFlipSound();
  void SetEmitting(bool emitting);
  void FollowSheet();
  void HandleHits(bool pressed, bool held, bool released);
  void TapPage(const RayHit3D& hit, bool pressed, bool released);
  PointerEvent PagePointer() const;
  void StartByHand(const RayHit3D& hit);
  void StartCoverMove(float x);
  void MoveFreely();
  void EndTurn();
  void EndCoverMove();
  void FlipByHandProgress(float value);
  void StartFlippingByHand();
  void ShowTarget();
  void CancelFlippingByHand();
  void CompleteFlippingByHand();

  std::shared_ptr<Material> leftFlippingPage, rightFlippingPage;
  std::vector<float> pagesProgress;
  float currentBookProgress = 0, targetBookProgress = 0;
  bool loading = false, cancelLoading = false;
  bool flipping = false, flippingByFinger = false, coverFlipping = false, autoFlip = false;
  Vec3 flipStartPoint;
  Vec2 mouseDownPosition;
  int flipTargetPage = -1;
  float flipPrevPos = 0, flipSpeed = 0;
  double mouseDownTime = 0;
  bool pageHit = false;
  Ref<ButtonComponent> activeButton;
  Ref<Scene> loadedScene;
  // Each once.
  std::vector<Ref<Scene>> scenesToUnload;
  // How the sparkles lie on the book while no sheet turns, in the book's space.
  std::optional<Quat> _sparklesLie;

  ENGINE_COMPONENT(Book, Component,
                   Fields(cover, cameraControl, defaultLeftPage, defaultRightPage,
                          backgroundMaterial, floorMaterial, tableMaterial, defaultBackground,
                          defaultFloor, defaultTable, backgroundRenderer, floorRenderer,
                          tableRenderer, flipParticles, pageFlipSound));
};

}  // namespace BookPlayer::FlipBook
