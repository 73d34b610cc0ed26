#pragma once

#include <memory>

#include "bookplayer/model/BaseBehaviour.h"
#include "engine/render/Material.h"
#include "engine/render/view/Camera.h"

namespace BookPlayer {

// The 3D book and its camera, as the player drives them: a component on the root of
// `Player::flipBookPrefab`.
class IFlipBook {
 public:
  enum class FlipSide { left2right, right2left };
  enum class CameraView { None, Initial, Top, Front };
  // The two pages that lie open.
  struct Spread {
    std::shared_ptr<Material> left, right;
  };

  virtual ~IFlipBook() = default;

  // Once, right after it is made.
  virtual void SetPlayer(Player& player) = 0;
  virtual SceneObject& BookObject() = 0;
  // While a page or a cover moves, the player starts no switch.
  virtual bool IsProcessing() const = 0;

  virtual void UpdatePages() = 0;
  // The pictures of the book and its scenery, from the project's settings. A texture is null when
  // it has been released; the scenery then takes its default again.
  using TextureSetter = void (IFlipBook::*)(std::shared_ptr<Texture> texture);
  virtual void SetCoverLeft(std::shared_ptr<Texture>) {}
  virtual void SetCoverRight(std::shared_ptr<Texture>) {}
  virtual void SetCoverInsideLeft(std::shared_ptr<Texture>) {}
  virtual void SetCoverInsideRight(std::shared_ptr<Texture>) {}
  virtual void SetCoverBinding(std::shared_ptr<Texture>) {}
  // The edges of the block of pages.
  virtual void SetPageSide(std::shared_ptr<Texture>) {}
  virtual void SetBackground(std::shared_ptr<Texture>) {}
  virtual void SetTable(std::shared_ptr<Texture>) {}
  virtual void SetFloor(std::shared_ptr<Texture>) {}
  // What the scenes' own page materials are copied from.
  virtual Spread DefaultPages() const = 0;

  virtual bool IsClosed() const = 0;
  // Lays it open at once.
  virtual void ShowPages(Spread pages) = 0;
  // `pageIndex` is -1 for a scene that is not a page.
  virtual void OpenBook(int pageIndex, Spread pages, Callback<> onComplete) = 0;
  virtual void FlipPage(int pageIndex, FlipSide side, Spread oldPages, Spread newPages,
                        Callback<> onComplete) = 0;

  virtual void SetCameraView(CameraView view) = 0;
  virtual void SetCameraTarget(Vec3 position, Quat rotation) = 0;
  // Counted: while any move of a page's camera runs, the book's camera follows its targets.
  virtual void CountCameraMove(bool started) = 0;
  virtual void SetCameraBackground(Color color) = 0;
  virtual void SetAccelerometerEnabled(bool enabled) = 0;
  // Counted: while any piece is held, a drag does not tilt the camera.
  virtual void HoldCamera(bool held) = 0;
  // For the `PhysicsRaycaster2D` of its camera.
  virtual void SetRaycasterScene(Ref<Scene> scene) = 0;
  // The camera that draws the book, which particles of its pages face.
  virtual Ref<Camera> RayCamera() const { return nullptr; }
};

}  // namespace BookPlayer
