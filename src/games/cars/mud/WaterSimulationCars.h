// A pool of mud or water on a track that is alive: its surface points ride on springs and carry
// ripples along, or run in waves; what lies in it lifts its level; edge objects or an animation
// change its outline; it floats, brakes and carries the bodies inside; and what falls in, or a
// wheel that spins through it, splashes. The pool's shape, mesh and trigger are the `WaterPool`
// on the same object, with its own springs off.
//
//   - name: MudPool
//     position: [6, -3]
//     components:
//       - WaterPool: {top: [0, 0], bottom: [0, -1.5], left: [-3, -0.75], right: [3, -0.75],
//       springs: false}
//       - WaterSimulationCars: {isMud: true, waterDisplacement: true, particleS:
//       "template:MudSplash"}
#pragma once

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/physics/water/Clipping.h"
#include "engine/physics/water/FloatingObject.h"
#include "engine/physics/water/WaterPool.h"
#include "engine/physics/water/WaterRipples.h"
#include "engine/render/renderers/LineRenderer.h"
#include "engine/render/renderers/MeshRenderer.h"

namespace Cars {

using namespace engine;

enum class BuoyantForceMode { None, PhysicsBased, Linear };
enum class SurfaceWaves { None, RandomSplashes, SineWaves };
enum class WaterType { Dynamic, Decorative };
enum class AnimationMethod { None, Follow, Snap };
enum class ClippingMethod { Simple, Complex };
enum class FlowDirection { Up, Down, Left, Right };
enum class SineWavesType { SingleSineWave, MultipleSineWaves };
enum class CharacterControllerType { PhysicsBased, RaycastBased };
enum class CollisionDetectionMode { RaycastBased, BoundsBased };

// What shapes and moves the surface, read from the scene.
class PoolSurfaceSettings : public Component {
 protected:
  // The surface.
  bool _springSimulation = true;
  float _springConstant = 0.02f, _damping = 0.04f, _spread = 0.03f, _waveSpeed = 8;
  float _interactionTime = 5;
  SurfaceWaves _surfaceWaves = SurfaceWaves::None;
  SineWavesType _sineWavesType = SineWavesType::SingleSineWave;
  float _waveAmplitude = 0.1f, _waveStretch = 1, _wavePhaseOffset = 0.2f;
  float _sineWaveVelocityScale = 0.05f;
  int _sineWaves = 4;
  bool _randomValues = true;
  std::vector<float> _sineAmplitudes, _sineStretches, _phaseOffset;
  float _minAmplitude = 0.01f, _maxAmplitude = 0.1f, _minStretch = 0.8f, _maxStretch = 2;
  float _minPhaseOffset = 0.02f, _maxPhaseOffset = 0.1f;
  float _minVelocity = -0.1f, _maxVelocity = 0.1f, _neighborVertVelocityScale = 0.5f;
  float _timeStep = 0.5f;

  // Level and shape.
  AnimationMethod _animationMethod = AnimationMethod::None;
  Ref<SceneObject> _topEdge, _bottomEdge, _leftEdge, _rightEdge;
  float _topEdgeYOffset = 0, _bottomEdgeYOffset = 0, _leftEdgeXOffset = 0, _rightEdgeXOffset = 0;
  bool _constantWaterArea = false, _animateWaterArea = false;
  float _defaultWaterAreaOffset = 0;
  bool _waterDisplacement = false;
  float _precisionFactor = 0.001f;
  bool _tiling = true;
  int _meshSegmentsPerWaterLineSegment = 4;
  float _scaleFactor = 100000;

  ENGINE_COMPONENT(PoolSurfaceSettings, Component,
                   Fields(_springSimulation, _springConstant, _damping, _spread, _waveSpeed,
                          _interactionTime, _surfaceWaves, _sineWavesType, _waveAmplitude,
                          _waveStretch, _wavePhaseOffset, _sineWaveVelocityScale, _sineWaves,
                          _randomValues, _sineAmplitudes, _sineStretches, _phaseOffset,
                          _minAmplitude, _maxAmplitude, _minStretch, _maxStretch, _minPhaseOffset,
                          _maxPhaseOffset, _minVelocity, _maxVelocity, _neighborVertVelocityScale,
                          _timeStep, _animationMethod, _topEdge, _bottomEdge, _leftEdge, _rightEdge,
                          _topEdgeYOffset, _bottomEdgeYOffset, _leftEdgeXOffset, _rightEdgeXOffset,
                          _constantWaterArea, _animateWaterArea, _defaultWaterAreaOffset,
                          _waterDisplacement, _precisionFactor, _tiling,
                          _meshSegmentsPerWaterLineSegment, _scaleFactor));
};

class WaterSimulationCars : public PoolSurfaceSettings,
                            public TriggerHandler,
                            public Trigger3DHandler {
 public:
  // The corners of the mesh's surface and bottom rows, in the object's space and in the world.
  Vec3 GetTopLeftVertexLocalPosition() const;
  Vec3 GetTopRightVertexLocalPosition() const;
  Vec3 GetBottomLeftVertexLocalPosition() const;
  Vec3 GetBottomRightVertexLocalPosition() const;
  Vec3 GetTopLeftVertexWorldPosition() const;
  Vec3 GetTopRightVertexWorldPosition() const;
  Vec3 GetBottomLeftVertexWorldPosition() const;
  Vec3 GetBottomRightVertexWorldPosition() const;

  // Reads the mesh again as the pool has built it, and forgets how far its height has moved.
  void ResetVariables();
  // What an animation of the pool's area drives, with `animateWaterArea`.
  void SetDefaultWaterAreaOffset(float offset) { _defaultWaterAreaOffset = offset; }
  // Draws the outline that the wavy surface cuts bodies by, or stops drawing it.
  void SetShowClippingPlolygon(bool show);

  // The first and last surface point under `width` around a place in the world.
  std::pair<int, int> GetVertMinMaxIndex(Vec3 position, float width) const;
  // Sets the surface moving from there, and splashes there if asked.
  void GenerateRippleAtPosition(Vec3 position, float width, float velocity, bool withSplash);
  // Splash particles and sound there, marked on the body that came in last.
  void GenerateParticleSystemAndSoundEffect(Vec3 position);
  // Whether tracked body `index` still has its collider; a body that has not is dropped.
  bool ColliderExists(int index);

  // The lifting area and its centre, of a polygon of either winding (the cuts are anticlockwise).
  static std::pair<Vec2, float> GetPolygonAreaAndCentroid(std::span<const Vec2> polygon);
  // Of either winding, as above.
  static float GetPolygonArea(std::span<const Vec2> polygon);

  // For what watches it.
  int SurfaceCount() const { return _surfaceVertsCount; }
  float SurfaceHeight(int index) const { return _frontMeshVertices[_surfaceVertsCount + index].y; }
  const std::vector<Vec3>& TopMeshVertices() const { return _topMeshVertices; }
  float Velocity(int index) const { return _velocities[index]; }
  bool IsSimulating() const {
    return _interactionTimeCount < _interactionTime || _surfaceWaves != SurfaceWaves::None;
  }
  // The level of the surface at rest, in the world.
  float WaterLevel() const { return _waterLineCurrentWorldPos.y; }
  size_t FloatingCount() const { return _floatingObjects.size(); }
  // Where the last body weighed was pushed up.
  Vec2 ForcePosition() const { return _forcePosition; }
  float DefaultWaterHeight() const { return _defaultWaterHeight; }
  float DefaultWaterArea() const { return _defaultWaterArea; }
  const std::vector<Vec2>& WaterLinePoints() const { return _waterLinePoints; }

 private:
  void OnCreate() override;
  void OnPhysicsStep() override;

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnTriggerEnter3D(Collider3D& other) override;
  void OnTriggerExit3D(Collider3D& other) override;

  // The surface.
  Vec3 ToWorld(Vec3 local) const;
  Vec3 HandleWorld(WaterPool::Handle handle) const;
  Vec2 HandleAt(WaterPool::Handle handle) const;
  void SetHandle(WaterPool::Handle handle, Vec2 position);
  void ReadMesh();
  void WriteMesh();
  void WaterWaves();
  void UpdateVertsPosition();
  void SineWaves();
  float OverlapSineWaves(float x) const;
  void GenerateSineVariables();
  void RandomWave();
  void CreateWaterLinePoints();
  void UpdateWaterLinePoints();

  // Contacts, ripples and splashes.
  void ContactBegins(AnyCollider& collider, std::unique_ptr<FloatingObject> body);
  void ContactEnds(AnyCollider& collider);
  void OnContactExitPlayer(Vec3 position);
  bool CanGenerateRipples(int index);
  void GenerateWaterWaves(int index);
  void GenerateRippleBasedOnPosition(int index);
  void GenerateRippleBasedOnRaycast(int index);
  void InstantiateParticleSystem(FloatingObject* body, float height, Vec3 position);
  void PlaySoundEffect(FloatingObject* body, Vec3 position);

  // Buoyancy.
  void Buoyancy();
  float WaterHeightAt(const Bounds& bounds) const;
  void ApplyPhysicsBuoyancy(int index);
  void ClipObject(int index, std::span<const Vec2> subject, const Bounds& bounds);
  void ShowClipOutline();
  bool IntersectComplex(std::span<const Vec2> subject, int first, int last);
  void ApplyPhysicsForces(int index, std::span<const Vec2> polygon);
  void ApplyLinearBuoyantForce(int index);
  // In radians, by `flowAngle`, or else by `flowDirection`: the angle of Up, Down, Left, Right.
  float FlowAngle(std::array<float, 4> byDirection) const;

  // Level and shape.
  void WaterDisplacement();
  void ApplyWaterDisplacement(int index);
  void WaterAnimation();
  void ShaderAnimation();
  void WaterMesh();
  void UpdateTopLeftRightHandles();
  void UpdateWaterHeight();
  void RecreateWaterMesh();
  void UpdateVariables();
  void UpdateCollider();
  void WidthChanged();
  bool TopEdgeMoved();

  // Forces.
  BuoyantForceMode _buoyantForceMode = BuoyantForceMode::PhysicsBased;
  WaterType _waterType = WaterType::Dynamic;
  ClippingMethod _clippingMethod = ClippingMethod::Simple;
  float _waterDensity = 1, _dragCoefficient = 0.4f, _liftCoefficient = 0.25f;
  float _maxDrag = 500, _maxLift = 200;
  Vec2 _playerBoundingBoxSize{1, 1}, _playerBoundingBoxCenter;
  float _playerBuoyantForceScale = 3;
  float _floatHeight = 3, _bounceDamping = 0.15f;
  Vec3 _forcePositionOffset;
  float _forceScale = 4, _liniarBFDragCoefficient = 0.1f, _liniarBFAbgularDragCoefficient = 0.01f;
  bool _waterFlow = false, _useAngles = false;
  float _flowAngle = 0;
  FlowDirection _flowDirection = FlowDirection::Right;
  float _waterFlowForce = 5;

  // Contacts and effects.
  LayerMask _collisionLayers;
  int _polygonCorners = 8;
  CollisionDetectionMode _collisionDetectionMode = CollisionDetectionMode::RaycastBased;
  CharacterControllerType _characterControllerType = CharacterControllerType::PhysicsBased;
  float _collisionVelocityScale = 0.0125f, _velocityFilter = -2, _interactionRegion = 1;
  float _raycastDistance = 0.05f, _overlapSphereRadius = 0.05f, _rippleWidth = 1;
  float _playerOnEnterVelocity = -0.2f, _playerOnExitVelocity = 0.2f;
  bool _playerOnExitRipple = false, _playerOnExitPSAndSound = false;
  Ref<SceneObject> _particleS;
  Vec3 _particleSystemPosOffset;
  bool _particleSystemSorting = false;
  SortingLayer _particleSystemSortingLayerName = SortingLayer::Default;
  int _particleSystemOrderInLayer = 0;
  std::shared_ptr<AudioClip> _splashSound;
  bool _isMud = false;
  float _delay = 0.1f;

  // Run-time state.
  Ref<WaterPool> _pool;
  // With one, its rings draw the surface's motion and the surface itself keeps still.
  Ref<WaterRipples> _ripples;
  bool _hasRippleScript = false;
  std::shared_ptr<Mesh> _mesh;
  int _surfaceVertsCount = 0;
  std::vector<Vec3> _frontMeshVertices;
  std::vector<Vec2> _frontMeshUVs;
  // With depth: rows of the surface, from the face back.
  std::vector<Vec3> _topMeshVertices;
  std::vector<Vec2> _topMeshUVs;
  std::vector<float> _velocities, _accelerations, _leftDeltas, _rightDeltas, _sineY;
  std::vector<float> _vertYOffsets;
  float _phase = 0;
  float _waterLineCurrentLocalPos = 0, _waterLinePreviousLocalPos = 0;
  Vec3 _waterLineCurrentWorldPos;
  float _waterLineYPosOffset = 0;
  // What the last step's bodies raised the level by.
  float _raisedLevel = 0;
  float _defaultWaterHeight = 0, _originalWaterHeight = 0, _defaultWaterArea = 0;
  float _prevDefaultWaterAreaOffset = 0;
  float _prevTopEdgeYPos = 0, _prevBottomEdgeYPos = 0, _prevLeftEdgeXPos = 0,
        _prevRightEdgeXPos = 0;
  bool _recreateWaterMesh = false, _updateWaterHeight = false, _updateMeshDate = false;
  float _interactionTimeCount = 6;
  bool _makeSplash = false;
  float _splashWait = 0;
  Vec3 _leftHandleGlobalPos;
  std::vector<Vec2> _waterLinePoints;
  std::vector<std::unique_ptr<FloatingObject>> _floatingObjects;
  bool _onContactPlayerDetected = false;
  double _lastGen = 0;
  std::array<Ref<Collider3D>, 5> _hits3D;

  // Working state of the forces, reused from body to body.
  float _area = 0, _displacedMass = 0, _forceFactor = 0;
  Vec2 _forcePosition;
  Vec3 _upLift;
  std::array<Vec2, 2> _linePoints;
  std::array<Vec2, 4> _boxVertices;
  std::vector<Vec2> _clipPolygon, _intersectionPolygon;
  std::vector<std::vector<Vec2>> _intersectionPolygons;
  IntPath _subjectPath, _clipPath;
  float _rScaleFactor = 0.00001f;
  bool _showClippingPlolygon = false;
  Ref<LineRenderer> _clipOutline;

  ENGINE_COMPONENT(
      WaterSimulationCars, PoolSurfaceSettings,
      Fields(_buoyantForceMode, _waterType, _clippingMethod, _waterDensity, _dragCoefficient,
             _liftCoefficient, _maxDrag, _maxLift, _playerBoundingBoxSize, _playerBoundingBoxCenter,
             _playerBuoyantForceScale, _floatHeight, _bounceDamping, _forcePositionOffset,
             _forceScale, _liniarBFDragCoefficient, _liniarBFAbgularDragCoefficient, _waterFlow,
             _useAngles, _flowAngle, _flowDirection, _waterFlowForce, _collisionLayers,
             _polygonCorners, _collisionDetectionMode, _characterControllerType,
             _collisionVelocityScale, _velocityFilter, _interactionRegion, _raycastDistance,
             _overlapSphereRadius, _rippleWidth, _playerOnEnterVelocity, _playerOnExitVelocity,
             _playerOnExitRipple, _playerOnExitPSAndSound, _particleS, _particleSystemPosOffset,
             _particleSystemSorting, _particleSystemSortingLayerName, _particleSystemOrderInLayer,
             _splashSound, _isMud, _delay, _showClippingPlolygon),
      Operations(ResetVariables, SetDefaultWaterAreaOffset, GenerateParticleSystemAndSoundEffect,
                 SetShowClippingPlolygon));
};

}  // namespace Cars
