#include "bookplayer/flipbook/Cover.h"

#include <cmath>

namespace BookPlayer::FlipBook {
namespace {

constexpr float Pi = 3.14159265f, DegreesPerRadian = 57.29578f;
// The boards stand beyond the pages by more than the page block is high, so that the cover's edge
// shows round a thick block too, which stands nearer the camera.
constexpr float BoardMargin = 0.18f;
constexpr float BoardOuter = Cover::SPINE_HALF + Cover::PAGE_WIDTH + BoardMargin;
constexpr float BoardHalfHeight = Cover::PAGE_HEIGHT / 2 + BoardMargin;
constexpr float PageHalfHeight = Cover::PAGE_HEIGHT / 2;
constexpr float PageOuter = Cover::SPINE_HALF + Cover::PAGE_WIDTH;
// What lifts a page above its block and the sheet above the pages, against flicker.
constexpr float PageLift = 0.002f, SheetLift = 0.006f, SheetHalfThickness = 0.0015f;
// How far the outer part of the turning sheet runs ahead of the part at the spine, in radians at
// the sheet's upright, for its top edge and its bottom one.
constexpr float LeadTop = 0.35f, LeadBottom = 0.75f;
constexpr int BindingSegments = 8;
// The book is drawn back to front, without a depth test, which would cost a copy of the screen:
// the binding, then each half from its board up, a half that lies turned over the other after it
// and from its page up, and the binding of a closed book, which wraps the pages, after both. The
// turning sheet (2900) and a standing page's pictures come later.
constexpr int BindingQueue = 2000, HalfQueue = 2010, ClosedBindingQueue = 2100,
              TurnedHalfQueue = 2050, QueueStep = 10;
// The sides of the page block are shaded a little, so that they read as paper seen edge-on.
constexpr Color32 White{255, 255, 255, 255}, Edge{225, 220, 210, 255}, Gutter{215, 215, 215, 255},
    Board{255, 255, 255, 255};

// Four corners, anticlockwise as seen from where the face looks.
struct Face {
  Vec3 p[4];
  Vec2 uv[4];
  Color32 color = White;
};

class Builder {
 public:
  explicit Builder(int subMeshes) : _indices(subMeshes) {}

  void Add(int subMesh, const Face& face) {
    int first = static_cast<int>(_vertices.size());
    for (int i = 0; i < 4; ++i) _vertices.push_back({face.p[i], face.uv[i], face.color});
    for (int i : {0, 1, 2, 0, 2, 3}) _indices[subMesh].push_back(first + i);
  }
  std::vector<Vertex>& Vertices() { return _vertices; }
  std::vector<int>& Indices(int subMesh) { return _indices[subMesh]; }

  void WriteTo(Mesh& mesh) const {
    mesh.SetVertices(_vertices);
    for (int i = 0; i < std::ssize(_indices); ++i) mesh.SetTriangles(_indices[i], i);
  }

 private:
  std::vector<Vertex> _vertices;
  std::vector<std::vector<int>> _indices;
};

// A box's faces but the top and bottom: x from `inner` to `outer` (either sign), z across the page.
void AddSides(Builder& builder, int subMesh, float inner, float outer, float halfZ, float bottom,
              float top, Color32 color) {
  auto side = [&](Vec3 a, Vec3 b) {
    builder.Add(
        subMesh,
        {{a, b, {b.x, top, b.z}, {a.x, top, a.z}}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, color});
  };
  side({inner, bottom, -halfZ}, {outer, bottom, -halfZ});
  side({outer, bottom, -halfZ}, {outer, bottom, halfZ});
  side({outer, bottom, halfZ}, {inner, bottom, halfZ});
}

// A flat rectangle at height y, its texture's u running from `u0` at x0 to `u1` at x1.
Face Flat(float x0, float x1, float y, float halfZ, float u0, float u1, Color32 color = White) {
  return {{{x0, y, -halfZ}, {x1, y, -halfZ}, {x1, y, halfZ}, {x0, y, halfZ}},
          {{u0, 0}, {u1, 0}, {u1, 1}, {u0, 1}},
          color};
}

Vec3 Rotated(Vec3 point, Vec3 pivot, float degrees) {
  float a = degrees / DegreesPerRadian, c = std::cos(a), s = std::sin(a);
  Vec3 d = point - pivot;
  return pivot + Vec3(d.x * c - d.y * s, d.x * s + d.y * c, d.z);
}

}  // namespace

Cover::Part Cover::MakePart(const char* name, Ref<SceneObject> parent,
                            std::span<const std::shared_ptr<Material>> materials) {
  Part part;
  part.object = SceneObject::Create(name, parent);
  part.object->SetLayer(Object().Layer());
  part.renderer = part.object->AddComponent<MeshRenderer>();
  part.renderer->SetMesh(part.mesh);
  part.renderer->SetMaterials(materials);
  return part;
}

void Cover::OnCreate() {
  auto copy = [](const std::vector<std::shared_ptr<Material>>& from,
                 std::vector<std::shared_ptr<Material>>& to, size_t count) {
    to.clear();
    for (size_t i = 0; i < count; ++i) {
      const std::shared_ptr<Material>& source =
          from.empty() ? nullptr : from[std::min(i, from.size() - 1)];
      to.push_back(source ? source->Clone() : std::make_shared<Material>());
    }
  };
  copy(coverMaterials, coverMaterialsInstance, 5);
  copy(pagesMaterials, pagesMaterialsInstance, 3);
  copy(flippingPageMaterials, flippingPageMaterialsInstance, 2);

  _leftHalf = SceneObject::Create("LeftHalf", Object());
  _rightHalf = SceneObject::Create("RightHalf", Object());
  for (const Ref<SceneObject>& half : {_leftHalf, _rightHalf}) {
    half->SetLayer(Object().Layer());
    half->SetLocalPosition({0, HalfHeight(), 0});
  }
  auto& cover = coverMaterialsInstance;
  auto& pages = pagesMaterialsInstance;
  _leftCover = MakePart("FrontCover", _leftHalf, std::array{cover[0]});
  _rightCover = MakePart("BackCover", _rightHalf, std::array{cover[1]});
  _leftBoard = MakePart("LeftBoard", _leftHalf, std::array{cover[2]});
  _rightBoard = MakePart("RightBoard", _rightHalf, std::array{cover[3]});
  _binding = MakePart("Binding", Object(), std::array{cover[4]});
  _leftBlock = MakePart("LeftBlock", _leftHalf, std::array{pages[0]});
  _rightBlock = MakePart("RightBlock", _rightHalf, std::array{pages[0]});
  _leftPage = MakePart("LeftPage", _leftHalf, std::array{pages[1]});
  _rightPage = MakePart("RightPage", _rightHalf, std::array{pages[2]});
  _sheet = MakePart("FlippingPage", Object(), flippingPageMaterialsInstance);
  leftPageGo = _leftPage.object;
  rightPageGo = _rightPage.object;
  flippingPageGo = _sheet.object;
  flippingPageGo->SetActive(false);
  _leftCollider = leftPageGo->AddComponent<MeshCollider>();
  _rightCollider = rightPageGo->AddComponent<MeshCollider>();
  BuildHalves();
  BuildBinding();
  PlaceHalves();
}

void Cover::OnDestroy() {
  coverMaterialsInstance.clear();
  pagesMaterialsInstance.clear();
  flippingPageMaterialsInstance.clear();
}

void Cover::ApplyMaterials() {
  auto& cover = coverMaterialsInstance;
  auto& pages = pagesMaterialsInstance;
  _leftCover.renderer->SetMaterials(std::array{cover[0]});
  _rightCover.renderer->SetMaterials(std::array{cover[1]});
  _leftBoard.renderer->SetMaterials(std::array{cover[2]});
  _rightBoard.renderer->SetMaterials(std::array{cover[3]});
  _binding.renderer->SetMaterials(std::array{cover[4]});
  _leftBlock.renderer->SetMaterials(std::array{pages[0]});
  _rightBlock.renderer->SetMaterials(std::array{pages[0]});
  _leftPage.renderer->SetMaterials(std::array{pages[1]});
  _rightPage.renderer->SetMaterials(std::array{pages[2]});
  SetSheetMaterials();
}

void Cover::SetSheetMaterials() {
  std::array faces{flippingPageMaterialsInstance[0], flippingPageMaterialsInstance[1]};
  if (_facesSwapped) std::swap(faces[0], faces[1]);
  _sheet.renderer->SetMaterials(faces);
}

// Which half lies on top, and each half's parts in the order they are seen in.
void Cover::OrderParts() {
  auto set = [](const Part& part, int queue) {
    for (const std::shared_ptr<Material>& material : part.renderer->Materials()) {
      if (material) material->SetQueue(queue);
    }
  };
  set(_binding, std::abs(progress) > 0.5f ? ClosedBindingQueue : BindingQueue);
  for (bool left : {true, false}) {
    bool turned = left ? progress > 0.5f : progress < -0.5f;
    const Part* parts[] = {left ? &_leftCover : &_rightCover, left ? &_leftBoard : &_rightBoard,
                           left ? &_leftBlock : &_rightBlock, left ? &_leftPage : &_rightPage};
    for (int i = 0; i < 4; ++i) {
      set(*parts[i], turned ? TurnedHalfQueue + (3 - i) * QueueStep : HalfQueue + i * QueueStep);
    }
  }
}

void Cover::OnLateFrame() {
  progress = std::clamp(progress, -1.f, 1.f);
  if (materialsChanged) {
    ApplyMaterials();
    materialsChanged = false;
    if (std::exchange(activateFlippingPages, false)) sheetShown = true;
  }
  if (bookProgress != _builtBookProgress) BuildHalves();
  if (progress != _builtProgress) {
    PlaceHalves();
    BuildBinding();
  }
  bool turning = pagesProgress > 0 && pagesProgress < 1;
  if (turning && (pagesProgress != _builtPagesProgress || flipSide != _builtSide ||
                  bookProgress != _builtBookProgress)) {
    BuildSheet();
  }
  flippingPageGo->SetActive(turning && sheetShown);
  OrderParts();
  _builtBookProgress = bookProgress;
  _builtPagesProgress = pagesProgress;
  _builtSide = flipSide;
  PlaceShadow();
  MeasureCenter();
}

// Each half in the space of its hinge, which lies halfway up the closed book.
void Cover::BuildHalves() {
  float h = HalfHeight();
  for (bool left : {true, false}) {
    float sign = left ? -1 : 1;
    float stack = left ? LeftStack() : RightStack();
    Builder outside(1), board(1), block(1), page(1);
    // The outside faces the table; its picture reads upright once that side is turned up.
    outside.Add(0, Flat(sign * SPINE_HALF, sign * BoardOuter, -h, BoardHalfHeight, left ? 0 : 1,
                        left ? 1 : 0, Board));
    board.Add(0, Flat(sign * BoardOuter, sign * SPINE_HALF, COVER_THICKNESS - h, BoardHalfHeight,
                      left ? 0 : 1, left ? 1 : 0, Board));
    AddSides(board, 0, sign * SPINE_HALF, sign * BoardOuter, BoardHalfHeight, -h,
             COVER_THICKNESS - h, Edge);
    AddSides(block, 0, sign * SPINE_HALF, sign * PageOuter, PageHalfHeight, COVER_THICKNESS - h,
             COVER_THICKNESS + stack - h, Edge);
    float top = COVER_THICKNESS + stack + PageLift - h;
    page.Add(0, Flat(sign * PageOuter, sign * SPINE_HALF, top, PageHalfHeight, left ? 0 : 1,
                     left ? 1 : 0));
    // The page bends down into the gutter, so that no board shows between the two.
    float gutter = COVER_THICKNESS + PageLift - h, edge = left ? 1 : 0;
    page.Add(0, {{{sign * SPINE_HALF, top, -PageHalfHeight},
                  {0, gutter, -PageHalfHeight},
                  {0, gutter, PageHalfHeight},
                  {sign * SPINE_HALF, top, PageHalfHeight}},
                 {{edge, 0}, {edge, 0}, {edge, 1}, {edge, 1}},
                 Gutter});
    // Darkening only towards the spine, it reads as the page's curve and not as a block.
    std::vector<Vertex>& bent = page.Vertices();
    for (size_t i : {bent.size() - 4, bent.size() - 1}) bent[i].color = White;
    (left ? leftPageBounds : rightPageBounds) = Bounds::FromCenter(
        {sign * (SPINE_HALF + PAGE_WIDTH / 2), top, 0}, {PAGE_WIDTH, 0, PAGE_HEIGHT});
    outside.WriteTo(*(left ? _leftCover : _rightCover).mesh);
    board.WriteTo(*(left ? _leftBoard : _rightBoard).mesh);
    block.WriteTo(*(left ? _leftBlock : _rightBlock).mesh);
    page.WriteTo(*(left ? _leftPage : _rightPage).mesh);
  }
  UpdateLeftPageCollider();
  UpdateRightPageCollider();
}

void Cover::UpdateLeftPageCollider() { _leftCollider->SetMesh(_leftPage.mesh); }

void Cover::UpdateRightPageCollider() { _rightCollider->SetMesh(_rightPage.mesh); }

// Closing turns one half over the spine onto the other.
void Cover::PlaceHalves() {
  _leftHalf->SetLocalAngles({0, 0, progress > 0 ? -progress * 180 : 0});
  _rightHalf->SetLocalAngles({0, 0, progress < 0 ? -progress * 180 : 0});
  _builtProgress = progress;
}

// A strip from the right board's inner edge to the left one's, bent round the hinge.
void Cover::BuildBinding() {
  Vec3 pivot(0, HalfHeight(), 0);
  float turned = std::abs(progress) * 180;
  Builder builder(1);
  std::vector<Vec3> points;
  for (int k = 0; k <= BindingSegments; ++k) {
    float f = float(k) / BindingSegments;
    Vec3 base(SPINE_HALF * (1 - 2 * f), 0, 0);
    float angle = progress > 0 ? -turned * f : turned * (1 - f);
    points.push_back(Rotated(base, pivot, angle));
  }
  for (int k = 0; k < BindingSegments; ++k) {
    Vec3 a = points[k], b = points[k + 1];
    float u0 = float(k) / BindingSegments, u1 = float(k + 1) / BindingSegments;
    builder.Add(0, {{{a.x, a.y, -BoardHalfHeight},
                     {b.x, b.y, -BoardHalfHeight},
                     {b.x, b.y, BoardHalfHeight},
                     {a.x, a.y, BoardHalfHeight}},
                    {{u0, 0}, {u1, 0}, {u1, 1}, {u0, 1}},
                    Board});
  }
  builder.WriteTo(*_binding.mesh);
}

// The sheet turns about the spine, its outer part running ahead, as if lifted by its corner.
void Cover::BuildSheet() {
  float t = std::clamp(pagesProgress, 0.f, 1.f);
  bool forwards = flipSide == FlipSide::right2left;
  // From the block it leaves to the one it lands on.
  float from = COVER_THICKNESS + (forwards ? RightStack() : LeftStack());
  float to = COVER_THICKNESS + (forwards ? LeftStack() : RightStack());
  float hinge = from + (to - from) * t + SheetLift;
  float turn = t * Pi, lift = std::sin(turn);
  float mirror = forwards ? 1 : -1;
  constexpr int Columns = COLUMNS + 1, Rows = ROWS + 1;
  constexpr float Step = PageOuter / COLUMNS;

  Builder builder(2);
  std::vector<Vertex>& vertices = builder.Vertices();
  vertices.resize(2 * ALL_ROWS);
  for (int r = 0; r < Rows; ++r) {
    float across = float(r) / ROWS;
    float z = -PageHalfHeight + across * PAGE_HEIGHT;
    float lead = LeadBottom + (LeadTop - LeadBottom) * across;
    Vec2 point(0, hinge);
    for (int c = 0; c < Columns; ++c) {
      float s = float(c) / COLUMNS;
      float angle = std::clamp(turn + lift * lead * s, 0.f, Pi);
      if (c > 0) {
        float middle = std::clamp(turn + lift * lead * (s - 0.5f / COLUMNS), 0.f, Pi);
        point += Step * Vec2(std::cos(middle), std::sin(middle));
      }
      Vec2 normal(-std::sin(angle), std::cos(angle));
      float u = std::clamp((s * PageOuter - SPINE_HALF) / PAGE_WIDTH, 0.f, 1.f);
      int index = r * Columns + c;
      for (int side = 0; side < 2; ++side) {
        // The right face lies up while the sheet is on the right.
        bool rightFace = side == 1;
        float offset = (rightFace == forwards ? 1 : -1) * SheetHalfThickness;
        Vec2 p = point + offset * normal;
        vertices[side * ALL_ROWS + index] = {
            {mirror * p.x, p.y, z}, {rightFace ? u : 1 - u, across}, White};
      }
      if (r == 0 && c == COLUMNS) flipPageCornerCenter = {mirror * point.x, point.y, z};
    }
  }
  // Of each quad only the face towards the eye is drawn, outer quads after inner ones. The face
  // that the sheet's outer edge shows goes in the second sub-mesh, so that it is drawn last.
  auto seenSide = [&](int r, int c) {
    int i = r * Columns + c;
    Vec3 a = vertices[ALL_ROWS + i].position;
    Vec3 normal = glm::cross(vertices[ALL_ROWS + i + 1].position - a,
                             vertices[ALL_ROWS + i + Columns].position - a);
    bool leftFaceThere = glm::dot(vertices[i].position - a, normal) > 0;
    bool eyeThere = glm::dot(viewer - a, normal) > 0;
    return leftFaceThere == eyeThere ? 0 : 1;
  };
  int outer = seenSide(ROWS / 2, COLUMNS - 1);
  bool swapped = outer == 0;
  for (int r = 0; r < ROWS; ++r) {
    for (int c = 0; c < COLUMNS; ++c) {
      int side = seenSide(r, c);
      int a = side * ALL_ROWS + r * Columns + c, b = a + 1, d = a + Columns, e = d + 1;
      int subMesh = (side == outer) ? 1 : 0;
      builder.Indices(subMesh).insert(builder.Indices(subMesh).end(), {a, b, e, a, e, d});
    }
  }
  if (std::exchange(_facesSwapped, swapped) != swapped) SetSheetMaterials();
  builder.WriteTo(*_sheet.mesh);
  flipPageAngle = (forwards ? t : 1 - t) * 180;
}

// The shadow of the cover narrows to the half on which the closed book lies.
void Cover::PlaceShadow() {
  if (!shadow) return;
  float s = std::clamp(1.09f * std::sin(progress * 90 / DegreesPerRadian), -1.f, 1.f);
  shadow->SetLocalScale({1 - 0.5f * std::abs(s), 1, 1});
  Vec3 place = shadow->LocalPosition();
  shadow->SetLocalPosition({BoardOuter / 2 * s, place.y, place.z});
}

void Cover::MeasureCenter() {
  Vec3 sum(0);
  for (const Ref<SceneObject>& page : {leftPageGo, rightPageGo}) {
    const Bounds& bounds = page->GetComponent<MeshRenderer>()->GetMesh()->LocalBounds();
    for (float x : {bounds.min.x, bounds.max.x}) {
      sum += page->TransformPoint({x, bounds.max.y, 0});
    }
  }
  bookCenter = sum / 4.f;
}

}  // namespace BookPlayer::FlipBook
