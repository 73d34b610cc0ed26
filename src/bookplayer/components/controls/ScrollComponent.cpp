/*
 * Scrolls a tall picture of text behind a fixed window and keeps a thumb on a track in step with
 * it. Both sides work with a progress from 0 at the top to 1 at the bottom: the scroll turns it
 * into a shader offset, the thumb into a height on its track. Dragging the words goes through
 * ScrollComponent::SetProgress, which also moves the thumb; dragging the thumb calls the same
 * method on the scroll, or on a text component if no scroll was found. The thumb finds its
 * partners in its own Reset by walking up the nodes.
 */
#include "bookplayer/components/controls/ScrollComponent.h"

#include "bookplayer/components/camera/CameraComponent.h"
#include "bookplayer/components/reading/UITextComponent.h"
#include "bookplayer/model/BookData.h"
#include "bookplayer/model/Node.h"
#include "bookplayer/model/Scene.h"
#include "engine/physics/colliders/Collider3D.h"

namespace BookPlayer {
namespace {

const ComponentKind<ScrollComponent> scroll("scroll");
const ComponentKind<ScrollButtonComponent> scrollButton("scroll_button");

// The finger in the space of the object above `object`, through the scene's camera.
std::optional<Vec3> FingerAbove(const Node& node, const SceneObject& object,
                                const PointerEvent& event) {
  if (!node.scene->sceneCamera || !node.scene->sceneCamera->renderCamera) return std::nullopt;
  const Camera& camera = *node.scene->sceneCamera->renderCamera;
  Vec3 world = camera.ScreenToWorld(Vec3(event.position, -camera.Object().Position().z));
  // The object's own space won't do: a thumb moves as it is dragged, and that would change the
  // finger's coordinates under it.
  Ref<SceneObject> above = object.Parent();
  if (!above) return world;
  return Vec3(glm::inverse(above->LocalToWorld()) * Vec4(world, 1));
}

}  // namespace

// --- The scroll ---

void ScrollComponent::Initialize(Hashtable data) {
  // Type and sizes are read before the base class sets up, because the overrides for the shader
  // name and the meshes depend on them.
  type = Choose(data["type"],
                {{"UIScroll", Type::Scroll},
                 {"UIScrollPanel", Type::ScrollPanel},
                 {"UIScrollButton", Type::ScrollButton}},
                Type::Scroll);
  width = data.GetFloat("width");
  height = data.GetFloat("height");
  heightScale = data.GetFloat("height_scale", 1);
  MeshComponent::Initialize(data);
}

std::string ScrollComponent::GetShaderName(Hashtable data) const {
  if (type != Type::Scroll) return MeshComponent::GetShaderName(data);
  std::string name = data.Get("shader", "ScrollText");
  return node->scene->type == Scene::Type::Popup ? name + "Popup" : name;
}

void ScrollComponent::CreateMesh(Hashtable data) {
  MeshComponent::CreateMesh(data);
  if (type != Type::Scroll || !mesh) return;
  std::vector<Vertex> vertices(mesh->Vertices().begin(), mesh->Vertices().end());
  for (Vertex& vertex : vertices) vertex.position.y *= heightScale;
  mesh->SetVertices(vertices);
}

void ScrollComponent::Reset() {
  MeshComponent::Reset();
  if (type == Type::Scroll) {
    // Half of what the window can't show, to either side of the middle. A height of 10 with a
    // scale of 3 gives -10 to 10, a travel of 20. A scale of 1 or less gives equal ends, which
    // means there is nothing to scroll.
    float reach = std::max(0.f, (heightScale - 1) / 2);
    minValue = -height * reach;
    maxValue = height * reach;
    for (const auto& material : MaterialsClone()) {
      material->SetFloat("_Scroll", minValue);
      material->SetVector("_ScrollTextClipRect",
                          Vec4(-width / 2, -height / 2, width / 2, height / 2));
    }
    // Forgetting the last place makes UpdatePlace send it to the materials even if the object
    // hasn't moved.
    _place = {};
    UpdatePlace();
    if (meshCollider) meshCollider->DestroyComponentNow();
    Ref<BoxCollider3D> box = Object().AddComponent<BoxCollider3D>();
    // The box covers just the window, not the stretched mesh, so words outside the window take no
    // touches.
    box->SetSize({width, height, 0.01f});
    meshCollider = box;
    int held = colliderReferenceCount;
    AddEvent(PointerEventType::BeginDrag, this, &ScrollComponent::BeginDrag);
    AddEvent(PointerEventType::Drag, this, &ScrollComponent::Drag);
    AddEvent(PointerEventType::EndDrag, this, &ScrollComponent::EndDrag);
    colliderReferenceCount = held;
    SetColliderReferenceCount(1);
    UpdateScrollVisibility();
  }
  progress = 0;
  speed = 0;
  scrolling = false;
}

void ScrollComponent::SetProgress(float value) {
  // The unhalved value is kept, because OnFrame measures from it how far to pull back. With ends
  // of -10 and 10, a value of 1.2 is drawn as 1.1, an offset of 12, while progress stays 1.2.
  progress = value;
  switch (type) {
    case Type::Scroll: {
      // Past an end the words follow half the pull.
      float v = value < 0 ? value * 0.5f : value > 1 ? 1 + (value - 1) * 0.5f : value;
      for (const auto& material : MaterialsClone()) {
        material->SetFloat("_Scroll", minValue + v * (maxValue - minValue));
      }
      if (scrollButton) scrollButton->SetProgress(v);
      break;
    }
    case Type::ScrollButton:
      if (Ref<BaseBehaviour> above = node->parent) {
        Ref<ScrollComponent> track = above->GetComponent<ScrollComponent>();
        if (track && track->type == Type::ScrollPanel) {
          // Progress 0 is the top of the track and 1 the bottom: on a track 10 high, 5 down to -5.
          Object().SetLocalPosition(
              Vec3(0, track->height / 2 - std::clamp(value, 0.f, 1.f) * track->height, 0));
        }
      }
      break;
    case Type::ScrollPanel:
      break;
  }
}

void ScrollComponent::UpdateScrollVisibility() {
  if (!scrollButton) return;
  if (Ref<SceneObject> above = scrollButton->Object().Parent()) {
    // Hides the object above the thumb when everything fits in the window.
    above->SetActive(minValue != maxValue);
  }
  if (Ref<ScrollComponent> scroll = scrollButton->parentScroll) {
    scroll->node->SetVisible(true);
    scroll->node->SetOpacity(1);
  }
}

void ScrollComponent::CreateColliderMesh() {
  bool had = colliderMesh != nullptr;
  MeshComponent::CreateColliderMesh();
  // A collider mesh that was already there has been stretched before; doing it again would turn a
  // scale of 3 into 9.
  if (type != Type::Scroll || had || !colliderMesh) return;
  std::vector<Vertex> vertices(colliderMesh->Vertices().begin(), colliderMesh->Vertices().end());
  for (Vertex& vertex : vertices) vertex.position.y *= heightScale;
  colliderMesh->SetVertices(vertices);
}

void ScrollComponent::UpdatePlace() {
  SceneObject& object = Object();
  Vec4 place(Vec2(object.Position()), Vec2(object.WorldScale()));
  // Called every frame, so the materials are written only when the position or scale has changed.
  if (place == _place) return;
  _place = place;
  for (const auto& material : MaterialsClone()) material->SetVector("_ScrollTextPlace", place);
}

void ScrollComponent::OnFrame() {
  if (type != Type::Scroll) return;
  UpdatePlace();
  if (scrolling) {
    // Moves the speed halfway to this frame's change, which evens out jerky input. Steady steps of
    // 0.04 give 0.02, then 0.03; a finger held still halves the speed each frame.
    speed += (progress - prevProgress - speed) * 0.5f;
    prevProgress = progress;
    return;
  }
  // The share of an overshoot taken back in one frame, about a sixth at 60 frames a second: 1.2
  // without speed becomes about 1.167. The limit of 1 lands a long frame on the end and not beyond
  // it.
  float pull = std::clamp(10 * Time::Delta(), 0.f, 1.f);
  speed *= 0.95f;
  float p = progress + speed;
  if (p < 0) {
    speed *= 0.9f;
    p -= p * pull;
  } else if (p > 1) {
    speed *= 0.9f;
    p -= (p - 1) * pull;
  }
  if (p != progress) SetProgress(p);
  if (std::abs(speed) < 0.001f) speed = 0;
}

void ScrollComponent::BeginDrag(const PointerEvent& event) {
  // With equal ends no drag starts, which also keeps Drag from dividing by zero.
  if (minValue == maxValue) return;
  std::optional<Vec3> at = FingerAbove(*node, Object(), event);
  if (!at) return;
  pressPosition = *at;
  pressProgress = prevProgress = progress;
  scrolling = true;
}

void ScrollComponent::Drag(const PointerEvent& event) {
  if (!scrolling) return;
  std::optional<Vec3> at = FingerAbove(*node, Object(), event);
  if (!at) return;
  // Dividing by the travel keeps the words under the finger: with a travel of 20, moving up by 5
  // adds 0.25.
  SetProgress(pressProgress + (at->y - pressPosition.y) / (maxValue - minValue));
}

void ScrollComponent::EndDrag(const PointerEvent&) { scrolling = false; }

// --- The thumb ---

void ScrollButtonComponent::Reset() {
  BaseComponent::Reset();
  bool expanded = false;
  for (Ref<BaseBehaviour> above = node->parent; above; above = above->parent) {
    // Gathered on the way up, so a text learns whether this thumb lies in its expanded part and
    // stores it in the matching field.
    expanded = expanded || TableOf(above->data).Get("ui_text_expanded", false);
    if (Ref<ScrollComponent> found = above->GetComponent<ScrollComponent>()) {
      if (found->type == ScrollComponent::Type::ScrollPanel) scrollPanel = found;
      if (found->type == ScrollComponent::Type::Scroll) {
        found->scrollButton = this;
        found->UpdateScrollVisibility();
        parentScroll = found;
        // The search ends at the first scroll, so the track has to lie between the thumb and that
        // scroll.
        break;
      }
    } else if (Ref<UITextComponent> text = above->GetComponent<UITextComponent>()) {
      (expanded ? text->expandedScrollButton : text->scrollButton) = this;
      textComponent = text;
    }
  }
  if (textComponent) textComponent->UpdateScrollVisibility();
  // What it drives may have been reset before it was found, so the thumb places itself.
  if (parentScroll) {
    // The scroll is asked before the text here, as it is in both drag handlers.
    SetProgress(parentScroll->Progress());
  } else if (textComponent) {
    SetProgress(textComponent->Progress());
  }
  if (Ref<MeshComponent> mesh = node->meshComponent) {
    // Reset can run again, and a second set of listeners would handle each drag twice.
    if (!listening) {
      mesh->AddEvent(PointerEventType::BeginDrag, this, &ScrollButtonComponent::BeginDrag);
      mesh->AddEvent(PointerEventType::Drag, this, &ScrollButtonComponent::Drag);
      mesh->AddEvent(PointerEventType::EndDrag, this, &ScrollButtonComponent::EndDrag);
      listening = true;
    }
    mesh->SetColliderReferenceCount(1);
  }
  scrolling = false;
}

void ScrollButtonComponent::SetProgress(float value) {
  if (!scrollPanel) return;
  float track = scrollPanel->height;
  // Clamped, so the thumb stops at the end of its track while the words stretch past theirs.
  Object().SetLocalPosition(Vec3(0, track / 2 - std::clamp(value, 0.f, 1.f) * track, 0));
}

void ScrollButtonComponent::BeginDrag(const PointerEvent& event) {
  std::optional<Vec3> at = FingerAbove(*node, Object(), event);
  if (!at || (!parentScroll && !textComponent)) return;
  pressPosition = *at;
  pressProgress = parentScroll ? parentScroll->Progress() : textComponent->Progress();
  scrolling = true;
}

void ScrollButtonComponent::Drag(const PointerEvent& event) {
  // A track without height is refused because the movement is divided by it.
  if (!scrolling || !scrollPanel || scrollPanel->height <= 0) return;
  std::optional<Vec3> at = FingerAbove(*node, Object(), event);
  if (!at) return;
  float value =
      std::clamp(pressProgress - (at->y - pressPosition.y) / scrollPanel->height, 0.f, 1.f);
  if (parentScroll) {
    parentScroll->SetProgress(value);
  } else if (textComponent) {
    textComponent->SetProgress(value);
  }
}

void ScrollButtonComponent::EndDrag(const PointerEvent&) { scrolling = false; }

}  // namespace BookPlayer
