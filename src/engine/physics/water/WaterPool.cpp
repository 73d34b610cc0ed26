/*
 * Keeps a pool's mesh, trigger and row of springs fitted to its four handles. Rebuild makes all
 * three from the handles and runs when _stale is set, before a step or a late frame goes on. Each
 * physics step lets touching bodies press and push the points, then moves the springs, and clears
 * _written when the surface changed. The late frame then copies the heights into the surface row
 * of the face and into every row of the top, if there is one. With the springs off, both the
 * stepping and the copying are left out.
 */
#include "engine/physics/water/WaterPool.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/physics/ContactList.h"
#include "engine/physics/colliders/Collider3D.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/tasks/Time.h"

namespace engine {
namespace {

constexpr float StepSeconds = Time::PhysicsStepSeconds;
// Slower bodies glide in without a ripple.
constexpr float LeastRippleSpeed = 1;

// A pool's face whose surface row rises by "_HeightOffset" (in the world) when its level is told
// to the shader rather than written into the mesh.
const BuiltInAsset surfaceShader(Shader::Kind, "WaterSurface", [] {
  // The second texture coordinate is 0 along the bottom row and 1 along the surface, as Rebuild
  // writes them, so the bottom stays put and the surface takes the whole offset. On the top mesh
  // it is 1 throughout, so that rises as a whole.
  return std::make_shared<Shader>(R"(
    uniform float _HeightOffset = 0.0;
    #pragma vertex
    vec3 Place(vec3 position) { return position + vec3(0.0, _HeightOffset * inUv.y, 0.0); }
    #pragma pixel
    vec4 Shade() { return texture(_MainTex, uv) * tint; })");
});

}  // namespace

Vec2 WaterPool::HandlePosition(Handle handle) const {
  // The order here and in SetHandle must match that of the Handle enum, whose value is the index.
  return std::array{_top, _bottom, _left, _right}[static_cast<int>(handle)];
}

void WaterPool::SetHandle(Handle handle, Vec2 position, bool rebuild) {
  std::array<Vec2*, 4> handles{&_top, &_bottom, &_left, &_right};
  *handles[static_cast<int>(handle)] = position;
  // Without a rebuild only the handle itself changes: the mesh, the trigger and the points stay as
  // they were until something else renews them.
  if (rebuild) _stale = true;
}

void WaterPool::Rebuild() {
  _stale = false;
  // Only the coordinates that do not set the size are moved: the width comes from the x of left
  // and right, the height from the y of top and bottom.
  float middle = (_left.x + _right.x) / 2, level = (_top.y + _bottom.y) / 2;
  _top.x = _bottom.x = middle;
  _left.y = _right.y = level;

  _previousSurfaceCount = _surfaceCount;
  _segmentsPerUnit = std::max(_segmentsPerUnit, 0.01f);
  // At least two points, since the spacing and the shares divide by one less than the count. The
  // spacing then stretches so that the last point lies on the side: a width of 4.1 at 4 a unit
  // gives 17 points, 0.256 apart.
  _surfaceCount = std::max(2, static_cast<int>(std::lround(Width() * _segmentsPerUnit)) + 1);
  _ripples.Resize(_surfaceCount, Width() / (_surfaceCount - 1));

  Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
  if (!renderer) renderer = Object().AddComponent<MeshRenderer>();
  if (!renderer->GetMesh()) renderer->SetMesh(Mesh::Create());
  _mesh = renderer->GetMesh();
  std::vector<Vec3> positions(2 * _surfaceCount);
  std::vector<Vec2> uvs(positions.size());
  std::vector<Color32> colors(positions.size());
  std::vector<int> triangles;
  // The handles may have changed sides, so the smaller x counts as left; the rows below likewise
  // sort top and bottom.
  float left = std::min(_left.x, _right.x);
  for (int i = 0; i < _surfaceCount; ++i) {
    float share = static_cast<float>(i) / (_surfaceCount - 1);
    positions[i] = {left + share * Width(), std::min(_top.y, _bottom.y), 0};
    positions[_surfaceCount + i] = {positions[i].x, std::max(_top.y, _bottom.y), 0};
    uvs[i] = {share, 0};
    uvs[_surfaceCount + i] = {share, 1};
    colors[i] = Color32::From(_bottomColor);
    colors[_surfaceCount + i] = Color32::From(_topColor);
    if (i + 1 < _surfaceCount) {
      int below = i, above = _surfaceCount + i;
      triangles.insert(triangles.end(), {below, below + 1, above, above, below + 1, above + 1});
    }
  }
  _mesh->SetPositions(positions);
  _mesh->SetUvs(uvs);
  _mesh->SetColors(colors);
  _mesh->SetTriangles(triangles);
  BuildTop(positions, uvs);

  UpdateCollider();
  // The mesh now holds a flat surface, so the next late frame has to write the springs' heights
  // into it.
  _written = false;
}

void WaterPool::BuildTop(std::span<const Vec3> face, std::span<const Vec2> faceUvs) {
  Ref<SceneObject> top = Object().Find("Top");
  // The child is only hidden, to be used again if depth returns. Without a top mesh, WriteSurface
  // writes the face alone.
  if (_depthSegments <= 0) {
    if (top) top->SetActive(false);
    _topMesh = nullptr;
    _topRenderer = {};
    return;
  }
  if (!top) top = SceneObject::Create("Top", &Object());
  top->SetActive(true);
  _topRenderer = top->GetComponent<MeshRenderer>();
  if (!_topRenderer) {
    // Material, layer and order are taken from the face only when the renderer is first added; a
    // later rebuild leaves them alone.
    Ref<MeshRenderer> front = GetComponent<MeshRenderer>();
    _topRenderer = top->AddComponent<MeshRenderer>();
    _topRenderer->SetMaterial(front->SharedMaterial());
    _topRenderer->SetSortingLayer(front->GetSortingLayer());
    _topRenderer->SetOrder(front->Order() - 1);
    _topRenderer->SetMesh(Mesh::Create());
  }
  _topMesh = _topRenderer->GetMesh();
  int n = _surfaceCount, rows = _depthSegments + 1;
  std::vector<Vec3> positions(static_cast<size_t>(n) * rows);
  std::vector<Vec2> uvs(positions.size()), depths(positions.size());
  std::vector<int> triangles;
  for (int r = 0; r < rows; ++r) {
    for (int i = 0; i < n; ++i) {
      size_t at = static_cast<size_t>(r) * n + i;
      // Each row repeats the face's surface row further back: a length of 3 in 2 segments puts
      // rows at 0, 1.5 and 3.
      positions[at] = face[n + i] + Vec3(0, 0, _length * r / _depthSegments);
      uvs[at] = faceUvs[n + i];
      depths[at] = {faceUvs[n + i].x, static_cast<float>(r) / _depthSegments};
      if (r + 1 < rows && i + 1 < n) {
        int near = r * n + i, far = near + n;
        triangles.insert(triangles.end(), {near, far, near + 1, near + 1, far, far + 1});
      }
    }
  }
  _topMesh->SetPositions(positions);
  _topMesh->SetUvs(uvs);
  _topMesh->SetSecondUvs(depths);
  _topMesh->SetColor(Color32::From(_topColor));
  _topMesh->SetTriangles(triangles);
}

void WaterPool::UpdateCollider() {
  // The extra height is added at the top only: a pool from -0.5 to 0.5 with 0.5 extra is 1.5 high
  // and centred at 0.25, so it reaches from -0.5 to 1.
  float high = Height() + _colliderExtraHeight, middle = std::min(_top.y, _bottom.y) + high / 2;
  if (_use3DCollider) {
    Ref<BoxCollider3D> trigger = GetComponent<BoxCollider3D>();
    if (!trigger) trigger = Object().AddComponent<BoxCollider3D>();
    trigger->SetTrigger(true);
    trigger->SetSize({Width(), high, _length});
    trigger->SetCenter(Vec3(_bottom.x, middle, HasDepth() ? _length / 2 : 0) +
                       _colliderCenterOffset);
    return;
  }
  Ref<BoxCollider> trigger = GetComponent<BoxCollider>();
  if (!trigger) trigger = Object().AddComponent<BoxCollider>();
  trigger->SetTrigger(true);
  trigger->SetSize({Width(), high});
  trigger->SetOffset({_bottom.x, middle});
}

std::optional<float> WaterPool::GetWaterPeak(float x) const {
  const Mat4& toWorld = Object().LocalToWorld();
  // The handles and the points are in the object's space, so x goes there first and the height
  // found comes back to the world.
  Vec2 local(TransformPoint(glm::inverse(toWorld), {x, Object().Position().y, 0}));
  std::optional<float> ripple = _ripples.HeightAt(local.x - std::min(_left.x, _right.x));
  if (!ripple || !std::isfinite(local.x)) return std::nullopt;
  return TransformPoint(toWorld, {local.x, std::max(_top.y, _bottom.y) + *ripple, 0}).y;
}

void WaterPool::Ripple(float x, float width, float speed) {
  Vec3 local = TransformPoint(glm::inverse(Object().LocalToWorld()), {x, 0, 0});
  // The width is turned into the object's units, so 1 in the world is 0.5 at a scale of 2; the
  // speed is passed on as it is. Written this way round, the test also turns away a scale that is
  // not a number.
  float scale = std::abs(Object().WorldScale().x);
  if (!(scale > 0)) return;
  _ripples.Push(local.x - std::min(_left.x, _right.x), width / scale, speed);
  _sinceRipple = 0;
}

void WaterPool::OnPhysicsStep() {
  if (_stale) Rebuild();
  if (!_springs) return;
  // Must come before the springs move, as a press holds only until the next step. A body lying
  // across the surface also sets the count back each time, so the pool does not settle under it.
  RippleUnderBodies();
  _sinceRipple += StepSeconds;
  if (_sinceRipple < _settleSeconds) {
    if (_ripples.Step(StepSeconds, {_stiffness, _damping, _waveSpeed})) _written = false;
  } else if (_ripples.IsMoving()) {
    // The same count and spacing again, to lay the surface flat at once instead of letting it fade
    // further.
    _ripples.Resize(_surfaceCount, _ripples.Spacing());
    _written = false;
  }
}

// The surface gives under what lies in it, and where a body crosses it on its way in or out it
// goes with it a little.
void WaterPool::RippleUnderBodies() {
  // Only a flat box is looked for, so a pool without one gets no ripples from bodies here.
  Ref<BoxCollider> trigger = GetComponent<BoxCollider>();
  if (!trigger) return;
  const Mat4& toWorld = Object().LocalToWorld();
  Mat4 toLocal = glm::inverse(toWorld);
  float rest = TransformPoint(toWorld, {0, std::max(_top.y, _bottom.y), 0}).y;
  Vec3 scale = glm::abs(Object().WorldScale());
  ContactList::Instance().ForEachTouching(*trigger, [&](AnyCollider& other) {
    auto* collider = dynamic_cast<Collider*>(&other);
    Ref<Body> body = collider ? collider->GetBody() : nullptr;
    if (!body || collider->IsTrigger() || body->Type() != BodyType::Dynamic) return;
    Bounds bounds = collider->WorldBounds();
    float middle = (bounds.min.x + bounds.max.x) / 2, halfWidth = (bounds.max.x - bounds.min.x) / 2;
    // Pressing goes by the resting level, so a body wholly under it leaves no dip. The scales are
    // checked because they divide below.
    if (bounds.min.y < rest && bounds.max.y > rest && scale.x > 0 && scale.y > 0) {
      float along = TransformPoint(toLocal, {middle, rest, 0}).x - std::min(_left.x, _right.x);
      // Measured in the world and no deeper than the pool: a body 1 deep with a sag of 0.3 gives
      // 0.3, which is 0.15 in the object's units at a scale of 2.
      float depth = std::min((rest - bounds.min.y) * _sag, Height() * scale.y);
      _ripples.Press(along, halfWidth / scale.x, depth / scale.y);
      _sinceRipple = 0;
    }
    float speed = body->Velocity().y;
    if (std::abs(speed) < LeastRippleSpeed) return;
    // Unlike the press, this goes by the surface as it now stands, waves included. A body falling
    // at 5 with a ripple scale of 0.3 sends the points down at 1.5.
    std::optional<float> surface = GetWaterPeak(middle);
    if (!surface || bounds.min.y > *surface || bounds.max.y < *surface) return;
    Ripple(middle, halfWidth, speed * _rippleScale);
  });
}

void WaterPool::OnLateFrame() {
  if (_stale) Rebuild();
  if (_springs && !_written) WriteSurface();
}

void WaterPool::WriteSurface() {
  static std::vector<Vec3> positions;
  std::span<const Vertex> vertices = _mesh->Vertices();
  // Another vertex count means the mesh is not laid out as two rows of points. It is left as it
  // is, and since _written stays false the next frame tries again.
  if (vertices.size() != static_cast<size_t>(2 * _surfaceCount)) return;
  positions.resize(vertices.size());
  float top = std::max(_top.y, _bottom.y);
  for (size_t i = 0; i < vertices.size(); ++i) {
    positions[i] = vertices[i].position;
    if (i >= static_cast<size_t>(_surfaceCount))
      positions[i].y = top + _ripples.ShownHeight(i - _surfaceCount);
  }
  _mesh->SetPositions(positions);
  if (_topMesh) {
    static std::vector<Vec3> rows;
    std::span<const Vertex> top = _topMesh->Vertices();
    rows.resize(top.size());
    for (size_t i = 0; i < top.size(); ++i) {
      rows[i] = top[i].position;
      // The remainder finds the point within a row: with 17 points, vertex 40 is point 6 of row 2
      // and takes its height from face vertex 23.
      rows[i].y = positions[_surfaceCount + i % _surfaceCount].y;
    }
    _topMesh->SetPositions(rows);
  }
  _written = true;
}

}  // namespace engine
