/*
 * Sets the pool up and moves its surface once per physics step. Points live in _frontMeshVertices,
 * the bottom row in the first half and the surface in the second, and WriteMesh hands them to the
 * mesh at the end. A step takes the level from the top handle and lets bodies raise it; waves and
 * springs then move the points around that level, and WaterMesh fits them to changed handles
 * before buoyancy is worked out. The rise in _waterLineYPosOffset lasts for one step.
 */
#include "games/cars/mud/WaterSimulationCars.h"

#include <algorithm>

namespace Cars {
namespace {

constexpr float StepSeconds = Time::PhysicsStepSeconds;

}  // namespace

using Side = WaterPool::Handle;

Vec3 WaterSimulationCars::ToWorld(Vec3 local) const { return Object().TransformPoint(local); }

Vec2 WaterSimulationCars::HandleAt(WaterPool::Handle handle) const {
  return _pool ? _pool->HandlePosition(handle) : Vec2();
}

Vec3 WaterSimulationCars::HandleWorld(WaterPool::Handle handle) const {
  return ToWorld(Vec3(HandleAt(handle), 0));
}

void WaterSimulationCars::SetHandle(WaterPool::Handle handle, Vec2 position) {
  if (_pool) _pool->SetHandle(handle, position, false);
}

Vec3 WaterSimulationCars::GetTopLeftVertexLocalPosition() const {
  return _frontMeshVertices.empty() ? Vec3() : _frontMeshVertices[_surfaceVertsCount];
}
Vec3 WaterSimulationCars::GetTopRightVertexLocalPosition() const {
  return _frontMeshVertices.empty() ? Vec3() : _frontMeshVertices[2 * _surfaceVertsCount - 1];
}
Vec3 WaterSimulationCars::GetBottomLeftVertexLocalPosition() const {
  return _frontMeshVertices.empty() ? Vec3() : _frontMeshVertices[0];
}
Vec3 WaterSimulationCars::GetBottomRightVertexLocalPosition() const {
  return _frontMeshVertices.empty() ? Vec3() : _frontMeshVertices[_surfaceVertsCount - 1];
}
Vec3 WaterSimulationCars::GetTopLeftVertexWorldPosition() const {
  return ToWorld(GetTopLeftVertexLocalPosition());
}
Vec3 WaterSimulationCars::GetTopRightVertexWorldPosition() const {
  return ToWorld(GetTopRightVertexLocalPosition());
}
Vec3 WaterSimulationCars::GetBottomLeftVertexWorldPosition() const {
  return ToWorld(GetBottomLeftVertexLocalPosition());
}
Vec3 WaterSimulationCars::GetBottomRightVertexWorldPosition() const {
  return ToWorld(GetBottomRightVertexLocalPosition());
}

void WaterSimulationCars::ReadMesh() {
  _frontMeshVertices.clear();
  _frontMeshUVs.clear();
  if (!_mesh) return;
  for (const Vertex& vertex : _mesh->Vertices()) {
    _frontMeshVertices.push_back(vertex.position);
    _frontMeshUVs.push_back(vertex.uv);
  }
  // Bottom row and surface have equally many points, so 20 vertices make 10 surface points, at 10
  // to 19.
  _surfaceVertsCount = static_cast<int>(_frontMeshVertices.size() / 2);
  _topMeshVertices.clear();
  _topMeshUVs.clear();
  if (!_pool->TopMesh()) return;
  for (const Vertex& vertex : _pool->TopMesh()->Vertices()) {
    _topMeshVertices.push_back(vertex.position);
    _topMeshUVs.push_back(vertex.uv);
  }
}

// Every row of a pool's depth takes the surface's heights.
void WaterSimulationCars::WriteMesh() {
  if (!_mesh) return;
  _mesh->SetPositions(_frontMeshVertices);
  _mesh->SetUvs(_frontMeshUVs);
  int n = _surfaceVertsCount;
  if (!_pool->TopMesh() || n == 0) return;
  // Rows follow one another, n points each: with n at 10, vertex 23 takes the height of surface
  // point 3.
  for (size_t i = 0; i < _topMeshVertices.size(); ++i)
    _topMeshVertices[i].y = _frontMeshVertices[n + i % n].y;
  _pool->TopMesh()->SetPositions(_topMeshVertices);
  _pool->TopMesh()->SetUvs(_topMeshUVs);
}

void WaterSimulationCars::OnCreate() {
  _pool = GetComponent<WaterPool>();
  if (!_pool) {
    Log::Error("A mud pool needs a WaterPool beside it on {}", Object().Name());
    return;
  }
  _pool->Rebuild();
  _ripples = GetComponent<WaterRipples>();
  if (_ripples) {
    _ripples->CreateTextures();
    _springSimulation = _tiling = false;
    _hasRippleScript = true;
  }
  _mesh = _pool->FrontMesh();
  _rScaleFactor = 1 / _scaleFactor;
  ReadMesh();
  int n = _surfaceVertsCount;
  Vec3 line = _frontMeshVertices.empty() ? Vec3() : _frontMeshVertices[n + std::min(1, n - 1)];
  _waterLineCurrentWorldPos = ToWorld(line);
  _waterLineCurrentLocalPos = _waterLinePreviousLocalPos = line.y;
  Vec2 top = HandleAt(Side::Top), bottom = HandleAt(Side::Bottom);
  Vec2 left = HandleAt(Side::Left), right = HandleAt(Side::Right);
  _defaultWaterHeight = _originalWaterHeight = std::abs(top.y - bottom.y);
  _defaultWaterArea = std::abs((top.y - bottom.y) * (left.x - right.x));
  _boxVertices = {};
  for (auto* list : {&_velocities, &_accelerations, &_leftDeltas, &_rightDeltas, &_sineY})
    list->assign(n, 0);
  // The edges' starting places, so that the first step doesn't take their distance from zero for
  // movement.
  if (_topEdge) _prevTopEdgeYPos = _topEdge->Position().y;
  if (_bottomEdge) _prevBottomEdgeYPos = _bottomEdge->Position().y;
  if (_leftEdge) _prevLeftEdgeXPos = _leftEdge->Position().x;
  if (_rightEdge) _prevRightEdgeXPos = _rightEdge->Position().x;
  if (_sineWavesType == SineWavesType::MultipleSineWaves && _randomValues) GenerateSineVariables();
  CreateWaterLinePoints();
  // The count starts at 6, past the default interaction time of 5, so a pool without waves begins
  // with its springs at rest. With waves it starts at zero and WaterWaves doesn't advance it, so
  // the springs keep running at that default.
  if (_surfaceWaves != SurfaceWaves::None) _interactionTimeCount = 0;
}

void WaterSimulationCars::OnPhysicsStep() {
  if (!_pool || _surfaceVertsCount < 2) return;
  _waterLineCurrentWorldPos = HandleWorld(Side::Top);
  _waterLineCurrentLocalPos = HandleAt(Side::Top).y;
  if (_waterDisplacement) WaterDisplacement();
  if (_surfaceWaves == SurfaceWaves::SineWaves) SineWaves();
  // _makeSplash is true during the wait, and the count runs down only then; at a _timeStep of 0.5
  // RandomWave kicks the surface about twice a second.
  if (_makeSplash && (_splashWait -= StepSeconds) <= 0) _makeSplash = false;
  if (_surfaceWaves == SurfaceWaves::RandomSplashes && !_makeSplash) RandomWave();
  if (_animationMethod != AnimationMethod::None) {
    if (_hasRippleScript) {
      ShaderAnimation();
    } else {
      WaterAnimation();
    }
  }
  if (_springSimulation) WaterWaves();
  WaterMesh();
  if (!_springSimulation && _surfaceWaves != SurfaceWaves::None) UpdateWaterLinePoints();
  if (_buoyantForceMode != BuoyantForceMode::None) Buoyancy();
  // A still pool writes nothing: its springs stop a while after the last ripple.
  bool moving = _springSimulation ? IsSimulating() : _surfaceWaves != SurfaceWaves::None;
  if (moving || _updateMeshDate) WriteMesh();
  _updateMeshDate = false;
  // Cleared last, as the animation and the mesh still use it, and the next step's bodies add up
  // from zero.
  _waterLineYPosOffset = 0;
}

void WaterSimulationCars::WaterWaves() {
  _leftHandleGlobalPos = HandleWorld(Side::Left);
  if (_waterType == WaterType::Dynamic) {
    int count = static_cast<int>(_floatingObjects.size());
    for (int i = 0; i < count; ++i) {
      // The size is asked again on each turn, so a list that gets shorter during the loop isn't
      // read past its end.
      if (i < static_cast<int>(_floatingObjects.size())) GenerateWaterWaves(i);
    }
  }
  if (_surfaceWaves == SurfaceWaves::None) _interactionTimeCount += StepSeconds;
  if (_interactionTimeCount < _interactionTime) UpdateVertsPosition();
  if (_clippingMethod == ClippingMethod::Complex) UpdateWaterLinePoints();
}

// A damped spring for each point, in units per step: 0.5 above rest with the default constants, a
// point without velocity gains -0.01 and drops to 0.49. Then neighbours pull on each other.
void WaterSimulationCars::UpdateVertsPosition() {
  int n = _surfaceVertsCount;
  float rest = _waterLineCurrentLocalPos;
  auto y = [&](int i) -> float& { return _frontMeshVertices[n + i].y; };
  for (int i = 0; i < n; ++i) {
    _accelerations[i] = -_springConstant * (y(i) - rest) - _velocities[i] * _damping;
    _velocities[i] += _accelerations[i];
    y(i) += _velocities[i];
  }
  // Differences are taken from one set of heights and added in the loop after, so the order of
  // points doesn't matter. By default a point 0.1 above its neighbour lifts it by 0.003 and adds
  // 0.024 to its velocity; the neighbour's own negative difference draws the higher point down.
  for (int i = 0; i < n; ++i) {
    if (i > 0) {
      _leftDeltas[i] = (y(i) - y(i - 1)) * _spread;
      _velocities[i - 1] += _leftDeltas[i] * _waveSpeed;
    }
    if (i < n - 1) {
      _rightDeltas[i] = (y(i) - y(i + 1)) * _spread;
      _velocities[i + 1] += _rightDeltas[i] * _waveSpeed;
    }
  }
  for (int i = 0; i < n; ++i) {
    if (i > 0) y(i - 1) += _leftDeltas[i];
    if (i < n - 1) y(i + 1) += _rightDeltas[i];
  }
}

float WaterSimulationCars::OverlapSineWaves(float x) const {
  float sum = 0;
  // The shortest list limits the number of waves, as lists from the scene may differ in length; a
  // negative count is taken as none.
  size_t waves = std::min({static_cast<size_t>(std::max(_sineWaves, 0)), _sineAmplitudes.size(),
                           _sineStretches.size(), _phaseOffset.size()});
  for (size_t k = 0; k < waves; ++k)
    sum += _sineAmplitudes[k] * std::sin(_sineStretches[k] * x + _phase * _phaseOffset[k]);
  return sum;
}

void WaterSimulationCars::SineWaves() {
  // Counted in steps, not seconds: at the default phase offset of 0.2 a single wave repeats after
  // about 31 steps.
  _phase += 1;
  int n = _surfaceVertsCount;
  for (int i = 0; i < n; ++i) {
    float x = _frontMeshVertices[n + i].x, value;
    if (_sineWavesType == SineWavesType::MultipleSineWaves) {
      value = _sineY[i] = OverlapSineWaves(x);
    } else {
      value = _waveAmplitude * std::sin(x * _waveStretch + _phase * _wavePhaseOffset);
    }
    // With springs the wave pushes the velocities and the springs shape the height; without them
    // it sets the height outright.
    if (_springSimulation) {
      _velocities[i] += value * _sineWaveVelocityScale;
    } else {
      _frontMeshVertices[n + i].y = _waterLineCurrentLocalPos + value;
    }
  }
}

void WaterSimulationCars::GenerateSineVariables() {
  _sineAmplitudes.clear();
  _sineStretches.clear();
  _phaseOffset.clear();
  for (int k = 0; k < _sineWaves; ++k) {
    _sineAmplitudes.push_back(Random::Range(_minAmplitude, _maxAmplitude));
    _sineStretches.push_back(Random::Range(_minStretch, _maxStretch));
    _phaseOffset.push_back(Random::Range(_minPhaseOffset, _maxPhaseOffset));
  }
}

void WaterSimulationCars::RandomWave() {
  int n = _surfaceVertsCount;
  _makeSplash = true;
  _splashWait = _timeStep;
  int i = Random::Range(0, n - 1);
  float kick = Random::Range(_minVelocity, _maxVelocity);
  _velocities[i] += kick;
  if (i > 0) _velocities[i - 1] += kick * _neighborVertVelocityScale;
  if (i < n - 1) _velocities[i + 1] += kick * _neighborVertVelocityScale;
}

void WaterSimulationCars::CreateWaterLinePoints() {
  _waterLinePoints.clear();
  int n = _surfaceVertsCount, step = std::max(_meshSegmentsPerWaterLineSegment, 1);
  if (n == 0) return;
  auto at = [&](int i) { return Vec2(ToWorld(_frontMeshVertices[n + i])); };
  // Takes one point per step and then the last, so the line reaches the right end: 10 points at a
  // step of 4 give 0, 4, 8 and 9. At a step of 1 the last is already there.
  if (step < n) {
    for (int j = 0; j * step < n; ++j) _waterLinePoints.push_back(at(j * step));
    if (step != 1) _waterLinePoints.push_back(at(n - 1));
  } else {
    _waterLinePoints = {at(0), at(n - 1)};
  }
}

void WaterSimulationCars::UpdateWaterLinePoints() {
  int n = _surfaceVertsCount, step = std::max(_meshSegmentsPerWaterLineSegment, 1);
  if (_waterLinePoints.empty() || n == 0) return;
  // Walks the same points as CreateWaterLinePoints; the last is set apart because it needn't fall
  // on a multiple of the step.
  for (size_t j = 0; j + 1 < _waterLinePoints.size(); ++j) {
    int i = std::min(static_cast<int>(j) * step, n - 1);
    _waterLinePoints[j] = Vec2(ToWorld(_frontMeshVertices[n + i]));
  }
  _waterLinePoints.back() = Vec2(ToWorld(_frontMeshVertices[2 * n - 1]));
}

}  // namespace Cars
