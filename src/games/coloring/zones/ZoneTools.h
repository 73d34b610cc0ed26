// Tools that prepare a colour-by-number picture's zones: a zone's collider is made from the
// outlines of the pieces that draw it, so that a tap hits what the child sees. They work on a
// picture's objects and are no part of play.
//
//   Roof (the zone's group)
//     Zone (ColoringZone, PolygonCollider): takes the taps, with every piece's outline
//     Left, Right (SpriteRenderer): the pieces
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/scene/PackStep.h"

namespace Coloring {

// Finds a direct child by a part of its name.
class ChildObjectFinder {
 public:
  // The first whose name holds `objectName`; none, with an error logged, when there is none.
  static Ref<SceneObject> GetChildTransformByName(const SceneObject& root,
                                                  std::string_view objectName);
  // By the first of the names that finds one.
  static Ref<SceneObject> GetChildTransformByNames(const SceneObject& root,
                                                   std::span<const std::string> objectNames);
};

// Gives each piece of a zone a collider with the largest of its sprite's outlines.
class ColoringZoneColliderGenerator {
 public:
  static constexpr int DefaultPathCount = 1;

  void GenerateColliders(SceneObject& zone);
  const std::vector<Ref<PolygonCollider>>& Colliders() const { return _colliders; }

 private:
  // The last of the longest, by number of points.
  static std::vector<Vec2> LargestPath(const std::vector<std::vector<Vec2>>& paths);

  std::vector<Ref<PolygonCollider>> _colliders;
  std::vector<std::vector<Vec2>> _pathPoints;
};

// Gathers the pieces' outlines into the collider of the zone beside them. Each outline is placed
// by its piece's position in the group and its turn in the world; a piece's scale is not applied,
// so pieces are drawn at their own size.
class ColoringZoneCollidersCombiner {
 public:
  void CombineColliders(SceneObject& zone);
  // The pieces' own colliders, which the zone's now stands for.
  void DestroyChildColliders();
  Ref<PolygonCollider> ZoneCollider() const { return _zoneCollider; }

 private:
  std::vector<Ref<PolygonCollider>> _colliders;
  Ref<PolygonCollider> _zoneCollider;
};

// Thins the outlines of a zone's pieces, dropping points that lie within a tolerance of the line
// through their neighbours.
class PolygonColliderOptimizer {
 public:
  void OptimizeColliders(SceneObject& zone, float tolerance);
  // A path of fewer than three points comes back as it is.
  static std::vector<Vec2> Simplify(const std::vector<Vec2>& path, double tolerance);

 private:
  std::vector<Ref<PolygonCollider>> _colliders;
  std::vector<std::vector<Vec2>> _paths;
};

// A zone drawn in several pieces, whose collider is made from theirs when the pack is made. The
// pieces' own colliders, switched off, only lend their outlines.
class ColoringZonePieces : public Component, public IPackStep {
 public:
  std::vector<Change> Prepare() override;

 private:
  ENGINE_COMPONENT(ColoringZonePieces, Component);
};

}  // namespace Coloring
