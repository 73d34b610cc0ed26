/*
 * Runs the view fitters once a frame in the layout phase and holds the two ways of fitting. A
 * fitter compares the rectangle that its camera shows at the object's depth with the one it fitted
 * last, and calls the derived class's FitTo only when they differ. Fit forgets the last rectangle
 * first, which forces the call even for an unchanged view.
 */
#include "engine/render/view/ViewFitters.h"

#include "engine/render/Roster.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Phase.h"

namespace engine {
namespace {

// Before canvases and particles, which may hang on what is moved here.
constexpr int EarlyInLayout = -100;

const FrameStep refit(
    Phase::Layout,
    [] {
      Roster<ViewFitter>::ForEachEnabled(
          [](ViewFitter& fitter) { Guarded("Fit", &fitter, [&] { fitter.FitIfViewChanged(); }); });
    },
    EarlyInLayout);

}  // namespace

ViewFitter::ViewFitter() { Roster<ViewFitter>::Join(*this); }

void ViewFitter::Fit() {
  _fittedView.reset();
  FitIfViewChanged();
}

void ViewFitter::FitIfViewChanged() {
  Ref<Camera> camera = _camera ? _camera : Camera::Showing(Object());
  if (!camera) return;
  Rect view = camera->VisibleRect(Object().Position().z);
  if (std::exchange(_fittedView, view) != view) FitTo(view);
}

void ScreenAnchor::SetAnchor(Vec2 anchor, Vec2 offset) {
  _anchor = anchor;
  _offset = offset;
  Fit();
}

void ScreenAnchor::FitTo(const Rect& view) {
  // With a view from (-8, -5) to (8, 5), anchor (0, 1) and offset (1, -1) give (-8, 5) + (1, -1) =
  // (-7, 4).
  Vec2 point = view.Min() + view.Size() * _anchor + _offset;
  Vec3 position = Object().Position();
  if (_axes != Axes::Y) position.x = point.x;
  if (_axes != Axes::X) position.y = point.y;
  Object().SetPosition(position);
}

void CoverView::FitTo(const Rect& view) {
  Ref<SpriteRenderer> renderer = Object().GetComponent<SpriteRenderer>();
  const Mat4& matrix = Object().LocalToWorld();
  Vec2 scale(length(Vec3(matrix[0])), length(Vec3(matrix[1])));
  if (!renderer || !renderer->GetSprite() || scale.x == 0 || scale.y == 0) return;

  // A hair more than the view, or rounding could leave a row of pixels bare.
  constexpr Vec2 Overhang{1.002f, 1.003f};
  Vec2 size = view.Size() / scale * Overhang;
  if (!_stretch && renderer->GetDrawMode() == DrawMode::Simple) {
    Vec2 own = renderer->GetSprite()->Size();
    // The larger ratio covers both sides: a 4 by 2 sprite for a 16 by 10 view has ratios 4 and 5,
    // and becomes 20 by 10.
    size = own * std::max(size.x / own.x, size.y / own.y);
  }
  renderer->SetSize(size);

  Rect local = renderer->LocalRect();
  // Puts the same share of the sprite and of the view on one point, allowing for a pivot that is
  // off centre.
  Vec2 position = view.Min() + view.Size() * _align - (local.Min() + local.Size() * _align) * scale;
  Object().SetPosition({position, Object().Position().z});
}

}  // namespace engine
