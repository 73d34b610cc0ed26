// A pool of water or mud, between four handles in its object's space. It draws itself as one mesh
// from its bottom up to its surface, keeps a trigger over itself, and gives its surface springs
// that sag under what rests or moves in it and where a body drops in or climbs out, and recover;
// five seconds after the last such ripple the surface is calm again. With a `Buoyancy` beside it,
// what enters floats or sinks by its density.
//
//   - name: Mud
//     position: [14, -2]
//     components:
//       - WaterPool: {top: [0, 0], bottom: [0, -1.5], left: [-3, -0.75], right: [3, -0.75]}
//       - Buoyancy: {density: 1.6, drag: 5, angularDrag: 5}
//
// Code that moves the surface itself switches `springs` off and writes the mesh: vertices 0 to
// N-1 are the bottom row and N to 2N-1 the surface, each from left to right.
#pragma once

#include <memory>

#include "engine/physics/effectors/Effectors.h"
#include "engine/physics/water/Ripples.h"

namespace engine {

class Mesh;
class MeshRenderer;

class WaterPool : public Component, public WaterSurface {
 public:
  enum class Handle { Top, Bottom, Left, Right };

  // In the object's space. The top and bottom stay at the middle of the width, the left and right
  // at the middle of the height.
  Vec2 HandlePosition(Handle handle) const;
  // Unless told not to, the mesh and the trigger are built anew for it before the next step.
  void SetHandle(Handle handle, Vec2 position, bool rebuild = true);
  float Width() const { return std::abs(_right.x - _left.x); }
  float Height() const { return std::abs(_top.y - _bottom.y); }
  float SegmentsPerUnit() const { return _segmentsPerUnit; }
  // Texture units to a unit of height.
  float TextureUnitsPerUnit() const { return _textureUnitsPerUnit; }
  // Added above the surface to the trigger's height, for waves and splashes.
  float ColliderExtraHeight() const { return _colliderExtraHeight; }

  // A pool of space has a box trigger of space, `length` deep, centred on its object in depth (or,
  // with depth, over the depth) and moved by `colliderCenterOffset`; what probes its surface does
  // so at `sphereZOffset`.
  bool Uses3DCollider() const { return _use3DCollider; }
  float Length() const { return _length; }
  float SphereZOffset() const { return _sphereZOffset; }

  // Builds the mesh and the trigger anew for the handles as they are.
  void Rebuild();
  // Fits the trigger to the handles as they are, from the bottom to the top and the extra height.
  void UpdateCollider();
  const std::shared_ptr<Mesh>& FrontMesh() const { return _mesh; }
  // With `depthSegments` the pool is `length` deep, from its face back along z, and its surface is
  // a mesh of its own, on the child "Top" drawn just behind the face: rows of the surface's points,
  // the first at the face; each row's texture coordinates are those of the face's surface row,
  // and its second ones run from 0 at the face to 1 at the back.
  bool HasDepth() const { return _depthSegments > 0; }
  int DepthSegments() const { return _depthSegments; }
  const std::shared_ptr<Mesh>& TopMesh() const { return _topMesh; }
  Ref<MeshRenderer> TopRenderer() const { return _topRenderer; }
  // The points along the surface, now and before the last rebuild.
  int SurfaceCount() const { return _surfaceCount; }
  int PreviousSurfaceCount() const { return _previousSurfaceCount; }

  // In the world; none beyond its sides.
  std::optional<float> GetWaterPeak(float x) const override;
  // Gives the surface a vertical speed from `x` to `width` on either side, in the world.
  void Ripple(float x, float width, float speed);

  void OnFieldsChanged() override { _stale = true; }

 private:
  void OnCreate() override { Rebuild(); }
  void OnPhysicsStep() override;
  void OnLateFrame() override;

  void RippleUnderBodies();
  void WriteSurface();
  void BuildTop(std::span<const Vec3> positions, std::span<const Vec2> uvs);

  Vec2 _top{0, 0.5f}, _bottom{0, -0.5f}, _left{-2, 0}, _right{2, 0};
  float _segmentsPerUnit = 4, _colliderExtraHeight = 0.5f, _textureUnitsPerUnit = 1;
  bool _use3DCollider = false;
  float _length = 1, _sphereZOffset = 0;
  int _depthSegments = 0;
  Vec3 _colliderCenterOffset;
  bool _springs = true;
  float _stiffness = 40, _damping = 5, _waveSpeed = 4;
  // How much of a body's vertical speed the surface takes up, and for how long after the last
  // ripple it keeps moving.
  float _rippleScale = 0.3f, _settleSeconds = 5;
  // How far the surface gives under a body that lies in it, as a share of how deep it lies.
  float _sag = 0.3f;
  Color _topColor, _bottomColor;

  std::shared_ptr<Mesh> _mesh, _topMesh;
  Ref<MeshRenderer> _topRenderer;
  Ripples _ripples;
  int _surfaceCount = 0, _previousSurfaceCount = 0;
  float _sinceRipple = 0;
  bool _stale = true, _written = false;

  ENGINE_COMPONENT(WaterPool, Component,
                   Fields(_top, _bottom, _left, _right, _segmentsPerUnit, _colliderExtraHeight,
                          _textureUnitsPerUnit, _use3DCollider, _length, _sphereZOffset,
                          _depthSegments, _colliderCenterOffset, _springs, _stiffness, _damping,
                          _waveSpeed, _rippleScale, _settleSeconds, _sag, _topColor, _bottomColor),
                   Operations(Rebuild));
};

}  // namespace engine
