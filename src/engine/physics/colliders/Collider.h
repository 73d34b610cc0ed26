// The colliders of the plane. They follow their object's position, rotation and scale, and belong
// to the nearest `Body` at or above it. One that is given no size fits the sprite on its object,
// and keeps fitting when that changes; without a sprite it is one unit across.
#pragma once

#include <span>
#include <vector>

#include "engine/physics/colliders/AnyCollider.h"
#include "engine/physics/colliders/Convex.h"

namespace engine {

class Body;
class Sprite;
class SpriteRenderer;

class Collider : public AnyCollider {
 public:
  Ref<Body> GetBody() const;
  // The same for one call only: the step asks it of every collider and contact, where a `Ref`
  // would read the body's memory as well.
  Body* BodyNow() const;
  // Not while its body is disabled.
  bool IsPresent() const override;
  // Whether its object has been moved since it was created.
  bool HasMoved() const { return Object().TransformVersion() != _firstTransform; }

  // In local units.
  Vec2 Offset() const { return _offset; }
  void SetOffset(Vec2 offset) { Reshape(_offset, offset); }

  // Of two colliders that meet, the geometric mean of the frictions counts, and the higher bounce.
  float Friction() const { return _friction; }
  void SetFriction(float friction) { _friction = friction; }
  float Bounciness() const { return _bounciness; }
  void SetBounciness(float bounciness) { _bounciness = bounciness; }

  // These see it where its object is now, and work while it is disabled too.
  Bounds WorldBounds() const override;
  std::span<const Convex> WorldPieces() const;
  bool Overlaps(const Convex& area) const;
  bool Overlaps(const Collider& other) const;
  bool Contains(Vec2 point) const { return Overlaps(Convex::Circle(point, 0)); }
  // Where it presses on the other, if they touch: the normal points out of the other.
  std::optional<Contact> ContactWith(const Collider& other) const;
  // The point itself when it lies inside.
  Vec2 ClosestPoint(Vec2 point) const;

  // Without the offset.
  std::span<const Convex> LocalPieces() const;
  // Changes whenever the local pieces or the offset have.
  uint32_t ShapeVersion() const { return LocalPieces(), _cache.shapeVersion; }

  void OnFieldsChanged() override { _cache.stale = true; }

 protected:
  Collider();

  virtual bool FitsSprite() const = 0;
  virtual void AddPieces(std::vector<Convex>& pieces) const = 0;

  // None unless it shows a sprite.
  const SpriteRenderer* FittedSprite() const;
  Rect FittedRect() const;

  template <class T>
  void Reshape(T& field, T value) {
    if (std::exchange(field, std::move(value)) != field) _cache.stale = true;
  }

 private:
  void OnCreate() override { _firstTransform = Object().TransformVersion(); }
  void OnParentChanged() override { _cache.bodyGeneration = 0; }

  Vec2 _offset;
  float _friction = 0.4f;
  float _bounciness = 0;
  uint32_t _firstTransform = 0;

  mutable struct {
    bool stale = true;
    std::vector<Convex> local, world;
    Bounds bounds;
    uint32_t shapeVersion = 0;
    // The versions of shape and transform that `world` was made from.
    std::pair<uint32_t, uint32_t> worldSource;
    Ref<Component> renderer;
    // The sprite, its place and its flips.
    std::tuple<const Sprite*, Rect, bool, bool> fitted;
    Ref<Component> body;
    uint64_t bodyGeneration = 0;
  } _cache;

  ENGINE_COMPONENT(Collider, AnyCollider, Fields(_offset, _friction, _bounciness),
                   Operations(SetOffset));
};

class BoxCollider : public Collider {
 public:
  Vec2 Size() const { return FitsSprite() ? FittedRect().Size() : _size; }
  void SetSize(Vec2 size) { Reshape(_size, abs(size)); }

 private:
  bool FitsSprite() const override { return _size.x < 0; }
  void AddPieces(std::vector<Convex>& pieces) const override;

  Vec2 _size{-1};

  ENGINE_COMPONENT(BoxCollider, Collider, Fields(_size), Operations(SetSize));
};

// It stays round: the larger of the two scales counts.
class CircleCollider : public Collider {
 public:
  float Radius() const;
  void SetRadius(float radius) { Reshape(_radius, std::abs(radius)); }

 private:
  bool FitsSprite() const override { return _radius < 0; }
  void AddPieces(std::vector<Convex>& pieces) const override;

  float _radius = -1;

  ENGINE_COMPONENT(CircleCollider, Collider, Fields(_radius), Operations(SetRadius));
};

// An open line through its points, solid from both sides. Fitted, it is the sprite's top edge.
// Two of these never collide with each other.
class EdgeCollider : public Collider {
 public:
  const std::vector<Vec2>& Points() const { return _points; }
  void SetPoints(std::vector<Vec2> points) { Reshape(_points, std::move(points)); }
  // Half the line's thickness.
  void SetRadius(float radius) { Reshape(_radius, radius); }

 private:
  bool FitsSprite() const override { return _points.empty(); }
  void AddPieces(std::vector<Convex>& pieces) const override;

  std::vector<Vec2> _points;
  float _radius = 0;

  ENGINE_COMPONENT(EdgeCollider, Collider, Fields(_points, _radius));
};

// Fills an outline, which may be concave and of either winding, and any further ones beside it.
// Fitted, it is the convex outline of what the sprite shows, or with `concave` the outline the
// sprite was packed with, traced from its alpha for a sprite that has none.
class PolygonCollider : public Collider {
 public:
  // Empty while it fits the sprite.
  const std::vector<Vec2>& Points() const { return _points; }
  void SetPoints(std::vector<Vec2> points) { Reshape(_points, std::move(points)); }
  void SetMoreOutlines(std::vector<std::vector<Vec2>> outlines) {
    Reshape(_moreOutlines, std::move(outlines));
  }
  void SetConcave(bool concave) { Reshape(_concave, concave); }
  // The outlines that it fills, before its offset: its points or the fitted outline first, then
  // the further ones.
  std::vector<std::vector<Vec2>> Outlines() const;

 private:
  bool FitsSprite() const override { return _points.empty(); }
  void AddPieces(std::vector<Convex>& pieces) const override;
  // Of the sprite, as it is drawn; none without one.
  std::vector<Vec2> FittedOutline() const;

  std::vector<Vec2> _points;
  std::vector<std::vector<Vec2>> _moreOutlines;
  bool _concave = false;

  ENGINE_COMPONENT(PolygonCollider, Collider, Fields(_points, _moreOutlines, _concave));
};

}  // namespace engine
