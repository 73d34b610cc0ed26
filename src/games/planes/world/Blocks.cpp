/*
 * Keeps rows of world blocks placed around the camera as it moves along x. BlockManagerNew makes
 * its objects in Init, then each frame steps its position towards the camera, moves the neighbour
 * on the camera's side into place and switches another block off. BlockManager derives an index
 * from the camera and, when it changes, frees a block that fell out of range and allocates missing
 * ones from its pool. RegionForRunWay is an interval test on x.
 */
#include "games/planes/world/Blocks.h"

#include <cmath>
#include <cstdlib>

#include "games/vehicles/Seams.h"

namespace Planes::Blocks {

namespace {

// q mod n without its sign, as the row counts positions left of zero.
int ItemIndex(int q, int n) { return std::abs(q % n); }

// Rounds down for negatives too, where plain division rounds towards zero: -2 and -1 both give -1,
// and -3 gives -2, so an island and the stretch after it share a pair.
int FloorHalf(int p) { return p >= 0 ? p / 2 : -((1 - p) / 2); }

IslandType LoadedIsland() {
  Vehicles::ILoadedIsland* loaded = Vehicles::Seam<Vehicles::ILoadedIsland>::Get();
  return loaded ? loaded->LoadedIslandType() : IslandType::None;
}

}  // namespace

Ref<SceneObject> BlockManagerNew::GetCurrentBlock() {
  if (!instance) return nullptr;
  return instance->GetBlock(instance->_currentBlockPosition);
}

Ref<SceneObject> BlockManagerNew::GetCurrentBlockHangar() {
  if (!instance || instance->_templates.empty()) return nullptr;
  int n = static_cast<int>(instance->_templates.size());
  return instance->_templates[ItemIndex(instance->_currentBlockPosition, n)].hangar;
}

std::vector<BlockItem> BlockManagerNew::GetBlocks() const {
  std::vector<BlockItem> blocks;
  IslandType island = LoadedIsland();
  for (const BlockItem& item : _templates) {
    if (item.islandType == island) {
      blocks = {item, item};
      break;
    }
  }
  if (blocks.empty() && !_templates.empty()) blocks = {_templates[0], _templates[0]};
  return blocks;
}

void BlockManagerNew::OnCreate() {
  if (!instance) instance = this;
  Init(GetBlocks());
}

void BlockManagerNew::Init(std::vector<BlockItem> templates) {
  Random::Shuffle(templates);
  _currentBlockPosition = 0;
  _isShowedNext = _isShowedPrev = false;
  std::vector<BlockItem> made;
  for (int k = 0; k < static_cast<int>(templates.size()); ++k) {
    const BlockItem& from = templates[k];
    // Pair k takes positions 2k and 2k + 1: with a pitch of 160 the second pair's island lies at
    // 320 and its stretch at 480.
    int p = 2 * k;
    BlockItem item{.islandType = from.islandType};
    if (from.island) {
      item.island = Instantiate(from.island, _blockContainer);
      Vec3 at = item.island->Position() - _blockOffset;
      item.island->SetPosition({Pitch() * static_cast<float>(p), at.y, at.z});
      item.island->SetActive(p == 0);
    }
    if (from.subIsland) {
      item.subIsland = Instantiate(from.subIsland, _blockContainer);
      item.subIsland->SetActive(false);
      Vec3 at = item.subIsland->Position();
      item.subIsland->SetPosition({Pitch() * static_cast<float>(p + 1), at.y, at.z});
    }
    if (from.hangar) {
      item.hangar = Instantiate(from.hangar, _blockContainer);
      item.hangar->SetActive(false);
    }
    made.push_back(item);
  }
  // From here _templates holds the copies in the scene, so GetBlocks has to read the templates
  // before this.
  _templates = std::move(made);
  // The inner max keeps the upper bound at 1 for an empty list, as std::clamp needs its bounds in
  // order.
  _activeBlocks = std::clamp(_activeBlocks, 1, std::max(1, static_cast<int>(_templates.size())));
}

Ref<SceneObject> BlockManagerNew::GetBlock(int position) const {
  if (_templates.empty()) return nullptr;
  // With two pairs, position 5 halves to 2 and so gets pair 0; being odd, it shows that pair's
  // stretch.
  const BlockItem& item =
      _templates[ItemIndex(FloorHalf(position), static_cast<int>(_templates.size()))];
  return position % 2 == 0 ? item.island : item.subIsland;
}

void BlockManagerNew::UpdateBlockPosition(SceneObject& block, int position) const {
  Vec3 at = block.Position();
  block.SetPosition({Pitch() * static_cast<float>(position), at.y, at.z});
}

void BlockManagerNew::OnFrame() {
  Vec3 camera = _camera ? _camera->Position() - _cameraOffset : Vec3(0);
  SwitchBlocks(camera);
  UpdateBlockVisibility(camera);
}

void BlockManagerNew::SwitchBlocks(Vec3 camera) {
  float pitch = Pitch(), here = pitch * static_cast<float>(_currentBlockPosition);
  int before = _currentBlockPosition;
  if (camera.x >= here + pitch / 2)
    ++_currentBlockPosition;
  else if (camera.x <= here - pitch / 2)
    --_currentBlockPosition;
  // Clearing both flags makes UpdateBlockVisibility set up the neighbour of the new position.
  if (before != _currentBlockPosition) _isShowedNext = _isShowedPrev = false;
}

void BlockManagerNew::UpdateBlockVisibility(Vec3 camera) {
  // With a free space of 10 at position 0, a camera past x = 5 turns on block 1 and one before it
  // block -1; the flags keep this from being repeated every frame.
  float threshold = Pitch() * static_cast<float>(_currentBlockPosition) + _blockFreeSpace / 2;
  if (camera.x >= threshold && !_isShowedNext)
    TurnOnNextBlock(_currentBlockPosition + 1, true);
  else if (camera.x <= threshold && !_isShowedPrev)
    TurnOnNextBlock(_currentBlockPosition - 1, false);
}

void BlockManagerNew::TurnOnNextBlock(int blockID, bool isForward) {
  // With _activeBlocks at 2, going forward to show block 4 switches off block 2, the one behind
  // the camera's block 3.
  DisableBlock(blockID, isForward);
  if (Ref<SceneObject> block = GetBlock(blockID)) {
    block->SetActive(true);
    UpdateBlockPosition(*block, blockID);
  }
  _isShowedNext = isForward;
  _isShowedPrev = !isForward;
}

void BlockManagerNew::DisableBlock(int blockID, bool isForward) {
  if (Ref<SceneObject> block =
          GetBlock(isForward ? blockID - _activeBlocks : blockID + _activeBlocks))
    block->SetActive(false);
}

Ref<SceneObject> BlockManager::GetBlock(int index) const {
  auto placed = mBlocks.find(index);
  return placed == mBlocks.end() ? nullptr : placed->second;
}

void BlockManager::UpdateCameraPosition() {
  float cx = mCamera ? mCamera->Position().x : 0;
  float from = cx - mOriginPosition.x;
  // Adding half a width away from zero before truncating rounds to the nearest block: with a width
  // of 80, an offset of 50 gives 90 / 80, so 1, while 30 gives 0 and -50 gives -1.
  float half = from > 0 ? mBlockWidth / 2 : -mBlockWidth / 2;
  int index = static_cast<int>(std::trunc((from + half) / mBlockWidth));
  if (index == _blockIndex) return;
  _blockIndex = index;
  UpdateBlocks();
}

void BlockManager::UpdateBlocks() {
  // Freeing comes first so that the block can serve again below: with three templates and a range
  // of 1, moving from 0 to 1 frees index -1, of type 2, and index 2 then reuses it.
  for (int outside : {_blockIndex - mBlockRange - 1, _blockIndex + mBlockRange + 1}) {
    auto placed = mBlocks.find(outside);
    if (placed == mBlocks.end()) continue;
    if (placed->second) FreeBlock(*placed->second);
    mBlocks.erase(placed);
  }
  int count = BlockTypesCount();
  if (count == 0) return;
  for (int j = _blockIndex - mBlockRange; j <= _blockIndex + mBlockRange; ++j) {
    if (GetBlock(j)) continue;
    int type = j % count;
    if (type < 0) type += count;
    Ref<SceneObject> block = AllocateBlock(GetBlockTypeName(type));
    if (!block) continue;
    mBlocks[j] = block;
    block->SetPosition({mBlockWidth * static_cast<float>(j), mOriginPosition.y, mOriginPosition.z});
  }
}

void BlockManager::DestroyBlocks() {
  for (auto& [index, block] : mBlocks) {
    if (block) block->Destroy();
  }
  mBlocks.clear();
}

void BlockManager::OnExpose() {
  ResettableComponent::OnExpose();
  _blockIndex = INT32_MIN;
}

void BlockManager::OnDispose() {
  ResettableComponent::OnDispose();
  DestroyPool();
  DestroyBlocks();
}

bool RegionForRunWay::IsOverEarht(float position) const {
  float centre = Object().Position().x + _center;
  // With the object at 100, _center 10 and _width 4, 108 is inside and 112 is not, so two
  // adjoining regions do not both claim the shared edge.
  return centre - _width / 2 <= position && position < centre + _width / 2;
}

}  // namespace Planes::Blocks
