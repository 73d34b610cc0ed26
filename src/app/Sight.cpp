/*
 * Lists the active objects that have a rectangle on the screen, with their text and whether they
 * answer to a tap. Look starts a walk at each root, and Survey goes down from there, passing
 * rectangles back up so that a parent can take its extent from its children. LookFor searches a
 * fresh list by path.
 */
#include "app/Sight.h"

#include "engine/Engine.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/physics/touch/Picking.h"
#include "engine/render/Renderer.h"
#include "engine/text/ITextSource.h"

namespace app {
namespace {

// Grows `rect` to cover both; a missing one counts as nothing, not as an empty rectangle at the
// origin.
void Include(std::optional<Rect>& rect, const std::optional<Rect>& other) {
  if (!other) return;
  rect = rect ? Rect::FromCorners(glm::min(rect->Min(), other->Min()),
                                  glm::max(rect->Max(), other->Max()))
              : other;
}

std::optional<Rect> OwnRect(SceneObject& object) {
  std::optional<Rect> rect;
  for (const Ref<Renderer>& renderer : object.GetComponents<Renderer>()) {
    // A canvas shows nothing but its graphics.
    if (!renderer.As<Canvas>()) Include(rect, renderer->ScreenRect());
  }
  if (auto graphic = object.GetComponent<Graphic>()) Include(rect, graphic->ScreenRect());
  return rect;
}

std::optional<Rect> Survey(SceneObject& object, std::vector<Sighting>& seen) {
  if (!object.IsActive()) return std::nullopt;
  // An index, because the children's entries may make the vector reallocate, which would leave a
  // reference dangling.
  size_t place = seen.size();
  seen.push_back({object});
  seen[place].tappable = Picking::IsTappable(object);

  // A tap goes to the middle of the rectangle, so that of the collider comes first.
  std::optional<Rect> own =
      seen[place].tappable ? Picking::ColliderScreenRect(object) : std::nullopt;
  if (!own) own = OwnRect(object);
  std::optional<Rect> all = own;
  for (SceneObject& child : object.Children()) Include(all, Survey(child, seen));
  if (all) {
    seen[place].rect = own.value_or(*all);
    if (auto text = object.GetComponent<ITextSource>()) seen[place].text = text->ShownText();
  } else {
    // No rectangle here means that no child kept an entry either, so the last entry is this
    // object's own.
    seen.pop_back();
  }
  return all;
}

}  // namespace

std::vector<Sighting> Look() {
  std::vector<Sighting> seen;
  for (const Ref<SceneObject>& root : Scenes::Roots()) Survey(*root, seen);
  return seen;
}

std::optional<Sighting> LookFor(std::string_view target) {
  // The slash keeps the match to whole names: "Button" finds "Menu/Button" but not
  // "Menu/BigButton".
  std::string tail = fmt::format("/{}", target);
  for (Sighting& each : Look()) {
    std::string path = each.object->Path();
    if (path == target || path.ends_with(tail)) return each;
  }
  return std::nullopt;
}

}  // namespace app
