/*
 * Runs the life of shapes and holes, from growing in to shrinking away, with the dragging between.
 * Each piece holds a mode that decides which calls are accepted; tweens change its size or place,
 * and their callbacks set the next mode and raise the events. A dragged shape looks for a matching
 * hole under its centre and fixes itself there, or returns to where it was picked up. The free
 * functions serve the fields, which take pieces from pools, pause them and give them back. The
 * rest ties walls and level-design anchors to the camera's view.
 */
#include "games/shapes/Shape.h"

#include "engine/input/Input.h"
#include "games/shapes/Common.h"
#include "games/shapes/engine/Audio.h"
#include "kit/gamebase/IoC.h"

namespace Shapes::MainGame {

namespace {

const DeclaredTag ShapeTag(Shape::Tag), HoleTag(Hole::Tag);

float AspectFactor(const Camera* camera) {
  float aspect = camera ? camera->Aspect() : 1;
  // An aspect of 1.78 gives 1.16 and one of 1.33 gives about 0.86. No camera counts as aspect 1,
  // so as narrow.
  return aspect > FieldPiece::WideAspect ? FieldPiece::WideFactor : 1 / FieldPiece::WideFactor;
}

}  // namespace

// ---- FieldPiece ----

void FieldPiece::OnExpose() {
  ResettableComponent::OnExpose();
  // Parts not named in the data are the object's own.
  if (!mSpriteRenderer) mSpriteRenderer = GetComponent<SpriteRenderer>();
  if (!mSortingGroup) mSortingGroup = GetComponent<SortingGroup>();
  mCamera = Camera::Main();
  mPaused = false;
  // Pieces are pooled, so the ids of the former use must not take part in SameKind.
  mSizeId.clear();
  mColorId.clear();
  mFormId.clear();
  Object().SetLocalScale(Vec3(mScale, mScale, 1));
  mSfxManager = GameBase::IoC::Resolve<AudioManager>("Sfx");
  mCollider = GetComponent<Collider>();
  // Disappear leaves the collider off. This has to follow the lookup of mCollider, since without
  // one the call does nothing.
  SetColliderEnabled(true);
  if (mSpriteRenderer) mSpriteRenderer->SetColor(mSpriteRenderer->GetColor().WithAlpha(1));
}

void FieldPiece::OnDispose() {
  // A tween that outlived its piece would end on the next user of the pooled object.
  Tweens::Kill(Ref<const Owner>(&Object()));
  mCollider = nullptr;
  mSfxManager = nullptr;
  ResettableComponent::OnDispose();
}

void FieldPiece::SetLooks(const PieceLooks& looks) {
  SetSizeId(looks.sizeId);
  SetColorId(looks.colorId);
  SetFormId(looks.formId);
  SetColor(looks.color);
  SetScale(looks.scale);
  SetSpeed(looks.speed);
  SetDirection(looks.direction);
}

void FieldPiece::SetScale(float scale) {
  // mScale keeps the adapted value, so pass the plain scale here and not one read from Scale(): on
  // a wide screen 1 becomes 1.16, and passing that back would make it about 1.35.
  mScale = scale * AspectFactor(Camera::Main().Get());
  Object().SetLocalScale(Vec3(mScale, mScale, 1));
}

void FieldPiece::SetColor(Color color) {
  if (mSpriteRenderer) mSpriteRenderer->SetColor(color);
}

void FieldPiece::SetRenderOrder(int order) {
  if (mSortingGroup) mSortingGroup->SetOrder(order);
}

void FieldPiece::SetColliderEnabled(bool enabled) {
  if (mCollider) mCollider->SetEnabled(enabled);
}

void FieldPiece::OnFrame() {
  if (!IsFlying() || mPaused || std::abs(mSpeed) < 1e-6f) return;
  // The direction is not normalised, so its length multiplies the speed. Direction (1, 0) at speed
  // 2 moves 0.04 units in a frame of 0.02 s.
  Vec2 step = mDirection * mSpeed * Time::Delta();
  Object().SetPosition(Object().Position() + Vec3(step, 0));
}

void FieldPiece::OnCollisionEnter(const Collision& collision) {
  Vec2 normal = collision.normal;
  // Mirrors the flight at the wall, given a normal of length 1. Direction (1, -1) on normal (0, 1)
  // has dot product -1 and becomes (1, 1).
  mDirection -= 2 * glm::dot(mDirection, normal) * normal;
}

void FieldPiece::GrowIn(void (FieldPiece::*done)()) {
  Object().SetLocalScale(Vec3(0, 0, 1));
  Tweens::Scale(Ref<SceneObject>(&Object()), Vec3(mScale, mScale, 1), mApearDuration)
      .Ease(Ease::OutBack)
      .OnComplete(this, done);
}

void FieldPiece::ShrinkAway(void (FieldPiece::*done)()) {
  // Starts from full size, whatever scale an interrupted tween or a drag has left.
  Object().SetLocalScale(Vec3(mScale, mScale, 1));
  Tweens::Scale(Ref<SceneObject>(&Object()), Vec3(0, 0, 1), mDisappearDuration)
      .Ease(Ease::InBack)
      .OnComplete(this, done);
}

// ---- Shape ----

void Shape::OnExpose() {
  FieldPiece::OnExpose();
  if (!mRigidbody2d) mRigidbody2d = GetComponent<Body>();
  mMode = ShapeMode::None;
  // A shape that was fixed out of a drag still has its body switched off.
  SetSimulated(true);
}

void Shape::OnDispose() {
  mHole = nullptr;
  FixingEvent.RemoveAll();
  FixedEvent.RemoveAll();
  AppearEvent.RemoveAll();
  DisappearEvent.RemoveAll();
  FieldPiece::OnDispose();
}

void Shape::SetTrail(Trails::Trail* trail) { mTrail = Ref<Trails::Trail>(trail); }

void Shape::SetSimulated(bool simulated) {
  if (mRigidbody2d) mRigidbody2d->SetEnabled(simulated);
}

bool Shape::Appear() {
  if (mMode == ShapeMode::Appear) return false;
  mMode = ShapeMode::Appear;
  SetColliderEnabled(true);
  // This is Shape's own SetRenderOrder, which also stores the raised order as mDefaultOrder: 5
  // becomes 15, a drag then draws at 65, and Returned goes back to 15. The drag code calls the
  // FieldPiece version to leave the default alone. The speed must be set before Appear for this to
  // apply.
  if (mSpeed > 0) SetRenderOrder(mDefaultOrder + MovingOrder);
  // The cast to a base member pointer holds only because the callback runs on this same Shape.
  GrowIn(static_cast<void (FieldPiece::*)()>(&Shape::Appeared));
  return true;
}

void Shape::Appeared() {
  // The mode is cleared before the event, so a listener may call Fly at once; Fly accepts nothing
  // but None.
  mMode = ShapeMode::None;
  AppearEvent(*this);
}

bool Shape::Fly() {
  if (mMode != ShapeMode::None) return false;
  mMode = ShapeMode::Fly;
  Object().SetLocalScale(Vec3(mScale, mScale, 1));
  return true;
}

bool Shape::FixTo(Hole& hole, float duration) {
  if (mMode == ShapeMode::Fix) return false;
  mMode = ShapeMode::Fix;
  mHole = Ref<Hole>(&hole);
  // The hole is stopped before its position is read, or a flying hole would move on from the
  // target.
  hole.Stop();
  Ref<SceneObject> self(&Object());
  Vec3 target = hole.Object().Position();
  // Keeps the shape at its own depth; only x and y go to the hole.
  target.z = Object().Position().z;
  // Undoes the smaller drag size while the shape moves in. Both tweens last equally long, and the
  // move reports the end.
  Tweens::Scale(self, Vec3(mScale, mScale, 1), duration);
  Tweens::Move(self, target, duration).OnComplete(this, &Shape::Fixed);
  return true;
}

void Shape::Fixed() {
  mMode = ShapeMode::None;
  FixedEvent(*this);
}

bool Shape::Disappear() {
  if (mMode == ShapeMode::Disappear) return false;
  // A move or growth still under way would compete with the shrinking, and its callback could
  // overwrite the new mode.
  Tweens::Kill(Ref<const Owner>(&Object()));
  mMode = ShapeMode::Disappear;
  SetColliderEnabled(false);
  ShrinkAway(static_cast<void (FieldPiece::*)()>(&Shape::Disappeared));
  return true;
}

void Shape::Disappeared() {
  mMode = ShapeMode::None;
  DisappearEvent(*this);
}

Vec3 Shape::GetWorldPosition(Vec2 screenPoint) const {
  if (!mCamera) return Vec3();
  // Distance along z from camera to shape, so the result lies in the shape's own plane: camera at
  // -10 and shape at 0 give 10.
  float depth = Object().Position().z - mCamera->Object().Position().z;
  return mCamera->ScreenToWorld(Vec3(screenPoint, depth));
}

Vec3 Shape::GetPointerWordPosition() const {
  std::span<const engine::Touch> touches = engine::Input::Touches();
  return GetWorldPosition(touches.empty() ? engine::Input::PointerPosition() : touches[0].position);
}

void Shape::OnPointerDown(Vec2 screenPoint) {
  if (mMode != ShapeMode::Fly) return;
  // Leaving Fly also stops OnFrame from moving the shape under the finger.
  mMode = ShapeMode::Drag;
  Object().SetLocalScale(Vec3(mScale * DragScale, mScale * DragScale, 1));
  // Only Returned and the next OnExpose switch the body on again, so a shape fixed from here stays
  // without it.
  SetSimulated(false);
  if (mTrail && mTrail->IsPlaying()) mTrail->Stop();
  FieldPiece::SetRenderOrder(mDefaultOrder + DragOrder);
  Vec3 position = Object().Position();
  // Keeps the grabbed spot under the finger. A shape at (2, 1) touched at (2.3, 1.1) stores (0.3,
  // 0.1); a finger at (3.3, 1.1) then puts it at (3, 1), with no jump at the first move.
  mOffsetPosition = GetWorldPosition(screenPoint) - position;
  mReturnPosition = position;
}

void Shape::OnPointerDrag(Vec2 screenPoint) {
  if (mMode != ShapeMode::Drag) return;
  Object().SetPosition(GetWorldPosition(screenPoint) - mOffsetPosition);
  // The shape can fix without being let go. The mode is then Fix, and the remaining drag and
  // release calls return early.
  TryFixShape();
}

void Shape::OnPointerUp(Vec2 screenPoint) {
  if (mMode != ShapeMode::Drag || TryFixShape()) return;
  mMode = ShapeMode::Return;
  Object().SetLocalScale(Vec3(mScale, mScale, 1));
  if (mSfxManager) mSfxManager->Play(mAudioClip, false, ReturnVolume);
  Vec3 offset = Object().Position() - mReturnPosition;
  // Both sides are squared, so the limit is about 0.32 units: an offset of (0.2, 0.2) gives 0.08
  // and jumps, (0.3, 0.2) gives 0.13 and glides.
  if (glm::dot(offset, offset) < JumpBackRange) {
    Object().SetPosition(mReturnPosition);
    Returned();
  } else {
    Tweens::Move(Ref<SceneObject>(&Object()), mReturnPosition, mReturnDuration)
        .Ease(Ease::OutQuad)
        .OnComplete(this, &Shape::Returned);
  }
}

void Shape::Returned() {
  // Flying again, it goes on with the direction and speed it had before the drag.
  mMode = ShapeMode::Fly;
  FieldPiece::SetRenderOrder(mDefaultOrder);
  SetSimulated(true);
  if (mTrail) mTrail->Play();
}

bool Shape::TryFixShape() {
  // The shape's centre is tested, not the finger.
  Vec2 position(Object().Position());
  for (const Ref<Collider>& collider : Physics::OverlapPointAll(position)) {
    if (!collider || collider->Object().Tag() != Hole::Tag) continue;
    Vec2 offset = Vec2(collider->Object().Position()) - position;
    // mSnapRange is a plain distance, hence squared here. At 0.1 the limit is 0.01: an offset of
    // (0.06, 0.06) gives 0.0072 and fits, (0.08, 0.08) gives 0.0128 and does not.
    if (glm::dot(offset, offset) > mSnapRange * mSnapRange) continue;
    Ref<Hole> hole = collider->Object().GetComponent<Hole>();
    if (!hole || !SameKind(*hole)) continue;
    FixTo(*hole, FixDuration);
    // Raised after FixTo, so listeners find the mode Fix and GetHole already set.
    FixingEvent(*this, *hole);
    return true;
  }
  return false;
}

// ---- Hole ----

void Hole::OnExpose() {
  FieldPiece::OnExpose();
  mMode = HoleMode::None;
}

void Hole::OnDispose() {
  mShape = nullptr;
  AppearEvent.RemoveAll();
  DisappearEvent.RemoveAll();
  FieldPiece::OnDispose();
}

bool Hole::Appear() {
  if (mMode == HoleMode::Appear) return false;
  mMode = HoleMode::Appear;
  SetColliderEnabled(true);
  GrowIn(static_cast<void (FieldPiece::*)()>(&Hole::Appeared));
  return true;
}

void Hole::Appeared() {
  mMode = HoleMode::None;
  AppearEvent(*this);
  // Added to the group's present order, so an order set by an AppearEvent listener is raised too.
  if (mSpeed > 0 && mSortingGroup) mSortingGroup->SetOrder(mSortingGroup->Order() + 10);
}

bool Hole::Fly() {
  if (mMode != HoleMode::None) return false;
  mMode = HoleMode::Fly;
  Object().SetLocalScale(Vec3(mScale, mScale, 1));
  return true;
}

bool Hole::Stop() {
  if (mMode == HoleMode::None) return false;
  // Ends a growth, shrinking or wobble before the scale is set below, or the tween would write
  // over it.
  Tweens::Kill(Ref<const Owner>(&Object()));
  mMode = HoleMode::None;
  Object().SetLocalScale(Vec3(mScale, mScale, 1));
  return true;
}

bool Hole::Disappear() {
  if (mMode == HoleMode::Disappear) return false;
  Tweens::Kill(Ref<const Owner>(&Object()));
  mMode = HoleMode::Disappear;
  SetColliderEnabled(false);
  ShrinkAway(static_cast<void (FieldPiece::*)()>(&Hole::Disappeared));
  if (mSfxManager) mSfxManager->Play(mAudioClip, false, DisappearVolume);
  return true;
}

void Hole::OnPointerDown(Vec2) {
  // Growing in or shrinking away it is busy with its own size.
  if (mMode != HoleMode::None && mMode != HoleMode::Fly) return;
  if (mSfxManager && mTapAudioClip) mSfxManager->Play(mTapAudioClip, false, TapVolume);
  // A tap during a wobble is heard but does not restart the movement.
  if (mWobble.IsPlaying()) return;
  Object().SetLocalScale(Vec3(mScale, mScale, 1));
  // The punch is relative to the piece's size: a scale of 2 swings by 0.3.
  mWobble = Tweens::PunchScale(Ref<SceneObject>(&Object()),
                               Vec3(mScale * WobbleGrowth, mScale * WobbleGrowth, 0), WobbleSeconds,
                               6, 0.5f);
}

void Hole::Disappeared() {
  mMode = HoleMode::None;
  DisappearEvent(*this);
}

// ---- Shared by the fields ----

void PausePieces(const std::vector<Ref<Shape>>& shapes, const std::vector<Ref<Hole>>& holes,
                 bool paused) {
  for (const Ref<Shape>& shape : shapes) {
    if (shape) paused ? shape->Pause() : shape->Continue();
  }
  for (const Ref<Hole>& hole : holes) {
    if (hole) paused ? hole->Pause() : hole->Continue();
  }
  // The touch manager is shared, so this stops touches for more than the listed pieces.
  if (Input::TouchManager::instance) Input::TouchManager::instance->isPause = paused;
}

void PauseField(bool& fieldPaused, bool paused, const std::vector<Ref<Shape>>& shapes,
                const std::vector<Ref<Hole>>& holes) {
  if (fieldPaused == paused) return;
  fieldPaused = paused;
  PausePieces(shapes, holes, paused);
}

template <class Piece>
Ref<Piece> TakePiece(Common::ObjectPool* pool, const std::string& formId) {
  Ref<SceneObject> object = pool ? pool->Allocate(formId) : nullptr;
  if (!object) return nullptr;
  Ref<Piece> piece = object->GetComponent<Piece>();
  if (!piece) pool->Free(object);
  return piece;
}
// The template's body is in this source file alone, so another piece type needs its own line here.
template Ref<Shape> TakePiece<Shape>(Common::ObjectPool*, const std::string&);
template Ref<Hole> TakePiece<Hole>(Common::ObjectPool*, const std::string&);

void DisappearWithHole(Shape& shape) {
  // Held by its own reference, so the hole stays reachable whatever Disappear does to the shape.
  Ref<Hole> hole = shape.GetHole();
  shape.Disappear();
  if (hole) hole->Disappear();
}

void ReleaseShape(Shape& shape, Common::ObjectPool* pool) {
  if (Trails::Trail* trail = shape.Trail()) {
    trail->Stop();
    // The trail lets go of the shape before the pool gets it back, or it would follow the object
    // into its next use.
    trail->SetSource(nullptr);
  }
  shape.SetTrail(nullptr);
  if (pool) pool->Free(Ref<SceneObject>(&shape.Object()));
}

void ReleaseAll(std::vector<Ref<Shape>>& shapes, std::vector<Ref<Hole>>& holes,
                Common::ObjectPool* shapePool, Common::ObjectPool* holePool) {
  // The caller's list is emptied before anything is freed, so code that runs during the release
  // and edits that list cannot disturb this loop.
  for (Ref<Shape>& shape : std::exchange(shapes, {})) {
    if (shape) ReleaseShape(*shape, shapePool);
  }
  for (Ref<Hole>& hole : std::exchange(holes, {})) {
    if (hole && holePool) holePool->Free(Ref<SceneObject>(&hole->Object()));
  }
}

void AttachTrail(Shape& shape, Trails::TrailManager* trails) {
  Trails::Trail* trail = trails ? trails->CreateTrail(shape.FormId()) : nullptr;
  if (!trail) return;
  // Placed and sized before it plays, so that the trail starts at the shape.
  trail->Object().SetPosition(shape.Object().Position());
  trail->Object().SetLocalScale(Vec3(shape.Scale(), shape.Scale(), 1));
  shape.SetTrail(trail);
  trail->SetSource(Ref<SceneObject>(&shape.Object()));
  trail->Play();
}

// ---- BoundController ----

Vec3 BoundController::GetWorldPosition(const SceneObject& wall, Vec2 screenPoint) const {
  // Needs mCamera; UpdateBounds makes sure of it before calling.
  float depth = wall.Position().z - mCamera->Object().Position().z;
  return mCamera->ScreenToWorld(Vec3(screenPoint, depth));
}

void BoundController::UpdateBounds() {
  if (!mCamera) mCamera = Camera::Main();
  if (!mCamera) return;
  Vec2 size(mCamera->PixelSize());
  auto place = [&](const Ref<SceneObject>& wall, Vec2 screenPoint) {
    if (wall) wall->SetPosition(GetWorldPosition(*wall, screenPoint));
  };
  // Screen points count from the bottom left: at 1920 by 1080 the left wall goes to (0, 540) and
  // the top one to (960, 1080).
  place(mLeft, {0, size.y / 2});
  place(mRight, {size.x, size.y / 2});
  place(mTop, {size.x / 2, size.y});
  place(mBottom, {size.x / 2, 0});
}

// ---- Anchors and the hole editor ----

std::array<Vec3, 9> ComputeAnchorPositions(const Camera* camera) {
  if (!camera) return {};
  Vec2 size(camera->PixelSize());
  // The anchors lie at z 0, so a camera at z -10 gives depth 10.
  float depth = -camera->Object().Position().z;
  Vec3 topLeft = camera->ScreenToWorld(Vec3(0, size.y, depth));
  Vec3 bottomRight = camera->ScreenToWorld(Vec3(size.x, 0, depth));
  Vec3 center = camera->ScreenToWorld(Vec3(size.x / 2, size.y / 2, depth));
  float left = topLeft.x, top = topLeft.y, right = bottomRight.x, bottom = bottomRight.y;
  // Row by row from the top left. AnchorOf uses the EntityAnchor value as index, so this order and
  // the enum's must agree.
  return {Vec3(left, top, 0),      Vec3(center.x, top, 0),      Vec3(right, top, 0),
          Vec3(left, center.y, 0), Vec3(center.x, center.y, 0), Vec3(right, center.y, 0),
          Vec3(left, bottom, 0),   Vec3(center.x, bottom, 0),   Vec3(right, bottom, 0)};
}

void HoleEditor::UpdateAnchorPositions() {
  mAnchorPositions = ComputeAnchorPositions(Camera::Main().Get());
}

const Vec3& HoleEditor::AnchorOf(Data::EntityAnchor anchor) const {
  auto index = static_cast<size_t>(anchor);
  // A value outside the nine falls back to the centre.
  return mAnchorPositions[index < 9 ? index : static_cast<size_t>(Data::EntityAnchor::Center)];
}

Vec3 HoleEditor::GetAnchorPosition(Data::EntityAnchor anchor, Vec3 worldPoint) const {
  // The inverse of GetWorldPosition: with the anchor at (-5, 3), world point (-4, 1) becomes (1,
  // -2), and adding the anchor leads back.
  return worldPoint - AnchorOf(anchor);
}

Vec3 HoleEditor::GetWorldPosition(Data::EntityAnchor anchor, Vec3 point) const {
  return point + AnchorOf(anchor);
}

void HoleEditor::SetScale(float scale) {
  mScale = scale;
  Object().SetLocalScale(Vec3(scale, scale, 1));
}

void HoleEditor::OnFrame() {
  Vec3 position = Object().Position();
  Vec3 moved = position - mPrevPosition;
  // A moved object wins over an edited AnchorPosition. The limit is squared, so moves below
  // 0.00001 units count as rest.
  if (glm::dot(moved, moved) >= 1e-10f) {
    mPrevPosition = position;
    AnchorPosition = Vec2(GetAnchorPosition(Anchor, position));
    // Recorded so that the check below does not take this update for an edit by the designer.
    mPrevAcnhorPosition = AnchorPosition;
  }
  if (AnchorPosition != mPrevAcnhorPosition) {
    mPrevAcnhorPosition = AnchorPosition;
    Vec3 placed = GetWorldPosition(Anchor, Vec3(AnchorPosition, 0));
    placed.z = 0;
    Object().SetPosition(placed);
    // Likewise keeps the next frame from taking this placement for a move of the object.
    mPrevPosition = placed;
  }
}

}  // namespace Shapes::MainGame
