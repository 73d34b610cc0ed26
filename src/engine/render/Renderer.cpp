/*
 * Works out from bounds and cameras whether and where a renderer shows, and gives it a material of
 * its own on demand.
 */
#include "engine/render/Renderer.h"

#include <ranges>

#include "engine/render/Roster.h"
#include "engine/render/view/Camera.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneObject.h"

namespace engine {

Renderer::Renderer() { Roster<Renderer>::Join(*this); }

bool Renderer::IsFor(const Camera& camera) const { return camera.SeesLayer(Object().Layer()); }

bool Renderer::IsInView() const {
  if (!IsActiveAndEnabled()) return false;
  if (IsOverlay()) return View::Overlay(Screen::Size()).Sees(WorldBounds());
  bool seen = false;
  // The walk cannot be stopped early, so `seen` spares the remaining cameras the test.
  Roster<Camera>::ForEachEnabled([&](const Camera& camera) {
    seen = seen || (IsFor(camera) && camera.GetView().Sees(WorldBounds()));
  });
  return seen;
}

std::optional<Rect> Renderer::ScreenRect() const {
  if (!IsActiveAndEnabled() || IsBlank()) return std::nullopt;
  Bounds bounds = WorldBounds();
  auto within = [&](const View& view) { return view.CoveredPixels(bounds); };
  if (IsOverlay()) return within(View::Overlay(Screen::Size()));

  for (const Camera* camera : Camera::All() | std::views::reverse) {
    if (camera->Target()) continue;
    if (auto rect = IsFor(*camera) ? within(camera->GetView()) : std::nullopt) return rect;
    // This camera wipes what those before it drew, so nothing further back can show.
    if (camera->Clears()) break;
  }
  return std::nullopt;
}

Material& Renderer::OwnMaterial() {
  // The id tells whether the current material is still the copy made here; after `SetMaterial`
  // brings another, the next call clones again.
  if (!_material || _material->InstanceId() != _ownMaterial.Id()) {
    _material = _material ? _material->Clone() : std::make_shared<Material>();
    _ownMaterial = _material->Lifetime();
    DrawingChanged();
  }
  return *_material;
}

}  // namespace engine
