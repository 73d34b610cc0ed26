/*
 * Fits root canvases to the screen or their camera, and walks the tree below a canvas to draw it,
 * find the graphic under a point or measure it. The three walks build a Node per object, which
 * carries the group effect down and leaves out inactive objects and canvases that are disabled or
 * sort themselves. Drawing and hit testing visit objects in the same order, so what is drawn last
 * is touched first. Mode, camera and scale come from the root canvas, so nested ones are not
 * fitted.
 */
#include "engine/canvas/Canvas.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasRaycaster.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/graphics/Masks.h"
#include "engine/render/Roster.h"
#include "engine/scene/Application.h"
#include "engine/tasks/Phase.h"

namespace engine {
namespace {

const FrameStep fitCanvases(
    Phase::Layout, [] { Roster<Canvas>::ForEachEnabled([](Canvas& canvas) { canvas.Fit(); }); },
    Layout::StepOrder - 1);

// One object of a canvas's tree, with those of its roles that are in force.
struct Node {
  Node(const SceneObject& object, CanvasGroup::Effect above) : object(object), effect(above) {
    RectTransform* rect = RectTransform::On(object);
    if (!rect) return;
    const RectTransform::Roles& roles = rect->GetRoles();
    // Kept even when disabled, so that ForEachChild can tell a disabled canvas, which hides its
    // subtree, from no canvas at all.
    canvas = roles.canvas;
    graphic = IfEnabled(roles.graphic);
    // A mask counts only with an enabled graphic beside it, so DrawTree can draw that graphic for
    // a mask without a null check.
    mask = graphic ? IfEnabled(roles.mask) : nullptr;
    rectMask = IfEnabled(roles.rectMask);
    if (IfEnabled(roles.group)) effect = roles.group->Combine(above);
  }

  explicit Node(const Canvas& top)
      : Node(top.Object(), CanvasGroup::EffectOn(top.Object().Parent().Get())) {}

  // Leaves out those that are hidden, or drawn by a canvas of their own.
  template <class Visit>
  void ForEachChild(Visit visit) const {
    for (const SceneObject& each : object.Children()) {
      if (!each.IsActive()) continue;
      Node child(each, effect);
      if (!child.canvas || (child.canvas->IsEnabled() && !child.canvas->OverridesSorting())) {
        visit(child);
      }
    }
  }

  const SceneObject& object;
  CanvasGroup::Effect effect;
  const Canvas* canvas = nullptr;
  Graphic* graphic = nullptr;
  const Mask* mask = nullptr;
  const RectMask* rectMask = nullptr;
};

// `clip` holds the pixels that rectangle masks leave; most of a long list lies outside it.
void DrawTree(const Node& node, Batcher& batcher, std::optional<Rect> clip) {
  const View& view = batcher.GetView();
  auto draw = [&](Color color) {
    Guarded("Draw", node.graphic, [&] { node.graphic->Draw(batcher, color); });
  };

  if (node.graphic && (!node.mask || node.mask->ShowsGraphic())) {
    Color color = node.graphic->ShownColor(node.effect.alpha);
    if (color.a > 0 && (!clip || clip->Overlaps(PixelsOf(*node.graphic, view)))) draw(color);
  }
  if (node.rectMask) {
    Rect pixels = PixelsOf(*node.rectMask, view);
    // `clip` is this call's own copy, so the narrowing holds for the subtree and not for siblings.
    // The object's own graphic, drawn above, is not clipped by it.
    clip = clip ? clip->Intersection(pixels) : pixels;
    batcher.PushClip(node.object.LocalToWorld(), node.rectMask->Area());
  }
  if (node.mask) {
    batcher.BeginMask();
    // The mask's shape is drawn in full white even where the graphic itself was transparent or
    // skipped above.
    draw(Color::White);
    batcher.ApplyMask();
  }
  node.ForEachChild([&](const Node& child) { DrawTree(child, batcher, clip); });
  if (node.mask) batcher.EndMask();
  if (node.rectMask) batcher.PopClip();
}

// A later hit replaces an earlier one, so the last in drawing order wins. The object's own graphic
// is tested before its masks, which only end the search among its children.
void FindTopmost(const Node& node, const Ray& ray, Graphic*& topmost) {
  if (node.graphic || node.rectMask) {
    const RectTransform& rect = *RectTransform::On(node.object);
    std::optional<Vec2> point = rect.Intersect(ray);
    if (point && node.graphic && node.graphic->IsRaycastTarget() && node.effect.blocksRaycasts &&
        node.graphic->IsHitAt(*point)) {
      topmost = node.graphic;
    }
    if (node.rectMask && !(point && node.rectMask->Area().Contains(*point))) return;
    // A mask is tested by its whole rectangle, not by the shape that its graphic draws.
    if (node.mask && !(point && rect.LocalRect().Contains(*point))) return;
  }
  node.ForEachChild([&](const Node& child) { FindTopmost(child, ray, topmost); });
}

void Enclose(const Node& node, Bounds& bounds) {
  if (node.graphic) {
    Rect area = node.graphic->Area();
    Bounds box = Bounds{{area.Min(), 0}, {area.Max(), 0}}.Transformed(node.object.LocalToWorld());
    bounds.Encapsulate(box.min);
    bounds.Encapsulate(box.max);
  }
  node.ForEachChild([&](const Node& child) { Enclose(child, bounds); });
}

// The nearest at or above the object, enabled or not.
Canvas* CanvasAround(Ref<SceneObject> object) {
  return object ? object->GetComponentInParent<Canvas>(Search::All).Get() : nullptr;
}

}  // namespace

Canvas::Canvas() { Roster<Canvas>::Join(*this); }

// Climbs to the outermost canvas even after it has found the drawing one, since a disabled canvas
// further up hides everything. With A around B around C, where only B overrides sorting, an object
// in C is drawn by B, or by none if A is disabled.
Ref<Canvas> Canvas::Drawing(const SceneObject& object) {
  Canvas* drawing = nullptr;
  for (Canvas* canvas = object.GetComponentInParent<Canvas>(Search::All).Get(); canvas;) {
    if (!canvas->IsActiveAndEnabled()) return {};
    Canvas* outer = CanvasAround(canvas->Object().Parent());
    if (!drawing && (canvas->_overrideSorting || !outer)) drawing = canvas;
    canvas = outer;
  }
  return drawing;
}

const Canvas& Canvas::Root() const {
  const Canvas* outer = CanvasAround(Object().Parent());
  return outer ? outer->Root() : *this;
}

void Canvas::SetMode(CanvasMode mode) {
  _mode = mode;
  Fit();
}

Ref<Camera> Canvas::GetCamera() const {
  const Canvas& root = Root();
  if (root._mode == CanvasMode::Screen) return {};
  return root._camera ? root._camera : Camera::Showing(root.Object());
}

void Canvas::SetCamera(Ref<Camera> camera) {
  _camera = camera;
  Fit();
}

void Canvas::SetDistance(float distance) {
  _distance = distance;
  Fit();
}

void Canvas::Fit() {
  // Reset first, so that world and nested canvases end up with 1.
  _scaleFactor = 1;
  if (_mode == CanvasMode::World || !IsRoot()) return;

  Ref<Camera> camera = GetCamera();
  Vec2 pixels = camera ? camera->PixelSize() : Screen::Size();
  if (auto scaler = GetComponent<CanvasScaler>(); scaler && scaler->IsEnabled()) {
    _scaleFactor = scaler->PixelsPerUnit(pixels);
  }

  SceneObject& object = Object();
  RectTransform& rect = RectTransform::Of(object);
  // For 2048 by 1440 pixels and a factor of 2 the rectangle is 1024 by 720 units, and the scale of
  // 2 set below spreads it over the pixels again.
  rect.SetSize(pixels / _scaleFactor);
  Vec3 position(pixels * rect.Pivot(), 0);
  float scale = _scaleFactor;
  if (camera) {
    position = camera->ViewportToWorld({rect.Pivot(), _distance});
    // The height of the view at `_distance`. With a 60 degree field and a distance of 5 it is
    // about 5.77 world units, which the canvas's full pixel height is scaled down to.
    float height = camera->IsOrthographic()
                       ? 2 * camera->OrthographicSize()
                       : 2 * _distance * std::tan(camera->FieldOfView() / 2 * DegreesToRadians);
    scale *= height / pixels.y;
  }
  object.SetPosition(position);
  object.SetRotation(camera ? camera->Object().Rotation() : Quat(1, 0, 0, 0));
  float inherited = object.Parent() ? object.Parent()->WorldScale().y : 1;
  // Dividing cancels the scale inherited from the parent. A parent scaled to zero cannot be
  // cancelled, so the local scale is then left as it was.
  if (inherited != 0) object.SetLocalScale(Vec3(scale / inherited));
}

std::optional<View> Canvas::GetView() const {
  if (IsOverlay()) return View::Overlay(Screen::Size());
  Ref<Camera> camera = GetCamera();
  if (!IfEnabled(camera.Get()) || camera->Target()) return std::nullopt;
  return camera->GetView();
}

Ray Canvas::ScreenRay(Vec2 screen) const {
  Ref<Camera> camera = GetCamera();
  // Without a camera a pixel is a world unit, so the ray starts at the pixel itself and runs along
  // z.
  return camera ? camera->ScreenRay(screen) : Ray{{screen, 0}, {0, 0, 1}};
}

Ref<Graphic> Canvas::GraphicAt(Vec2 screen) const {
  Graphic* topmost = nullptr;
  // A nested canvas that an outer one draws is blank, so it leaves its graphics for the outer one
  // to report.
  if (!IsBlank() && GetView()) FindTopmost(Node(*this), ScreenRay(screen), topmost);
  return topmost;
}

Bounds Canvas::WorldBounds() const {
  Bounds bounds{Object().Position(), Object().Position()};
  if (_mode != CanvasMode::World && IsRoot()) {
    for (Vec3 corner : RectTransform::Of(Object()).WorldCorners()) bounds.Encapsulate(corner);
  } else {
    Enclose(Node(*this), bounds);
  }
  return bounds;
}

void Canvas::Draw(Batcher& batcher) { DrawTree(Node(*this), batcher, std::nullopt); }

bool Canvas::IsFor(const Camera& camera) const {
  return Mode() == CanvasMode::World ? Renderer::IsFor(camera) : GetCamera() == &camera;
}

void Canvas::OnCreate() {
  // Fit returns early for world and nested canvases, so the rectangle that they need too is added
  // here.
  RectTransform::Of(Object());
  Object().GetOrAddComponent<CanvasRaycaster>();
  Fit();
}

void Canvas::OnEnable() {
  Screen::Resized().Add(this, &Canvas::Fit);
  Fit();
}

void Canvas::OnDisable() { Screen::Resized().Remove(this, &Canvas::Fit); }

}  // namespace engine
