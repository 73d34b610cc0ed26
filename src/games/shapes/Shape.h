// The pieces of the shapes games: a `Shape` that the child drags, and its `Hole`, the outline it
// fits into when form, size and colour ids agree. Both grow in, may fly and bounce off the walls
// that `BoundController` puts at the screen's edges, and shrink away. `HoleEditor` shows a
// level designer where a hole lies against the screen's anchors.
//
//   Appear -> None -> Fly -> (Drag -> Return -> Fly) ... -> Drag -> Fix -> None -> Disappear ->
//   None
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/Physics.h"
#include "engine/render/renderers/SortingGroup.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/render/view/Camera.h"
#include "games/shapes/LevelData.h"
#include "games/shapes/TouchManager.h"
#include "games/shapes/engine/Resettable.h"

namespace Shapes {
class AudioManager;
}
namespace Shapes::Trails {
class Trail;
class TrailManager;
}  // namespace Shapes::Trails
namespace Shapes::Common {
class ObjectPool;
}

namespace Shapes::MainGame {

enum class ShapeMode : int32_t {
  None = 0,
  Appear = 1,
  Fly = 2,
  Fix = 3,
  Drag = 4,
  Return = 5,
  Disappear = 6
};
enum class HoleMode : int32_t { None = 0, Appear = 1, Fly = 2, Disappear = 3 };

// Adds a handler once: an earlier registration of the same method goes first.
template <class Event, class Self, class Method>
void AddOnce(Event& event, Self* owner, Method method) {
  if constexpr (std::is_member_function_pointer_v<Method>) event.Remove(owner, method);
  event.Add(owner, method);
}

// What a piece is made: its ids, its look and its flight.
struct PieceLooks {
  std::string sizeId, colorId, formId;
  Color color;
  float scale = 1, speed = 0;
  Vec2 direction;
};

// What shapes and holes share: their look, their ids and their flight.
class FieldPiece : public ResettableComponent, public CollisionHandler {
 public:
  void SetLooks(const PieceLooks& looks);
  // Adapted to the screen: larger on wide screens, smaller on narrow ones.
  static constexpr float WideAspect = 1.4f, WideFactor = 1.16f;

  float Scale() const { return mScale; }
  void SetScale(float scale);
  Color GetColor() const {
    return mSpriteRenderer ? mSpriteRenderer->GetColor() : Color(1, 1, 1, 1);
  }
  void SetColor(Color color);
  void SetRenderOrder(int order);
  float LocalScale() const { return Object().LocalScale().x; }
  Vec2 Direction() const { return mDirection; }
  void SetDirection(Vec2 direction) { mDirection = direction; }
  float Speed() const { return mSpeed; }
  void SetSpeed(float speed) { mSpeed = speed; }
  const std::string& SizeId() const { return mSizeId; }
  void SetSizeId(std::string id) { mSizeId = std::move(id); }
  const std::string& ColorId() const { return mColorId; }
  void SetColorId(std::string id) { mColorId = std::move(id); }
  const std::string& FormId() const { return mFormId; }
  void SetFormId(std::string id) { mFormId = std::move(id); }
  bool SameKind(const FieldPiece& other) const {
    return mFormId == other.mFormId && mSizeId == other.mSizeId && mColorId == other.mColorId;
  }
  const Ref<SpriteRenderer>& Renderer() const { return mSpriteRenderer; }
  bool Paused() const { return mPaused; }
  void Pause() { mPaused = true; }
  void Continue() { mPaused = false; }

 protected:
  void OnExpose() override;
  void OnDispose() override;
  void OnFrame() override;
  void OnCollisionEnter(const Collision& collision) override;
  virtual bool IsFlying() const = 0;
  // Grows from nothing, or shrinks to nothing, and then calls `done`.
  void GrowIn(void (FieldPiece::*done)());
  void ShrinkAway(void (FieldPiece::*done)());
  void SetColliderEnabled(bool enabled);

  Ref<SpriteRenderer> mSpriteRenderer;
  Ref<SortingGroup> mSortingGroup;
  float mScale = 1;
  Vec2 mDirection;
  float mSpeed = 0;
  float mApearDuration = 0.5f, mDisappearDuration = 0.5f;
  std::shared_ptr<AudioClip> mAudioClip;
  std::string mSizeId, mColorId, mFormId;
  bool mPaused = false;
  int mDefaultOrder = 0;
  Ref<Camera> mCamera;
  Ref<Collider> mCollider;
  AudioManager* mSfxManager = nullptr;

  ENGINE_COMPONENT(FieldPiece, ResettableComponent,
                   Fields(mSpriteRenderer, mSortingGroup, mScale, mApearDuration,
                          mDisappearDuration, mAudioClip));
};

class Hole;

class Shape : public FieldPiece, public Input::ITouchEntity {
 public:
  static constexpr const char* Tag = "Shape";
  static constexpr float FixDuration = 0.2f, DragScale = 0.9f;
  static constexpr int DragOrder = 50, MovingOrder = 10;
  // Let go this near to its start, squared, it jumps back.
  static constexpr float JumpBackRange = 0.1f;
  static constexpr float ReturnVolume = 0.2f;

  ShapeMode Mode() const { return mMode; }
  const Ref<Hole>& GetHole() const { return mHole; }
  void SetHole(Ref<Hole> hole) { mHole = std::move(hole); }
  float SnapeRange() const { return mSnapRange; }
  void SetSnapRange(float range) { mSnapRange = range; }
  Trails::Trail* Trail() const { return mTrail.Get(); }
  void SetTrail(Trails::Trail* trail);
  void SetRenderOrder(int order) { FieldPiece::SetRenderOrder(mDefaultOrder = order); }

  bool Appear();
  bool Fly();
  bool FixTo(Hole& hole, float duration);
  bool Disappear();
  bool TryFixShape();

  void OnPointerDown(Vec2 screenPoint) override;
  void OnPointerUp(Vec2 screenPoint) override;
  void OnPointerDrag(Vec2 screenPoint) override;
  Vec3 GetWorldPosition(Vec2 screenPoint) const;
  // Under the first finger, or else where the pointer last was.
  Vec3 GetPointerWordPosition() const;

  Event<Shape&, Hole&> FixingEvent;
  Event<Shape&> FixedEvent, AppearEvent, DisappearEvent;

 protected:
  void OnExpose() override;
  void OnDispose() override;
  bool IsFlying() const override { return mMode == ShapeMode::Fly; }

 private:
  void Appeared();
  void Fixed();
  void Disappeared();
  void Returned();
  void SetSimulated(bool simulated);

  Ref<Body> mRigidbody2d;
  Ref<Trails::Trail> mTrail;
  float mReturnDuration = 0.5f;
  float mSnapRange = 0.1f;
  ShapeMode mMode = ShapeMode::None;
  Ref<Hole> mHole;
  Vec3 mOffsetPosition, mReturnPosition;

  ENGINE_COMPONENT(Shape, FieldPiece, Fields(mRigidbody2d, mReturnDuration, mSnapRange));
};

// A hole that a shape fits into. Touched, it wobbles with a soft sound, and waits for its shape.
class Hole : public FieldPiece, public Input::ITouchEntity {
 public:
  static constexpr const char* Tag = "Hole";
  static constexpr float DisappearVolume = 0.7f;
  static constexpr float TapVolume = 0.5f, WobbleSeconds = 0.4f, WobbleGrowth = 0.15f;

  HoleMode Mode() const { return mMode; }
  const Ref<Shape>& GetShape() const { return mShape; }
  void SetShape(Ref<Shape> shape) { mShape = std::move(shape); }
  void SetRenderOrder(int order) { FieldPiece::SetRenderOrder(order); }

  bool Appear();
  bool Fly();
  // Back to standing, at its own scale.
  bool Stop();
  bool Disappear();

  void OnPointerDown(Vec2 screenPoint) override;
  void OnPointerUp(Vec2) override {}
  void OnPointerDrag(Vec2) override {}

  Event<Hole&> AppearEvent, DisappearEvent;

 protected:
  void OnExpose() override;
  void OnDispose() override;
  bool IsFlying() const override { return mMode == HoleMode::Fly; }

 private:
  void Appeared();
  void Disappeared();

  HoleMode mMode = HoleMode::None;
  Ref<Shape> mShape;
  std::shared_ptr<AudioClip> mTapAudioClip;
  Tween mWobble;

  ENGINE_COMPONENT(Hole, FieldPiece, Fields(mTapAudioClip));
};

// Puts its four walls under the middles of the screen's edges, at their own depths.
class BoundController : public Component {
 public:
  void UpdateBounds();
  Vec3 GetWorldPosition(const SceneObject& wall, Vec2 screenPoint) const;

 private:
  void OnCreate() override { UpdateBounds(); }

  Ref<SceneObject> mLeft, mRight, mTop, mBottom;
  Ref<Camera> mCamera;

  ENGINE_COMPONENT(BoundController, Component, Fields(mLeft, mRight, mTop, mBottom, mCamera),
                   Operations(UpdateBounds));
};

// The nine screen anchors in the world, at z 0, from the camera's pixel size.
std::array<Vec3, 9> ComputeAnchorPositions(const Camera* camera);

// For level design: keeps a hole's place against one of the screen's anchors, whichever the
// designer moves.
class HoleEditor : public Component {
 public:
  std::string SizeId, ColorId, FormId, SpeedId;
  Data::EntityDirection Direction = Data::EntityDirection::None;
  Data::EntityAnchor Anchor = Data::EntityAnchor::Center;
  Vec2 AnchorPosition;

  void UpdateAnchorPositions();
  Vec3 GetAnchorPosition(Data::EntityAnchor anchor, Vec3 worldPoint) const;
  Vec3 GetWorldPosition(Data::EntityAnchor anchor, Vec3 point) const;
  float Scale() const { return mScale; }
  void SetScale(float scale);

 private:
  void OnEnable() override { UpdateAnchorPositions(); }
  void OnFrame() override;
  const Vec3& AnchorOf(Data::EntityAnchor anchor) const;

  Ref<SpriteRenderer> mSpriteRenderer;
  Vec3 mPrevPosition;
  Vec2 mPrevAcnhorPosition;
  std::array<Vec3, 9> mAnchorPositions{};
  float mScale = 1;

  ENGINE_COMPONENT(HoleEditor, Component,
                   Fields(mSpriteRenderer, SizeId, ColorId, FormId, SpeedId, Direction, Anchor,
                          AnchorPosition, mScale));
};

// What the level field and the endless field do alike with their pieces.
template <class Piece>
void RemovePiece(std::vector<Ref<Piece>>& pieces, const Piece& piece) {
  std::erase_if(pieces, [&](const Ref<Piece>& each) { return !each || each.Get() == &piece; });
}
// Freezes or frees every piece and the touch input.
void PausePieces(const std::vector<Ref<Shape>>& shapes, const std::vector<Ref<Hole>>& holes,
                 bool paused);
// A field's pause: only a change of `fieldPaused` reaches its pieces and the touch input.
void PauseField(bool& fieldPaused, bool paused, const std::vector<Ref<Shape>>& shapes,
                const std::vector<Ref<Hole>>& holes);
// A piece of the form from the pool, or none; an object without such a piece goes back at once.
template <class Piece>
Ref<Piece> TakePiece(Common::ObjectPool* pool, const std::string& formId);
// A fixed shape goes, and the hole it fits into with it.
void DisappearWithHole(Shape& shape);
// Stops the shape's trail, which then goes once its last particles have, and hands the shape back.
void ReleaseShape(Shape& shape, Common::ObjectPool* pool);
void ReleaseAll(std::vector<Ref<Shape>>& shapes, std::vector<Ref<Hole>>& holes,
                Common::ObjectPool* shapePool, Common::ObjectPool* holePool);
// A trail of the form's name follows the shape, when the manager has one.
void AttachTrail(Shape& shape, Trails::TrailManager* trails);

}  // namespace Shapes::MainGame
