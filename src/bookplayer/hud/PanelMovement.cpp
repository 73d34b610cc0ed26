/*
 * Slides a panel along the straight line between its closed and open places and keeps its linked
 * panels in step. A press records where the finger holds the panel, a drag moves it along the
 * line, and the end of the drag sends it to the nearer place. Linked panels are looked up by id on
 * first use, then follow as a progress during a drag or as a show or hide with a slide.
 */
#include "bookplayer/hud/PanelMovement.h"

#include "bookplayer/Player.h"
#include "bookplayer/actions/touch/KeepPageStill.h"
#include "bookplayer/components/drawing/MeshComponent.h"
#include "bookplayer/model/Node.h"
#include "bookplayer/model/Project.h"
#include "bookplayer/model/Scene.h"
#include "ui/tween/TweenUI.h"

namespace BookPlayer {

bool PanelMovement::Moves() const {
  Vec3 way = openPosition - closedPosition;
  // The limit is on the squared length, so places less than 1e-5 apart count as one and nothing
  // slides.
  return glm::dot(way, way) >= 1e-10f;
}

void PanelMovement::Listen() {
  Ref<MeshComponent> mesh = node ? node->meshComponent : nullptr;
  if (!mesh) return;
  // The count is put back at the end, so adding these handlers leaves it as it was.
  int count = mesh->ColliderReferenceCount();
  mesh->AddEvent(PointerEventType::Down, this, &PanelMovement::Down);
  mesh->AddEvent(PointerEventType::Up, this, &PanelMovement::Up);
  mesh->AddEvent(PointerEventType::Click, this, &PanelMovement::Click);
  mesh->AddEvent(PointerEventType::Drag, this, &PanelMovement::Drag);
  mesh->AddEvent(PointerEventType::EndDrag, this, &PanelMovement::EndDrag);
  mesh->SetColliderReferenceCount(count);
}

void PanelMovement::OnEnable() {
  HUDPanel::OnEnable();
  dragged = visible = dragging = false;
  Object().SetLocalPosition(closedPosition);
  UpdateLinkedPanels();
}

void PanelMovement::Show() { Slide(true); }
void PanelMovement::Hide() { Slide(false); }

void PanelMovement::Slide(bool open) {
  // This also fills the list of linked panels, which the loop below would otherwise find unset.
  UpdateLinkedPanels();
  visible = open;
  if (Moves()) {
    TweenUI::Move(Object(), SlideSeconds)
        ->To(open ? openPosition : closedPosition)
        ->Ease(TweenUI::EaseType::easeOutQuart)
        ->Tags({TweenTag})
        ->Start();
  }
  for (const Ref<HUDPanel>& linked : _linkedPanels.value_or(std::vector<Ref<HUDPanel>>())) {
    // A panel that lists its own id would call itself here without end.
    if (!linked || linked.Get() == this) continue;
    open ? linked->Show() : linked->Hide();
  }
}

void PanelMovement::SetProgress(float progress) {
  visible = progress >= 0.5f;
  if (Moves()) {
    Object().SetLocalPosition(closedPosition +
                              (openPosition - closedPosition) * std::clamp(progress, 0.f, 1.f));
  }
}

void PanelMovement::UpdateLinkedPanels() {
  if (linkedPanelIds.empty() || !node) return;
  if (!_linkedPanels) {
    _linkedPanels.emplace();
    for (int id : linkedPanelIds) {
      Ref<Node> linked = node->project->Find<Node>(id);
      _linkedPanels->push_back(linked ? linked->Object().GetComponent<HUDPanel>() : nullptr);
    }
    // As long as the first panel is not found the list is dropped and the next call looks again.
    // Once it is found the list stays, with nulls for any others that are missing.
    if (_linkedPanels->empty() || !_linkedPanels->front()) {
      _linkedPanels.reset();
      return;
    }
  }
  Vec3 travel = openPosition - closedPosition, done = Object().LocalPosition() - closedPosition;
  float whole = glm::dot(travel, travel);
  float progress = whole > 0 ? glm::dot(done, done) / whole : 0;
  for (const Ref<HUDPanel>& linked : *_linkedPanels) {
    if (linked) linked->SetProgress(progress);
  }
}

// Meets the pointer's ray with the plane through the panel's origin, seen from the camera of the
// press. A ray that runs along the plane, or a plane behind the camera, gives nothing.
std::optional<Vec3> PanelMovement::HitInParent(const PointerEvent& event) const {
  Ref<Camera> camera = event.pressHit.camera;
  if (!camera) return std::nullopt;
  Ray ray = camera->ScreenRay(event.position);
  Vec3 normal = Object().Rotation() * Vec3(0, 0, 1);
  if (glm::length(normal) <= 1e-5f) return std::nullopt;
  normal = glm::normalize(normal);
  float facing = glm::dot(normal, ray.direction);
  if (std::abs(facing) < 1e-6f) return std::nullopt;
  float distance = glm::dot(Object().Position() - ray.origin, normal) / facing;
  if (distance <= 0) return std::nullopt;
  Ref<SceneObject> parent = Object().Parent();
  Vec3 world = ray.At(distance);
  return parent ? Vec3(glm::inverse(parent->LocalToWorld()) * Vec4(world, 1)) : world;
}

void PanelMovement::Down(const PointerEvent& event) {
  dragged = false;
  if (!Moves()) return;
  Ref<SceneObject> parent = Object().Parent();
  Vec3 hit = event.hit.worldPosition;
  if (parent) hit = glm::inverse(parent->LocalToWorld()) * Vec4(hit, 1);
  deltaPosition = hit - Object().LocalPosition();
  dragging = true;
}

void PanelMovement::Drag(const PointerEvent& event) {
  if (!dragging) return;
  dragged = true;
  KeepPageStill(*node->scene);
  std::optional<Vec3> hit = HitInParent(event);
  if (!hit) return;
  Vec3 travel = openPosition - closedPosition;
  float length = glm::length(travel);
  // The length cannot be zero, as `Down` sets `dragging` only if the panel moves.
  Vec3 direction = travel / length;
  // Only travel along the line counts: sliding from x = 0 to 100, held at 10, a finger at (70, 30)
  // gives 60, and the 30 sideways is dropped.
  float t = std::clamp(glm::dot(*hit - deltaPosition - closedPosition, direction), 0.f, length);
  // A slide still under way would overwrite the dragged position.
  TweenUI::Stop(Object(), TweenTag);
  Object().SetLocalPosition(closedPosition + direction * t);
  UpdateLinkedPanels();
}

void PanelMovement::EndDrag(const PointerEvent&) {
  if (Moves()) {
    Vec3 here = Object().LocalPosition();
    Vec3 toOpen = here - openPosition, toClosed = here - closedPosition;
    // A tie opens the panel.
    glm::dot(toOpen, toOpen) > glm::dot(toClosed, toClosed) ? Hide() : Show();
  }
  dragging = false;
}

void PanelMovement::Click(const PointerEvent&) {
  // A click that follows a drag must not undo what `EndDrag` chose; the next `Down` clears the
  // flag.
  if (!dragged) Toggle();
}

}  // namespace BookPlayer
