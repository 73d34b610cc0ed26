/*
 * Runs a sea as one row of spring-held points that two drawn sides share. Build lays the points
 * and fits out both children, and runs again after a field change before a step or frame uses
 * them. Taps and callers push the points, the physics step moves them, and the late frame writes
 * the stretch in view into the back and front meshes. The swell is not stored in the points: it is
 * added from the clock where a height is read, for drawing and for GetWaterPeak alike.
 */
#include "engine/physics/water/SeaSurface.h"

#include <algorithm>

#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/view/Camera.h"
#include "engine/tasks/Time.h"

namespace engine {
namespace {

constexpr float StepSeconds = Time::PhysicsStepSeconds;
// How far above its resting surface the sea's triggers reach, for the crests of waves.
constexpr float Headroom = 2;
// Drawn beyond the camera's view, so that nothing is seen to appear.
constexpr float DrawnMargin = 1;
// In each column, from low to high: the lower edge, the underside of the water line, the surface.
constexpr int Rows = 3;

}  // namespace

void SeaSurface::OnCreate() {
  Gestures::On(GestureType::Tap).Add(this, &SeaSurface::OnTap);
  Build();
}

void SeaSurface::Build() {
  _built = true;
  _spacing = std::max(_spacing, 0.01f);
  _width = std::max(_width, _spacing);
  // Rounded up, with one more for the far end: a width of 1000 at a spacing of 0.25 gives 4001
  // points.
  _ripples.Resize(static_cast<size_t>(std::ceil(_width / _spacing)) + 1, _spacing);
  _back = Side("Backwater", _backOrder, 1);
  _front = Side("Frontwater", _frontOrder, _frontAlpha);
  if (!_front->GetComponent<Buoyancy>()) _front->AddComponent<Buoyancy>();
  _front->GetComponent<Buoyancy>()->SetDensity(_density);
  _front->GetComponent<Buoyancy>()->SetDrag(_drag, _angularDrag);
  _frontMesh = _front->GetComponent<MeshRenderer>()->GetMesh();
  _backMesh = _back->GetComponent<MeshRenderer>()->GetMesh();
  // No real stretch starts at -1, so the next drawing cannot take the meshes for up to date.
  _frontDrawn = _backDrawn = {-1, -1};
  _moved = true;
}

Ref<SceneObject> SeaSurface::Side(const char* name, int order, float alpha) {
  Ref<SceneObject> side = Object().Find(name);
  if (!side) side = SceneObject::Create(name, Object());
  Ref<MeshRenderer> renderer = side->GetComponent<MeshRenderer>();
  if (!renderer) renderer = side->AddComponent<MeshRenderer>();
  if (!renderer->GetMesh()) renderer->SetMesh(Mesh::Create());
  renderer->SetOrder(order);
  renderer->SetColor({1, 1, 1, alpha});
  Ref<BoxCollider> trigger = side->GetComponent<BoxCollider>();
  if (!trigger) trigger = side->AddComponent<BoxCollider>();
  trigger->SetTrigger(true);
  trigger->SetSize({_width, _depth + Headroom});
  // With a depth of 5 the box is 7 high and centred at -1.5, so it reaches from the bottom at -5
  // to 2 above rest.
  trigger->SetOffset({0, (Headroom - _depth) / 2});
  // Behind what floats, so that a finger takes hold of that rather than of the water.
  trigger->SetPickPlace(SortingPlace{renderer->GetSortingLayer(), _backOrder - 1});
  return side;
}

std::optional<float> SeaSurface::GetWaterPeak(float x) const {
  std::optional<float> height = _ripples.HeightAt(x - Left());
  return height ? std::optional(Level() + *height + Swell(x)) : std::nullopt;
}

float SeaSurface::Swell(float x) const {
  // A length of zero or less counts as no swell, which also keeps the division below valid. A
  // length of 8 at a speed of 1.5 brings a crest past a fixed x about every 5.3 seconds.
  if (_swellHeight == 0 || _swellLength <= 0) return 0;
  float phase = (x - _swellSpeed * static_cast<float>(_seconds)) / _swellLength;
  return _swellHeight * std::sin(2 * Pi * phase);
}

void SeaSurface::GenerateWave(Vec3 position, float width, float velocity) {
  if (!_built) Build();
  _ripples.Push(position.x - Left(), width, velocity);
  _moved = true;
}

void SeaSurface::Splash(float x) {
  // Read before the push, and also the test for whether x lies on the sea: beyond its ends there
  // is neither wave nor splash.
  std::optional<float> height = GetWaterPeak(x);
  if (!height) return;
  GenerateWave({x, *height, 0}, _tapWidth, _tapSpeed);
  ShowSplash({x, *height, Object().Position().z});
}

void SeaSurface::ShowSplash(Vec3 place) {
  if (_splash) {
    // Only a fresh activation starts the effect again, so one still shown from the last splash has
    // to go off first. The event is raised even when no effect is set.
    _splash->SetActive(false);
    _splash->SetPosition(place);
    _splash->SetActive(true);
  }
  Splashed(place);
}

void SeaSurface::OnTap(Gesture& gesture) {
  if (!IsActiveAndEnabled() || !gesture.pickedObject) return;
  if (gesture.pickedObject != _front && gesture.pickedObject != _back) return;
  Splash(gesture.WorldPoint(Object().Position().z).x);
}

void SeaSurface::OnPhysicsStep() {
  if (!_built) Build();
  _seconds += StepSeconds;
  bool moved = _ripples.Step(StepSeconds, {_stiffness, _damping, _waveSpeed});
  // The swell shifts the surface without the springs taking part, so it asks for a redraw even
  // when they are calm.
  _moved = moved || _swellHeight != 0;
  // One more drawing, of the calm.
  if (moved && !_ripples.IsMoving()) _frontDrawn = _backDrawn = {-1, -1};
}

void SeaSurface::OnLateFrame() {
  if (!_built) Build();
  if (!_front || !_back) return;
  Draw(*_back, *_backMesh, 0, _depth, _backDrawn);
  // Only a band, since most of the screen is sea and the pixels cost.
  Draw(*_front, *_frontMesh, _frontDrop, std::min(_frontDepth, _depth), _frontDrawn);
}

// Only what the camera sees, one column of three vertices at each point of the surface.
void SeaSurface::Draw(SceneObject& side, Mesh& mesh, float drop, float depth,
                      std::pair<int, int>& drawn) {
  int first = 0, last = static_cast<int>(_ripples.Count()) - 1;
  Ref<Camera> camera = Camera::Main();
  // Nobody would see it.
  if (!camera) return;
  if (camera->IsOrthographic()) {
    float middle = camera->Object().Position().x;
    float half = camera->OrthographicSize() * camera->Aspect() + DrawnMargin;
    // Rounded outwards to whole points, then kept within the row. With Left at -500, a spacing of
    // 0.25, the camera at 0 and a half width of 11, points 1956 to 2044 are drawn.
    first = std::max(first, static_cast<int>(std::floor((middle - half - Left()) / _spacing)));
    last = std::min(last, static_cast<int>(std::ceil((middle + half - Left()) / _spacing)));
  }
  if (first >= last) return mesh.Clear();
  // The exchange hands back the old stretch while the right side refers to the variable already
  // changed, so this compares the last drawing with the present one.
  if (std::exchange(drawn, {first, last}) == drawn && !_moved) return;

  static std::vector<Vec3> positions;
  static std::vector<Color32> colors;
  static std::vector<int> triangles;
  int columns = last - first + 1;
  positions.resize(columns * Rows);
  colors.resize(columns * Rows);
  Color32 top = Color32::From(_topColor), line = Color32::From(_lineColor);
  // A band fades out downwards over the water behind it.
  Color32 bottom = depth < _depth ? Color32{top.r, top.g, top.b, 0} : Color32::From(_bottomColor);
  float origin = side.Position().x;
  for (int column = 0; column < columns; ++column) {
    float x = Left() + (first + column) * _spacing;
    float surface = _ripples.Height(first + column) + Swell(x) - drop;
    float local = x - origin;
    Vec3* at = &positions[column * Rows];
    // A band keeps its thickness and bends with the surface, while the full depth ends in a flat
    // bottom. At rest, a drop of 0.18 and a depth of 1.5 put a band's lower edge at -1.68.
    at[0] = {local, depth < _depth ? surface - depth : -_depth, 0};
    at[1] = {local, surface - _lineWidth, 0};
    at[2] = {local, surface, 0};
    std::ranges::copy(std::array{bottom, top, line}, &colors[column * Rows]);
  }
  mesh.SetPositions(positions);
  mesh.SetColors(colors);
  // The indices depend only on the number of columns, so scrolling by whole points keeps them: 89
  // columns take 88 * 2 * 6 = 1056.
  if (mesh.Triangles().size() != static_cast<size_t>((columns - 1) * (Rows - 1) * 6)) {
    triangles.clear();
    for (int column = 0; column + 1 < columns; ++column) {
      for (int row = 0; row + 1 < Rows; ++row) {
        // Vertices are numbered up each column, so b is the same row one column on: column 1, row
        // 0 gives 3 and 6, and the triangles 3, 6, 4 and 4, 6, 7.
        int a = column * Rows + row, b = a + Rows;
        triangles.insert(triangles.end(), {a, b, a + 1, a + 1, b, b + 1});
      }
    }
    mesh.SetTriangles(triangles);
  }
}

}  // namespace engine
