#pragma once

#include <array>
#include <memory>
#include <vector>

#include "bookplayer/navigation/IFlipBook.h"
#include "engine/Engine.h"
#include "engine/physics/colliders/Collider3D.h"
#include "engine/render/renderers/MeshRenderer.h"

namespace BookPlayer::FlipBook {

using FlipSide = IFlipBook::FlipSide;

// The shape of the 3D book, built from four numbers: how far it is closed (`progress`), how far
// through it the reader is (`bookProgress`), and how far the turning sheet has come
// (`pagesProgress`, in the direction `flipSide`). It lies on the plane y = 0 of its object, spine
// along z at x = 0, in page units: a page is 3 wide and 4.5 high, its top edge towards +z.
class Cover : public Component {
 public:
  static constexpr float PAGE_WIDTH = 3.0f, PAGE_HEIGHT = 4.5f, THICKNESS = 0.5f,
                         COVER_THICKNESS = 0.03f, COVER_SCALE = 1.05f, COVER_ROUNDNESS = 0.01f,
                         COVER_MIN_RAD = 0.3f, COVER_MAX_RAD = 5.0f;
  static constexpr int COLUMNS = 20, ROWS = 20, ALL_ROWS = (COLUMNS + 1) * (ROWS + 1);
  // From the spine to where a page begins.
  static constexpr float SPINE_HALF = 0.25f;

  // Give the page colliders the pages' present shape.
  void UpdateLeftPageCollider();
  void UpdateRightPageCollider();

  // 0 open; 1 closed with the front on top (on the right half); -1 closed with the back on top.
  float progress = 0;
  // The share of the page block that lies on the left.
  float bookProgress = 0;
  // From the turning sheet's side of departure (0) to the other (1).
  float pagesProgress = 0;
  FlipSide flipSide = FlipSide::right2left;

  // Templates: front, back, inside left, inside right, binding; page edges, left, right; the
  // sheet's left and right face.
  std::vector<std::shared_ptr<Material>> coverMaterials, pagesMaterials, flippingPageMaterials;
  std::vector<std::shared_ptr<Material>> coverMaterialsInstance, pagesMaterialsInstance,
      flippingPageMaterialsInstance;
  bool materialsChanged = false;
  // Set when the sheet's faces are ready: it is shown again once they are applied.
  bool activateFlippingPages = false;
  // Whether the sheet shows while it turns.
  bool sheetShown = true;

  // The sheet's turn about the spine, in degrees, and its moving outer corner, in this object.
  float flipPageAngle = 0;
  Vec3 flipPageCornerCenter;
  // The middle of the open spread, in the world.
  Vec3 bookCenter;
  // Where the camera is, in this object: the sheet shows each part of it from that side.
  Vec3 viewer{0, 10, 0};

  Ref<SceneObject> leftPageGo, rightPageGo, flippingPageGo, shadow;
  // The flat part of each page, for tapping: in the page object's own space.
  Bounds leftPageBounds, rightPageBounds;

 private:
  struct Part {
    Ref<SceneObject> object;
    Ref<MeshRenderer> renderer;
    std::shared_ptr<Mesh> mesh = Mesh::Create();
  };

  void OnCreate() override;
  void OnLateFrame() override;
  void OnDestroy() override;

  Part MakePart(const char* name, Ref<SceneObject> parent,
                std::span<const std::shared_ptr<Material>> materials);
  void ApplyMaterials();
  void SetSheetMaterials();
  void OrderParts();
  void BuildHalves();
  void BuildBinding();
  void BuildSheet();
  void PlaceHalves();
  void PlaceShadow();
  void MeasureCenter();

  float HalfHeight() const { return COVER_THICKNESS + THICKNESS / 2; }
  float LeftStack() const { return bookProgress * THICKNESS; }
  float RightStack() const { return (1 - bookProgress) * THICKNESS; }

  Ref<SceneObject> _leftHalf, _rightHalf;
  Part _leftCover, _rightCover, _leftBoard, _rightBoard, _binding, _leftBlock, _rightBlock,
      _leftPage, _rightPage, _sheet;
  Ref<MeshCollider> _leftCollider, _rightCollider;
  float _builtProgress = NAN, _builtBookProgress = NAN, _builtPagesProgress = NAN;
  FlipSide _builtSide = FlipSide::left2right;
  // Whether the sheet's first sub-mesh holds its right face, and the second its left.
  bool _facesSwapped = false;

  ENGINE_COMPONENT(Cover, Component,
                   Fields(progress, coverMaterials, pagesMaterials, flippingPageMaterials, shadow));
};

}  // namespace BookPlayer::FlipBook
