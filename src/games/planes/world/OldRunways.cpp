/*
 * Lays runway pieces around the plane or the camera and shows or hides them. RunwayManager turns
 * the plane's place into a block index and a visible range; a change to either is flagged and
 * worked off in OnUpdateState, which places blocks first and then tells them to rise or sink.
 * RunWayManagerNew instead makes a set of pieces at the start and moves one ahead when its
 * position steps. RunwayWater switches a border by trigger contact with objects tagged "Location".
 */
#include "games/planes/world/OldRunways.h"

#include <cmath>

#include "engine/physics/Physics.h"
#include "engine/render/view/Camera.h"
#include "games/planes/vehicles/LoadedPlane.h"

namespace Planes::Runway::Old {

namespace {

// The flown plane's object, or none.
Ref<SceneObject> LoadedPlaneObject() {
  Ref<PlaneBehaviour> plane = LoadedPlane();
  return plane ? Ref<SceneObject>(&plane->Object()) : nullptr;
}

const DeclaredTag LocationTag("Location");

// The nearest index, halves away from zero.
int NearestIndex(float offset, float width) {
  // With a width of 80, an offset of 40 gives 80 / 80 = 1, 39 gives 0 and -40 gives -1.
  float half = offset > 0 ? width / 2 : -width / 2;
  return static_cast<int>(std::trunc((offset + half) / width));
}

}  // namespace

void RunwayBlock::OnCreate() {
  if (!_roadTransform) _roadTransform = &Object();
  ResettableComponent::OnCreate();
}

void RunwayBlock::OnDestroy() {
  // The tweens call back into this block when they end, so they must not outlive it.
  _showTweener.Kill();
  _hideTweener.Kill();
  ResettableComponent::OnDestroy();
}

void RunwayBlock::OnExpose() {
  ResettableComponent::OnExpose();
  // With both flags clear, neither Show nor Hide takes the block for settled, whatever state its
  // last use left.
  _shown = _hidden = false;
}

// A new rise starts from fully sunk, even when it cuts a sink short. A call during a rise changes
// nothing, so the manager may repeat it.
void RunwayBlock::Show() {
  if (_shown) return;
  if (_hidePlaying) _hideTweener.Pause(), _hidePlaying = false;
  if (_showPlaying) return;
  _roadTransform->SetLocalPosition({0, SunkY, 0});
  _showTweener.Kill();
  _showPlaying = true;
  _showTweener = Tweens::LocalMoveY(_roadTransform, 0, _tweenDuration)
                     .Ease(Ease::OutQuad)
                     .OnComplete(this, &RunwayBlock::OnShowTweenComplete);
  OnShowTweenPlay();
}

void RunwayBlock::Hide() {
  if (_hidden) return;
  if (_showPlaying) _showTweener.Pause(), _showPlaying = false;
  if (_hidePlaying) return;
  _roadTransform->SetLocalPosition({0, 0, 0});
  _hideTweener.Kill();
  _hidePlaying = true;
  _hideTweener = Tweens::LocalMoveY(_roadTransform, SunkY, _tweenDuration)
                     .Ease(Ease::OutQuad)
                     .OnComplete(this, &RunwayBlock::OnHideTweenComplete);
  OnHideTweenPlay();
}

void RunwayBlock::OnShowTweenComplete() {
  _showPlaying = false;
  _shown = true;
  // The collider goes on after the rise and off after the sink, so a road coming up from hidden is
  // not solid halfway.
  SetCollider(true);
}

void RunwayBlock::OnHideTweenComplete() {
  _hidePlaying = false;
  SetCollider(false);
  _hidden = true;
}

// Killing both tweens keeps a late completion from undoing this state. The flags are set here
// directly, as the tween hooks are not called.
void RunwayBlock::ImmediatelyShow() {
  _showTweener.Kill(), _hideTweener.Kill();
  _showPlaying = _hidePlaying = false;
  _roadTransform->SetLocalPosition({0, 0, 0});
  SetCollider(true);
  _shown = true, _hidden = false;
}

void RunwayBlock::ImmediatelyHide() {
  _showTweener.Kill(), _hideTweener.Kill();
  _showPlaying = _hidePlaying = false;
  _roadTransform->SetLocalPosition({0, SunkY, 0});
  SetCollider(false);
  _shown = false, _hidden = true;
}

void RunwayBlock::SetCollider(bool enabled) {
  if (_collider) _collider->SetEnabled(enabled);
}

void RunwayManager::OnCreate() {
  _waterLayer = LayerMask::Only(Layers::Water);
  StateComponent::OnCreate();
}

void RunwayManager::OnExpose() {
  StateComponent::OnExpose();
  // No ordinary index equals this, so the first plane position read marks the blocks for placing.
  mBlockIndex = INT32_MIN;
  mVisibleRange = {0, 0};
  mVisibility = false;
  _invalidBlocks = _invalidVisibleRange = _immediatelyUpdateFlag = false;
}

void RunwayManager::OnDispose() {
  StateComponent::OnDispose();
  DestroyPool();
  DestroyBlocks();
}

void RunwayManager::OnEnable() {
  InvalidateState();
  StateComponent::OnEnable();
}

void RunwayManager::OnFrame() {
  UpdatePlanePosition();
  StateComponent::OnFrame();
}

void RunwayManager::SetBlockIndex(int index) {
  if (index == mBlockIndex) return;
  mBlockIndex = index;
  _invalidBlocks = true;
  InvalidateState();
}

void RunwayManager::SetVisibleRange(GameBase::RangeI range) {
  if (range == mVisibleRange) return;
  mVisibleRange = range;
  _invalidVisibleRange = true;
  InvalidateState();
}

// Below the activation height a road opens ahead of the plane and grows with it; above the
// deactivation height it closes and a delay starts. In the remaining cases the delay runs down, so
// a plane that dips again too soon waits until it reaches zero.
void RunwayManager::UpdatePlanePosition() {
  Ref<SceneObject> plane = LoadedPlaneObject();
  Vec3 p = plane ? plane->Position() : Vec3(0);
  SetBlockIndex(NearestIndex(p.x - mOriginPosition.x, mBlockWidth));
  if (p.y - mOriginPosition.y < mActivationY && mActivationTime <= 0) {
    float heading = plane ? plane->TransformVector({1, 0, 0}).x : 1;
    int ahead = heading > 0 ? mBlockIndex + mActivationDistance : mBlockIndex - mActivationDistance;
    GameBase::RangeI range = mVisibleRange;
    if (!mVisibility) {
      mVisibility = true;
      // The range opens as one block and then stretches: heading right at index 5 with a distance
      // of 3 it is 8 to 8, and at index 6 it is 8 to 9. Turning left there gives 3 to 9.
      range = {ahead, ahead};
    }
    SetVisibleRange(heading > 0 ? GameBase::RangeI(range.Min, ahead)
                                : GameBase::RangeI(ahead, range.Max));
  } else if (p.y - mOriginPosition.y > mDeactivationY && mVisibility) {
    mVisibility = false;
    mActivationTime = mActivationDelay;
    // This range lies far from any placed block, so the next range update hides them.
    SetVisibleRange({INT32_MIN, INT32_MIN});
  } else {
    mActivationTime -= Time::Delta();
  }
}

void RunwayManager::OnUpdateState() {
  bool blocks = _invalidBlocks, range = _invalidVisibleRange;
  // The flags are cleared before the work, so that an invalidation raised during it is kept for
  // the next pass.
  _invalidBlocks = _invalidVisibleRange = false;
  if (blocks) UpdateRunway();
  // Newly placed blocks have been told neither to show nor to hide, so placing also calls for a
  // range update.
  if (blocks || range) UpdateVisibleRange();
}

Ref<RunwayBlock> RunwayManager::GetBlock(int index) const {
  auto placed = mBlocks.find(index);
  return placed == mBlocks.end() ? nullptr : placed->second;
}

Ref<RunwayBlock> RunwayManager::Allocate(std::string_view name) {
  Ref<SceneObject> block = _pool.Allocate(_templates, name, mContainer);
  if (!block) return nullptr;
  Ref<RunwayBlock> runway = block->GetComponent<RunwayBlock>();
  // Expose pairs with Dispose in Free, so a pooled block starts its next use with reset flags.
  if (runway) runway->Expose();
  return runway;
}

void RunwayManager::Free(RunwayBlock& block) {
  block.Dispose();
  _pool.Free(block.Object());
}

void RunwayManager::UpdateRunway() {
  // With a range of 2, a move from index 4 to 5 leaves block 2 behind; it goes to the pool before
  // new blocks are taken.
  for (int outside : {mBlockIndex - mBlockRange - 1, mBlockIndex + mBlockRange + 1}) {
    auto placed = mBlocks.find(outside);
    if (placed == mBlocks.end()) continue;
    if (placed->second) Free(*placed->second);
    mBlocks.erase(placed);
  }
  for (int j = mBlockIndex - mBlockRange; j <= mBlockIndex + mBlockRange; ++j) {
    if (GetBlock(j)) continue;
    float x = mBlockWidth * static_cast<float>(j);
    bool water = _waterLayer.bits && Physics::OverlapPoint({x, mOriginPosition.y}, _waterLayer);
    // A missing template gives an empty name and so no block; the slot is tried again at the next
    // runway update.
    Ref<RunwayBlock> block = Allocate(GetTemplateName(water ? WaterBlock : LandBlock));
    if (!block) continue;
    mBlocks[j] = block;
    block->Object().SetPosition({x, mOriginPosition.y, mOriginPosition.z});
  }
}

void RunwayManager::UpdateVisibleRange() {
  bool immediately = _immediatelyUpdateFlag;
  _immediatelyUpdateFlag = false;
  for (auto& [index, block] : mBlocks) {
    if (!block) continue;
    bool visible = mVisibleRange.Contains(index);
    if (immediately)
      visible ? block->ImmediatelyShow() : block->ImmediatelyHide();
    else
      visible ? block->Show() : block->Hide();
  }
}

void RunwayManager::DestroyBlocks() {
  for (auto& [index, block] : mBlocks) {
    if (block) block->Object().Destroy();
  }
  mBlocks.clear();
}

void RunWayManagerNew::OnCreate() {
  if (!instance) instance = this;
  InitRunway();
}

void RunWayManagerNew::InitRunway() {
  // With five pieces of 9.54 the places are, in order, 9.54, 19.08, -19.08, -9.54 and 0.
  float x = _lenghtRunWay;
  for (int i = 0; i < _runWayCount && _runWayAtIsland; ++i) {
    Ref<SceneObject> piece = Instantiate(_runWayAtIsland, Placement{&Object()});
    Vec3 at = piece->LocalPosition();
    piece->SetLocalPosition({x, at.y, at.z});
    piece->SetActive(true);
    _runWayPool.push_back(piece);
    // The third piece starts the row again two lengths left of zero.
    x = i == 1 ? -2 * _lenghtRunWay : x + _lenghtRunWay;
  }
}

void RunWayManagerNew::OnFirstFrame() {
  if (!_camera) {
    if (Ref<Camera> main = Camera::Main()) _camera = &main->Object();
  }
  _halfLenghtRunway = _lenghtRunWay * 0.125f;
}

void RunWayManagerNew::OnFrame() {
  if (_camera) SwitchBlocks(_camera->Position());
}

void RunWayManagerNew::SwitchBlocks(Vec3 cameraPosition) {
  float here = _lenghtRunWay * static_cast<float>(_currentBlockPosition);
  if (cameraPosition.x >= here + _halfLenghtRunway)
    ++_currentBlockPosition;
  else if (cameraPosition.x < here - _halfLenghtRunway)
    --_currentBlockPosition;
  else
    return;
  // Without a plane the last direction stays in force.
  if (Ref<SceneObject> plane = LoadedPlaneObject())
    _direction = plane->TransformVector({1, 0, 0}).x < 0 ? -1 : 1;
  TurnOnNextBlock();
}

void RunWayManagerNew::TurnOnNextBlock() {
  for (const Ref<SceneObject>& piece : _runWayPool) {
    if (piece && !piece->IsActiveSelf()) piece->SetActive(true);
  }
  int position = _currentBlockPosition + _direction;
  if (Ref<SceneObject> block = GetBlock(position)) UpdateBlockPosition(*block, position);
  _isHideRunWay = false;
}

Ref<SceneObject> RunWayManagerNew::GetBlock(int position) const {
  if (_runWayPool.empty()) return nullptr;
  return _runWayPool[std::abs(position % static_cast<int>(_runWayPool.size()))];
}

void RunWayManagerNew::UpdateBlockPosition(SceneObject& block, int position) const {
  Vec3 at = block.LocalPosition();
  block.SetLocalPosition({_lenghtRunWay * static_cast<float>(position), at.y, at.z});
}

void RunWayManagerNew::HideRunWay() {
  // TurnOnNextBlock clears the flag and wakes the pieces, so a hidden runway returns at the next
  // step of the position.
  if (_isHideRunWay) return;
  for (const Ref<SceneObject>& piece : _runWayPool) {
    if (piece) piece->SetActive(false);
  }
  _isHideRunWay = true;
}

void RunwayWater::OnFirstFrame() {
  if (!waterRunway) {
    SetEnabled(false);
    return;
  }
  // The border starts hidden; it first appears when a collider with the location tag leaves the
  // trigger.
  DeactivateBorder();
}

void RunwayWater::OnTriggerEnter(Collider& other) {
  if (IsEnabled() && waterRunway && other.Object().Tag() == LocationTag.name) DeactivateBorder();
}

void RunwayWater::OnTriggerExit(Collider& other) {
  if (IsEnabled() && waterRunway && other.Object().Tag() == LocationTag.name) ActivateBorder();
}

}  // namespace Planes::Runway::Old
