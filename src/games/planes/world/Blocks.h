// The endless world of the planes: a row of wide blocks, islands and the stretches between them,
// that moves along with the camera so that only a few block objects ever exist.
//
// `BlockManagerNew` builds the row from the block pair of the loaded plane's island: position p
// lies at x = pitch × p, even positions show an island, odd ones the stretch after it, and each
// object is carried to wherever its kind is needed next. The camera's block and the neighbour on
// the side the camera is in are on; blocks two positions away are off.
//
// `BlockManager` is a plainer strip of blocks from a pool of templates, and `RegionForRunWay`
// marks a stretch of a block.
#pragma once

#include <map>
#include <vector>

#include "engine/Engine.h"
#include "games/planes/world/BlockPool.h"
#include "kit/gamebase/Resettable.h"
#include "shell/services/preferences/IslandType.h"

namespace Planes::Blocks {

// An island, the stretch that follows it and the hangar that stands on it.
struct BlockItem {
  Ref<SceneObject> island, subIsland, hangar;
  IslandType islandType = IslandType::None;

  ENGINE_RECORD(BlockItem, Fields(island, subIsland, hangar, islandType));
};

class BlockManagerNew : public Component {
 public:
  // The first manager made.
  static inline Ref<BlockManagerNew> instance;

  static Ref<SceneObject> GetCurrentBlock();
  // The hangar of the island that the camera's block belongs to.
  static Ref<SceneObject> GetCurrentBlockHangar();

  // The pair of the loaded plane's island twice, or the first pair twice when none is of it: the
  // row needs two pairs so that switching a far block off never takes the camera's own.
  std::vector<BlockItem> GetBlocks() const;
  void Init(std::vector<BlockItem> templates);
  Ref<SceneObject> GetBlock(int position) const;
  void UpdateBlockPosition(SceneObject& block, int position) const;
  void SwitchBlocks(Vec3 camera);
  void UpdateBlockVisibility(Vec3 camera);
  void TurnOnNextBlock(int blockID, bool isForward);
  void DisableBlock(int blockID, bool isForward);

  float Pitch() const { return _blockLength + _blockFreeSpace; }
  int CurrentBlockPosition() const { return _currentBlockPosition; }
  int ActiveBlocks() const { return _activeBlocks; }
  const std::vector<BlockItem>& Items() const { return _templates; }

 private:
  void OnCreate() override;
  void OnFrame() override;

  Ref<SceneObject> _camera;
  Vec3 _cameraOffset{0};
  Ref<SceneObject> _blockContainer;
  // Only its y and z count: each island's x comes from its position in the row.
  Vec3 _blockOffset{0};
  std::vector<BlockItem> _templates;
  float _blockLength = 150;
  float _blockFreeSpace = 10;
  int _activeBlocks = 2;
  bool _isShowedNext = false, _isShowedPrev = false;
  int _currentBlockPosition = 0;

  ENGINE_COMPONENT(BlockManagerNew, Component,
                   Fields(_camera, _cameraOffset, _blockContainer, _blockOffset, _templates,
                          (_blockLength, AtLeast(1)), (_blockFreeSpace, AtLeast(0)),
                          (_activeBlocks, AtLeast(1))));
};

// A strip of blocks of width `mBlockWidth` around the camera: the block nearest the camera and
// `mBlockRange` on each side stand placed, template j mod count at index j.
class BlockManager : public GameBase::ResettableComponent {
 public:
  int BlockTypesCount() const { return static_cast<int>(_templates.size()); }
  int BlockIndex() const { return _blockIndex; }
  Ref<SceneObject> GetBlock(int index) const;
  Ref<SceneObject> FindTemplate(std::string_view name) const {
    return BlockPool::FindTemplate(_templates, name);
  }
  std::string GetBlockTypeName(int index) const {
    return BlockPool::TemplateName(_templates, index);
  }
  Ref<SceneObject> AllocateBlock(std::string_view name) {
    return _pool.Allocate(_templates, name, mContainer);
  }
  void FreeBlock(SceneObject& block) { _pool.Free(block); }
  void UpdateBlocks();
  void UpdateCameraPosition();
  void DestroyPool() { _pool.Destroy(); }
  void DestroyBlocks();

 protected:
  void OnExpose() override;
  void OnDispose() override;

 private:
  void OnFrame() override { UpdateCameraPosition(); }

  Vec3 mOriginPosition{0};
  float mBlockWidth = 80;
  int mBlockRange = 1;
  Ref<SceneObject> mCamera;
  Ref<SceneObject> mContainer;
  std::vector<Ref<SceneObject>> _templates;
  int _blockIndex = INT32_MIN;
  std::map<int, Ref<SceneObject>> mBlocks;
  BlockPool _pool;

  ENGINE_COMPONENT(BlockManager, GameBase::ResettableComponent,
                   Fields(mOriginPosition, (mBlockWidth, AtLeast(0.01f)), (mBlockRange, AtLeast(0)),
                          mCamera, mContainer, _templates));
};

// A stretch of a block, `_width` wide around `_center` from its object.
class RegionForRunWay : public Component {
 public:
  // From the left edge, without the right one.
  bool IsOverEarht(float position) const;

 private:
  float _center = 0;
  float _width = 0;

  ENGINE_COMPONENT(RegionForRunWay, Component, Fields(_center, (_width, AtLeast(0))),
                   Operations(IsOverEarht));
};

}  // namespace Planes::Blocks
