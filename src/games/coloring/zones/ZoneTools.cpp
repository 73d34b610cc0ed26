/*
 * Works on the direct children of a zone's group and turns the outlines of its sprites into
 * polygon colliders. For a zone in several pieces, Prepare has the generator cut each piece's
 * collider down to one outline, then has the combiner place those outlines in the group and hand
 * them to the zone's collider. The optimizer is a separate pass that thins the outlines in place,
 * and the finder looks children up by name.
 */
#include "games/coloring/zones/ZoneTools.h"

#include <cmath>
#include <set>

#include "engine/render/renderers/SpriteRenderer.h"
#include "games/coloring/play/Zones.h"

namespace Coloring {

Ref<SceneObject> ChildObjectFinder::GetChildTransformByName(const SceneObject& root,
                                                            std::string_view objectName) {
  for (SceneObject& child : root.Children()) {
    if (child.Name().find(objectName) == std::string::npos) continue;
    Log::Info("[ChildObjectFinder] {} is found!", objectName);
    return &child;
  }
  Log::Error("[ChildObjectFinder] {} is not found!", objectName);
  return nullptr;
}

Ref<SceneObject> ChildObjectFinder::GetChildTransformByNames(
    const SceneObject& root, std::span<const std::string> objectNames) {
  for (const std::string& name : objectNames) {
    // A name that finds nothing logs an error before the next is tried, so an error in the log
    // does not mean that the whole search failed.
    if (Ref<SceneObject> found = GetChildTransformByName(root, name)) return found;
  }
  return nullptr;
}

void ColoringZoneColliderGenerator::GenerateColliders(SceneObject& zone) {
  _colliders.clear();
  _pathPoints.clear();
  for (SceneObject& child : zone.Children()) {
    Ref<SpriteRenderer> renderer = child.GetComponent<SpriteRenderer>();
    // The child that holds the zone's own collider ends here too if it has no sprite renderer, so
    // the warning need not point to a broken piece.
    if (!renderer) {
      Log::Warning("[ColliderGenerator] No sprite renderer found on {} inside {}", child.Name(),
                   zone.Name());
      continue;
    }
    Ref<PolygonCollider> collider = child.GetComponent<PolygonCollider>();
    if (!collider) {
      // A new one follows the outline that the sprite was packed with.
      collider = child.AddComponent<PolygonCollider>();
      collider->SetConcave(true);
    }
    std::vector<Vec2> largest = LargestPath(collider->Outlines());
    _pathPoints.push_back(largest);
    // `largest` is a copy, so clearing the further outlines does not touch it. Left in place, they
    // would remain part of the collider beside the largest.
    collider->SetMoreOutlines({});
    collider->SetPoints(std::move(largest));
    _colliders.push_back(collider);
  }
  Log::Info("Generated {} colliders for {}", _colliders.size(), zone.Name());
}

std::vector<Vec2> ColoringZoneColliderGenerator::LargestPath(
    const std::vector<std::vector<Vec2>>& paths) {
  if (paths.empty()) return {};
  size_t largest = 0;
  for (size_t i = 1; i < paths.size(); ++i) {
    // With sizes 4, 7 and 7 the last path wins. The number of points decides and not the area, so
    // a small, detailed outline beats a large, plain one.
    if (paths[i].size() >= paths[largest].size()) largest = i;
  }
  return paths[largest];
}

void ColoringZoneCollidersCombiner::CombineColliders(SceneObject& zone) {
  _colliders.clear();
  _zoneCollider = nullptr;
  for (SceneObject& child : zone.Children()) {
    // The zone's own collider is the target and not a source: its former outlines are replaced and
    // do not join the pieces'. Should several children carry a ColoringZone, the last one is
    // taken.
    if (child.GetComponent<ColoringZone>()) {
      _zoneCollider = child.GetComponent<PolygonCollider>();
    } else if (Ref<PolygonCollider> collider = child.GetComponent<PolygonCollider>()) {
      _colliders.push_back(collider);
    } else {
      Log::Warning("[ColoringZoneCollidersCombiner] No polygon collider found on {}", child.Name());
    }
  }
  if (!_zoneCollider) {
    Log::Warning("[ColoringZoneCollidersCombiner] No zone collider found on {}", zone.Name());
    return;
  }
  std::vector<std::vector<Vec2>> paths;
  for (const Ref<PolygonCollider>& collider : _colliders) {
    const SceneObject& piece = collider->Object();
    Vec2 place(piece.LocalPosition());
    // The factor turns degrees into radians. A point (1, 0) of a piece at (5, 2) turned by 90
    // degrees lands at (5, 3).
    float angle = piece.Angles().z * 0.017453292f;
    float cos = std::cos(angle), sin = std::sin(angle);
    std::vector<std::vector<Vec2>> outlines = collider->Outlines();
    std::vector<Vec2>& path = paths.emplace_back();
    // Outlines after the first are passed over, which loses nothing once the generator has left
    // each piece with a single one.
    for (Vec2 p : outlines.front()) {
      path.push_back(place + Vec2(p.x * cos - p.y * sin, p.x * sin + p.y * cos));
    }
  }
  // The first path is the collider's points, and the others its further outlines.
  _zoneCollider->SetPoints(paths.empty() ? std::vector<Vec2>{} : paths.front());
  _zoneCollider->SetMoreOutlines(paths.empty() ? std::vector<std::vector<Vec2>>{}
                                               : std::vector(paths.begin() + 1, paths.end()));
  Log::Info("[ColoringZoneCollidersCombiner] Combined {} colliders for {}", _colliders.size(),
            zone.Name());
}

void ColoringZoneCollidersCombiner::DestroyChildColliders() {
  for (const Ref<PolygonCollider>& collider : _colliders) {
    // A collider that has gone in the meantime is skipped.
    if (collider) collider->DestroyComponentNow();
  }
  _colliders.clear();
}

std::vector<IPackStep::Change> ColoringZonePieces::Prepare() {
  // The generator must go first, because the combiner knows a piece by its collider and would pass
  // over one that has none yet. Only the zone's collider is reported as changed; without it there
  // is nothing to report.
  ColoringZoneColliderGenerator().GenerateColliders(Object());
  ColoringZoneCollidersCombiner combiner;
  combiner.CombineColliders(Object());
  Ref<PolygonCollider> zone = combiner.ZoneCollider();
  if (!zone) return {};
  return {{zone, {"points", "moreOutlines"}}};
}

void PolygonColliderOptimizer::OptimizeColliders(SceneObject& zone, float tolerance) {
  _colliders.clear();
  for (SceneObject& child : zone.Children()) {
    Ref<PolygonCollider> collider = child.GetComponent<PolygonCollider>();
    if (!collider) {
      Log::Warning("[PolygonColliderOptimizer] No polygon collider found on {}", child.Name());
      continue;
    }
    _colliders.push_back(collider);
    _paths = collider->Outlines();
    // A tolerance of 0 writes the outlines back with all their points.
    if (tolerance != 0) {
      for (std::vector<Vec2>& path : _paths) path = Simplify(path, tolerance);
    }
    collider->SetPoints(_paths.front());
    collider->SetMoreOutlines(std::vector(_paths.begin() + 1, _paths.end()));
  }
  Log::Info("Optimized {} colliders for {}", _colliders.size(), zone.Name());
}

namespace {

// From `p` to the line through `a` and `b`.
double Distance(Vec2 p, Vec2 a, Vec2 b) {
  // Twice a triangle's area divided by its base is its height: for a (0, 0), b (4, 0) and p (1, 3)
  // the area is 6 and the distance 6 / 4 * 2 = 3. The points `a` and `b` must differ, or the
  // length is 0.
  float area =
      std::abs(0.5f * (a.x * b.y + b.x * p.y + p.x * a.y - b.x * a.y - p.x * b.y - a.x * p.y));
  double length = std::sqrt(static_cast<double>(a.y - b.y) * (a.y - b.y) +
                            static_cast<double>(a.x - b.x) * (a.x - b.x));
  return area / length * 2;
}

// Keeps the point farthest from the line between both ends if it lies beyond the tolerance, then
// does the same on either side of it. With a tolerance of 1, a bump of 3 stays and splits the
// path, while a stretch that strays by 0.5 at most loses its inner points. The ends themselves are
// for the caller to keep.
void Reduce(const std::vector<Vec2>& path, size_t first, size_t last, double tolerance,
            std::set<size_t>& kept) {
  double farthest = 0;
  size_t index = 0;
  for (size_t i = first; i < last; ++i) {
    double distance = Distance(path[i], path[first], path[last]);
    if (distance > farthest) {
      farthest = distance;
      index = i;
    }
  }
  if (farthest > tolerance && index != 0) {
    kept.insert(index);
    Reduce(path, first, index, tolerance, kept);
    Reduce(path, index, last, tolerance, kept);
  }
}

}  // namespace

std::vector<Vec2> PolygonColliderOptimizer::Simplify(const std::vector<Vec2>& path,
                                                     double tolerance) {
  if (path.size() < 3) return path;
  size_t last = path.size() - 1;
  // A closing point that repeats the start makes no segment with it.
  while (last > 0 && path[last] == path[0]) --last;
  // Here all the points are equal, and there is no line to measure from.
  if (last == 0) return path;
  // The end of the first segment is a corner too, also when the path closes on its start.
  std::set<size_t> kept = {0, last, path.size() - 1};
  Reduce(path, 0, last, tolerance, kept);
  std::vector<Vec2> simplified;
  // The set is ordered and free of repeats, so the corners come out in the path's order though
  // Reduce finds them out of turn, and an end named twice is written once.
  for (size_t index : kept) simplified.push_back(path[index]);
  return simplified;
}

}  // namespace Coloring
