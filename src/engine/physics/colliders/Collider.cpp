/*
 * Turns colliders into convex pieces, cached in object space and in world space, and answers
 * overlap, contact and nearest-point questions from them. Each shape supplies its pieces through
 * AddPieces; LocalPieces runs that again when the shape is stale or the fitted sprite has changed,
 * and WorldPieces carries the result through the offset and the object's transform. Const methods
 * fill the caches on demand, so the world pieces and bounds are current only once WorldPieces has
 * run.
 */
#include "engine/physics/colliders/Collider.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/physics/Body.h"
#include "engine/physics/colliders/Trace.h"
#include "engine/render/Roster.h"
#include "engine/render/renderers/SpriteRenderer.h"

namespace engine {

Collider::Collider() { Roster<Collider>::Join(*this); }

Ref<Body> Collider::GetBody() const { return BodyNow(); }

Body* Collider::BodyNow() const {
  // The search up the hierarchy is repeated only when the generation has moved since the last
  // call.
  if (std::exchange(_cache.bodyGeneration, Body::Generation()) != Body::Generation()) {
    _cache.body = Object().GetComponentInParent<Body>(Search::All);
  }
  return static_cast<Body*>(_cache.body.Get());
}

bool Collider::IsPresent() const {
  if (!IsActiveAndEnabled()) return false;
  Body* body = BodyNow();
  return !body || body->IsEnabled();
}

const SpriteRenderer* Collider::FittedSprite() const {
  // Without a renderer every call looks again, so one added later is found.
  if (!_cache.renderer) _cache.renderer = GetComponent<SpriteRenderer>();
  auto* renderer = static_cast<SpriteRenderer*>(_cache.renderer.Get());
  return renderer && renderer->GetSprite() ? renderer : nullptr;
}

Rect Collider::FittedRect() const {
  const SpriteRenderer* sprite = FittedSprite();
  // With no sprite to fit, a unit square around the origin stands in.
  return sprite ? sprite->LocalRect() : Rect{-0.5f, -0.5f, 1, 1};
}

std::span<const Convex> Collider::LocalPieces() const {
  if (FitsSprite()) {
    decltype(_cache.fitted) fitted;
    if (const SpriteRenderer* sprite = FittedSprite()) {
      fitted = {sprite->GetSprite().get(), sprite->LocalRect(), sprite->FlipX(), sprite->FlipY()};
    }
    // The mark is added to, not overwritten, so a rebuild asked for elsewhere is kept even when
    // the sprite is the same.
    _cache.stale |= std::exchange(_cache.fitted, fitted) != fitted;
  }
  if (std::exchange(_cache.stale, false)) {
    _cache.local.clear();
    AddPieces(_cache.local);
    // So that working out where they are, in a step that first asks, takes no memory.
    _cache.world.reserve(_cache.local.size());
    // The simulation compares this version to decide whether a collider keeps its fixtures.
    ++_cache.shapeVersion;
  }
  return _cache.local;
}

std::span<const Convex> Collider::WorldPieces() const {
  std::pair source(ShapeVersion(), Object().TransformVersion());
  if (std::exchange(_cache.worldSource, source) == source) return _cache.world;

  Mat4 matrix = glm::translate(Object().LocalToWorld(), Vec3(_offset, 0));
  _cache.world.clear();
  for (const Convex& local : _cache.local) {
    // A piece that cannot be transformed is left out, so there may be fewer world pieces than
    // local ones, or none.
    if (auto piece = local.Transformed(matrix)) _cache.world.push_back(*piece);
  }
  Bounds& bounds = _cache.bounds;
  // With no pieces the box shrinks to the offset point: an unturned, unscaled object at (2, 3)
  // with offset (1, 0) gives (3, 3).
  bounds = _cache.world.empty() ? Bounds{matrix[3], matrix[3]} : _cache.world[0].Around();
  for (const Convex& piece : _cache.world) {
    Bounds around = piece.Around();
    bounds = {min(bounds.min, around.min), max(bounds.max, around.max)};
  }
  bounds.min.z = bounds.max.z = Object().Position().z;
  return _cache.world;
}

Bounds Collider::WorldBounds() const { return WorldPieces(), _cache.bounds; }

bool Collider::Overlaps(const Convex& area) const {
  // This call also refreshes the world pieces read below. Flattening the box keeps the object's
  // depth out of the test.
  Bounds own = WorldBounds();
  own.min.z = own.max.z = 0;
  return own.Intersects(area.Around()) &&
         std::ranges::any_of(_cache.world,
                             [&](const Convex& piece) { return Overlap(area, piece); });
}

bool Collider::Overlaps(const Collider& other) const {
  return std::ranges::any_of(WorldPieces(),
                             [&](const Convex& piece) { return other.Overlaps(piece); });
}

std::optional<Contact> Collider::ContactWith(const Collider& other) const {
  for (const Convex& own : WorldPieces()) {
    for (const Convex& piece : other.WorldPieces()) {
      if (!Overlap(own, piece)) continue;
      // The first pair that yields a contact wins, which need not be the deepest; an overlapping
      // pair that yields none is passed over.
      if (auto contact = ContactBetween(own, piece)) return contact;
    }
  }
  return std::nullopt;
}

Vec2 Collider::ClosestPoint(Vec2 point) const {
  Gap nearest{INFINITY, point};
  for (const Convex& piece : WorldPieces()) {
    Gap gap = GapBetween(Convex::Circle(point, 0), piece);
    if (gap.distance < nearest.distance) nearest = gap;
  }
  // A point inside a piece is its own answer, and so is the point when there are no pieces, since
  // the starting gap holds it.
  return nearest.distance > 0 ? nearest.point : point;
}

void BoxCollider::AddPieces(std::vector<Convex>& pieces) const {
  pieces.push_back(Convex::Box(FitsSprite() ? FittedRect().Center() : Vec2(), Size()));
}

float CircleCollider::Radius() const {
  // Half the longer side: a 2 by 1 rectangle gives radius 1, and its corners stick out a little.
  return FitsSprite() ? std::max(FittedRect().width, FittedRect().height) / 2 : _radius;
}

void CircleCollider::AddPieces(std::vector<Convex>& pieces) const {
  pieces.push_back(Convex::Circle(FitsSprite() ? FittedRect().Center() : Vec2(), Radius()));
}

void EdgeCollider::AddPieces(std::vector<Convex>& pieces) const {
  if (FitsSprite()) {
    Rect rect = FittedRect();
    pieces.push_back(Convex::Segment({rect.x, rect.Max().y}, rect.Max(), _radius));
  }
  // Three points give two segments; none or one gives nothing.
  for (size_t i = 1; i < _points.size(); ++i) {
    pieces.push_back(Convex::Segment(_points[i - 1], _points[i], _radius));
  }
}

void PolygonCollider::AddPieces(std::vector<Convex>& pieces) const {
  // Outlines chooses between the same three cases, so a change here belongs there too.
  if (!FitsSprite()) {
    SplitIntoConvex(_points, pieces);
  } else if (FittedSprite()) {
    SplitIntoConvex(FittedOutline(), pieces);
  } else {
    pieces.push_back(Convex::Box({}, FittedRect().Size()));
  }
  for (const std::vector<Vec2>& outline : _moreOutlines) SplitIntoConvex(outline, pieces);
}

std::vector<Vec2> PolygonCollider::FittedOutline() const {
  const SpriteRenderer* sprite = FittedSprite();
  if (!sprite) return {};
  if (!_concave) return sprite->LocalOutline();
  // Sprites made at run time carry no outline of their own.
  std::vector<Vec2> outline = sprite->GetSprite()->TracedOutline();
  if (outline.empty()) outline = TraceOutline(*sprite->GetSprite());
  // Brings the sprite's own units to the drawn size, mirrored where flipped: a 2 by 1 sprite drawn
  // 4 by 1 with FlipX scales by (-2, 1), taking (0.5, 0.5) to (-1, 0.5).
  Vec2 scale = sprite->Size() / sprite->GetSprite()->Size() *
               Vec2(sprite->FlipX() ? -1 : 1, sprite->FlipY() ? -1 : 1);
  for (Vec2& point : outline) point *= scale;
  return outline;
}

std::vector<std::vector<Vec2>> PolygonCollider::Outlines() const {
  std::vector<std::vector<Vec2>> outlines;
  if (!FitsSprite()) {
    outlines.push_back(_points);
  } else if (FittedSprite()) {
    outlines.push_back(FittedOutline());
  } else {
    Vec2 half = FittedRect().Size() / 2.f;
    // The corners of the box that AddPieces makes in this case, in order around it.
    outlines.push_back({-half, {half.x, -half.y}, half, {-half.x, half.y}});
  }
  outlines.insert(outlines.end(), _moreOutlines.begin(), _moreOutlines.end());
  return outlines;
}

}  // namespace engine
