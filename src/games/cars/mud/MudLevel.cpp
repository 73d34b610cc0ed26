// The pool's level and outline: what lies in it lifts the level by the area it puts aside, an
// animation may change its area, and edge objects drag its sides along. The handles move, and the
// mesh, its texture, the shader values and the trigger follow.
#include <algorithm>

#include "games/cars/mud/WaterSimulationCars.h"

namespace Cars {

using Side = WaterPool::Handle;

namespace {

// Sets a value on the renderer's material, where its shader has it.
void SetShaderValue(Ref<MeshRenderer> renderer, std::string_view name, float value) {
  if (!renderer || !renderer->SharedMaterial() || !renderer->SharedMaterial()->HasProperty(name))
    return;
  renderer->OwnMaterial().SetFloat(name, value);
}
void SetShaderValue(Component& component, std::string_view name, float value) {
  SetShaderValue(component.GetComponent<MeshRenderer>(), name, value);
}

}  // namespace

void WaterSimulationCars::ResetVariables() {
  if (!_pool) return;
  _mesh = _pool->FrontMesh();
  ReadMesh();
  _defaultWaterHeight = _originalWaterHeight = _pool->Height();
  SetShaderValue(*this, "_HeightOffset", 0);
  SetShaderValue(_pool->TopRenderer(), "_HeightOffset", 0);
}

// Starts from the level without bodies, bottom plus default height, and lets each body raise it in
// turn, so a later body is cut at the line an earlier one has lifted. The sum in
// _waterLineYPosOffset counts from zero because OnPhysicsStep clears it at its end.
void WaterSimulationCars::WaterDisplacement() {
  _waterLineCurrentLocalPos = HandleAt(Side::Bottom).y + _defaultWaterHeight;
  _waterLineCurrentWorldPos = ToWorld({0, _waterLineCurrentLocalPos, 0});
  if (_pool->Uses3DCollider()) return;
  int count = static_cast<int>(_floatingObjects.size());
  for (int i = 0; i < count; ++i) ApplyWaterDisplacement(i);
}

void WaterSimulationCars::ApplyWaterDisplacement(int index) {
  if (!ColliderExists(index)) return;
  FloatingObject& body = *_floatingObjects[index];
  float level = _waterLineCurrentWorldPos.y;
  if (body.GetBounds().min.y >= level) return;
  _linePoints = {Vec2(HandleWorld(Side::Left).x, level), Vec2(HandleWorld(Side::Right).x, level)};
  ClipBelow(body.Outline(), _linePoints[0], _linePoints[1], _intersectionPolygon);
  float wide = std::abs(HandleAt(Side::Left).x - HandleAt(Side::Right).x);
  if (_intersectionPolygon.empty() || wide <= 0) return;
  // The area under the line is spread over the pool's width: 1.5 under water in a pool 6 wide
  // raises the level by 0.25. Zero width has returned above, before this division.
  float rise = GetPolygonArea(_intersectionPolygon) / wide;
  _waterLineYPosOffset += rise;
  _waterLineCurrentLocalPos += rise;
  _waterLineCurrentWorldPos.y += rise;
}

bool WaterSimulationCars::TopEdgeMoved() {
  if (!_topEdge) return false;
  float y = _topEdge->Position().y;
  // The last position is kept until the move passes the limit, so slow movement adds up: at 0.0004
  // a step with a limit of 0.001, the third step counts as 0.0012.
  if (std::abs(y - _prevTopEdgeYPos) <= _precisionFactor) return false;
  float wide = std::abs(HandleAt(Side::Left).x - HandleAt(Side::Right).x);
  if (_animationMethod == AnimationMethod::Follow) {
    _defaultWaterHeight += y - _prevTopEdgeYPos;
  } else {
    _defaultWaterHeight =
        std::abs(_topEdgeYOffset + (_topEdge->LocalPosition().y - HandleAt(Side::Bottom).y));
  }
  _defaultWaterArea = _defaultWaterHeight * wide;
  _prevTopEdgeYPos = y;
  return true;
}

void WaterSimulationCars::WaterAnimation() {
  _recreateWaterMesh = _updateWaterHeight = false;
  bool follow = _animationMethod == AnimationMethod::Follow;
  // Also in the step after the last body has left, so that the level falls back.
  if (_waterDisplacement && (_waterLineYPosOffset != 0 || _raisedLevel != 0)) {
    _updateWaterHeight = true;
    UpdateTopLeftRightHandles();
  }
  // Kept for the next step: after a body that raised the level by 0.25 leaves, the offset is 0 but
  // this is still 0.25, so the handles are set once more and come down.
  _raisedLevel = _waterLineYPosOffset;
  if (_animateWaterArea &&
      std::abs(_defaultWaterAreaOffset - _prevDefaultWaterAreaOffset) > _precisionFactor) {
    // Just the change since the last one applied is added: an offset going from 0 to 3 adds 3
    // once, which lifts a pool 6 wide by 0.5, and staying at 3 adds nothing.
    _defaultWaterArea += _defaultWaterAreaOffset - _prevDefaultWaterAreaOffset;
    _prevDefaultWaterAreaOffset = _defaultWaterAreaOffset;
    float wide = std::abs(HandleAt(Side::Left).x - HandleAt(Side::Right).x);
    if (wide > 0) _defaultWaterHeight = _defaultWaterArea / wide;
    UpdateTopLeftRightHandles();
    _recreateWaterMesh = true;
  }
  if (TopEdgeMoved()) {
    UpdateTopLeftRightHandles();
    _updateWaterHeight = true;
  }
  if (_bottomEdge && std::abs(_bottomEdge->Position().y - _prevBottomEdgeYPos) > _precisionFactor) {
    Vec2 bottom = HandleAt(Side::Bottom);
    float y = _bottomEdge->Position().y;
    bottom.y = follow ? bottom.y + (y - _prevBottomEdgeYPos)
                      : _bottomEdge->LocalPosition().y + _bottomEdgeYOffset;
    SetHandle(Side::Bottom, bottom);
    UpdateTopLeftRightHandles();
    _prevBottomEdgeYPos = y;
    _updateWaterHeight = true;
  }
  // The previous position is held by reference, so writing it in the loop below updates that
  // side's member.
  struct Edge {
    Ref<SceneObject>& object;
    float& previous;
    float offset;
    WaterPool::Handle handle;
  };
  for (Edge edge : {Edge{_leftEdge, _prevLeftEdgeXPos, _leftEdgeXOffset, Side::Left},
                    Edge{_rightEdge, _prevRightEdgeXPos, _rightEdgeXOffset, Side::Right}}) {
    if (!edge.object) continue;
    float x = edge.object->Position().x;
    if (std::abs(x - edge.previous) <= _precisionFactor) continue;
    Vec2 side = HandleAt(edge.handle);
    side.x = follow ? side.x + (x - edge.previous) : edge.object->LocalPosition().x + edge.offset;
    SetHandle(edge.handle, side);
    edge.previous = x;
    WidthChanged();
  }
}

// With rings drawn by the ripple texture the mesh keeps its shape: only the top edge object moves
// the level, through the trigger and what the shaders are told.
void WaterSimulationCars::ShaderAnimation() {
  // The result isn't needed, as the steps below run either way; the call matters for the height it
  // may change, from which the offset is taken.
  TopEdgeMoved();
  float offset = _defaultWaterHeight - _originalWaterHeight;
  UpdateTopLeftRightHandles();
  UpdateCollider();
  SetShaderValue(*this, "_HeightOffset", offset);
  SetShaderValue(_pool->TopRenderer(), "_HeightOffset", offset);
  SetShaderValue(*this, "_WaterHeight", _pool->Height());
}

void WaterSimulationCars::WidthChanged() {
  float left = HandleAt(Side::Left).x, wide = std::abs(left - HandleAt(Side::Right).x);
  Vec2 top = HandleAt(Side::Top), bottom = HandleAt(Side::Bottom);
  // With a constant area a narrower pool grows higher: 9 of area over a width going from 6 to 4.5
  // takes the height from 1.5 to 2. A width of zero keeps the old height.
  if (_constantWaterArea && wide > 0) {
    _defaultWaterHeight = _defaultWaterArea / wide;
    top.y = bottom.y + _defaultWaterHeight + _waterLineYPosOffset;
  }
  top.x = bottom.x = left + wide / 2;
  SetHandle(Side::Top, top);
  SetHandle(Side::Bottom, bottom);
  _recreateWaterMesh = true;
}

void WaterSimulationCars::UpdateTopLeftRightHandles() {
  float bottom = HandleAt(Side::Bottom).y;
  SetHandle(Side::Top,
            {HandleAt(Side::Top).x, bottom + _defaultWaterHeight + _waterLineYPosOffset});
  // Half the full height, bodies' rise included: bottom -1.5, height 1.5 and rise 0.25 put the top
  // at 0.25 and the sides at -0.625.
  float middle = bottom + _defaultWaterHeight / 2 + _waterLineYPosOffset / 2;
  SetHandle(Side::Left, {HandleAt(Side::Left).x, middle});
  SetHandle(Side::Right, {HandleAt(Side::Right).x, middle});
}

void WaterSimulationCars::WaterMesh() {
  if (_recreateWaterMesh) {
    RecreateWaterMesh();
    _updateMeshDate = true;
  } else if (_updateWaterHeight) {
    UpdateWaterHeight();
    _updateMeshDate = true;
  }
  _recreateWaterMesh = _updateWaterHeight = false;
}

void WaterSimulationCars::UpdateWaterHeight() {
  int n = _surfaceVertsCount;
  float top = HandleAt(Side::Top).y, bottom = HandleAt(Side::Bottom).y;
  // Ripples are kept as distances from the old level and put back on the new top; UpdateCollider
  // must come last, as it overwrites that old level.
  _vertYOffsets.resize(n);
  for (int i = 0; i < n; ++i)
    _vertYOffsets[i] = _frontMeshVertices[n + i].y - _waterLinePreviousLocalPos;
  float units = std::abs(top - bottom) / std::max(_pool->TextureUnitsPerUnit(), 0.0001f);
  for (int i = 0; i < n; ++i) {
    // A height of 1.5 with 2 units to the texture gives 0.75, so the bottom row reads at 0.25; a
    // tiled pool higher than one texture reads at 0.
    _frontMeshUVs[i].y = units > 1 && _tiling ? 0 : 1 - units;
    _frontMeshVertices[i] = {_frontMeshVertices[i].x, bottom, 0};
    _frontMeshVertices[n + i].y = top + _vertYOffsets[i];
  }
  SetShaderValue(*this, "_WaterHeight", std::abs(top - bottom));
  UpdateCollider();
}

void WaterSimulationCars::RecreateWaterMesh() {
  int old = _surfaceVertsCount;
  // Taken before the vertices are read anew from the rebuilt mesh and before UpdateVariables moves
  // the previous level.
  _vertYOffsets.resize(old);
  for (int i = 0; i < old; ++i)
    _vertYOffsets[i] = _frontMeshVertices[old + i].y - _waterLinePreviousLocalPos;
  _pool->Rebuild();
  UpdateVariables();
  int n = _surfaceVertsCount;
  for (int i = 0; i < std::min(old, n); ++i)
    _frontMeshVertices[n + i].y = _waterLineCurrentLocalPos + _vertYOffsets[i];
  int added = n - _pool->PreviousSurfaceCount();
  // Points added at the right take the height of the one before them: with 10 points of which 2
  // are new, points 8 and 9 copy point 7.
  if (n >= old && added > 0) {
    for (int i = 2 * n - 1; i >= 2 * n - added; --i)
      _frontMeshVertices[i].y = _frontMeshVertices[2 * n - 1 - added].y;
  }
  SetShaderValue(*this, "_WaterHeight", _pool->Height());
  SetShaderValue(*this, "_WaterWidth", _pool->Width());
  CreateWaterLinePoints();
}

void WaterSimulationCars::UpdateVariables() {
  _mesh = _pool->FrontMesh();
  int old = _pool->PreviousSurfaceCount();
  ReadMesh();
  int n = _surfaceVertsCount;
  _waterLinePreviousLocalPos = _waterLineCurrentLocalPos =
      HandleAt(Side::Bottom).y + _defaultWaterHeight + _waterLineYPosOffset;
  _waterLineCurrentWorldPos = ToWorld(_frontMeshVertices[n + std::min(1, n - 1)]);
  // Cut or grown at the right end like the surface; new points take the last old value, so they
  // move with their neighbour.
  for (auto* list : {&_velocities, &_accelerations, &_leftDeltas, &_rightDeltas, &_sineY}) {
    list->resize(std::max(old, 0));
    list->resize(n, list->empty() ? 0 : list->back());
  }
}

void WaterSimulationCars::UpdateCollider() {
  _pool->UpdateCollider();
  // Both are set to the same level, so the next ripple distances are measured from where the mesh
  // now stands. The handles must be up to date by now.
  _waterLinePreviousLocalPos = _waterLineCurrentLocalPos =
      HandleAt(Side::Bottom).y + _defaultWaterHeight + _waterLineYPosOffset;
  _waterLineCurrentWorldPos = HandleWorld(Side::Top);
}

}  // namespace Cars
