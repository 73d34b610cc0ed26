// Moving pieces with a finger, and dropping them where they belong.
#include "bookplayer/Player.h"
#include "bookplayer/actions/BaseAction.h"
#include "bookplayer/actions/touch/KeepPageStill.h"
#include "bookplayer/components/controls/TapZoneComponent.h"
#include "bookplayer/components/drawing/MeshComponent.h"
#include "bookplayer/components/motion/SplineComponent.h"
#include "bookplayer/model/Node.h"
#include "bookplayer/model/Project.h"
#include "bookplayer/model/Scene.h"
#include "bookplayer/resources/RenderOrderManager.h"
#include "ui/tween/TweenUI.h"

namespace BookPlayer {

// The two classes refer to each other, so the methods of DraggedNode are defined further down,
// where DragAction is complete.
class DragAction;

// Lets one node be dragged for one Drag action, which judges where it is let go.
class DraggedNode : public Component {
 public:
  void Setup(DragAction& owner, Node& dragged, int place, Ref<TapZoneComponent> zone, Vec3 start,
             Vec3 end);
  bool Dragging() const { return _dragging; }
  void CompleteDragging();

  // Place of the node among the action's targets, used to look up its home in startLocalPosition.
  int index = 0;
  Ref<Node> node;
  Ref<DragAction> dragAction;
  // World positions. Drag uses the pair to work out how far from the camera the piece should be.
  Vec3 startPosition, endPosition;
  Ref<TapZoneComponent> area;
  // Left, bottom, width and height in the world.
  Rect dragArea;
  // From the node to where the finger took it.
  Vec3 deltaPosition;
  // The finger that leads the drag, or -1 when there is none; events of other fingers are ignored.
  int pointerId = -1;
  // On a path: where along it the node is, and where the finger wants it.
  Ref<SplineComponent> spline;
  float currentLength = 0, targetLength = 0;
  Quat currentRotation{1, 0, 0, 0}, targetRotation{1, 0, 0, 0};

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroy() override;
  void Down(const PointerEvent& event);
  void Up(const PointerEvent&) { _cameraHold.Release(); }
  void BeginDrag(const PointerEvent& event);
  void Drag(const PointerEvent& event);
  void EndDrag(const PointerEvent& event);
  void Listen(bool on);

  bool _dragging = false;
  BookCameraHold _cameraHold;

  ENGINE_COMPONENT(DraggedNode, Component);
};

// Makes its "objects" draggable. One let go within half of "min_distance" of "target_vector"
// glides there and completes the action; elsewhere it glides home, or stays within the tap zone
// of "area_object_id", and the action fires "Abort".
class DragAction : public BaseAction {
 public:
  // Marks the glides after a drop, so they can be stopped by tag.
  static constexpr char GlideTag[] = "drag-and-drop";
  // Lifts a dragged piece over the rest of the page.
  static constexpr int LiftedOrder = 100;

  void Initialize(const Hashtable& data) override {
    BaseAction::Initialize(data);
    targetVector = data.Get("target_vector", Vec3(0));
    minDistance = data.GetFloat("min_distance", 1);
    areaId = NumberOf(data["area_object_id"], -1);
  }

  // Copies the settings alone. Positions and draggable pieces belong to a running action and are
  // made by Start.
  void Initialize(const BaseAction& source) override {
    BaseAction::Initialize(source);
    const auto& other = static_cast<const DragAction&>(source);
    targetVector = other.targetVector;
    minDistance = other.minDistance;
    areaId = other.areaId;
  }

  void Start() override {
    if (areaId >= 0) {
      if (Ref<Node> zone = project->Find<Node>(areaId)) area = zone->tapZoneComponent;
    }
    // A Start while pieces are still listed adds nothing, or a node would get a second DraggedNode
    // for the same action.
    if (targetNodes.empty() || !dragAndDrops.empty()) return;
    // Homes are recorded once and kept until StopPlaying, so a later Start does not take a moved
    // piece's present place for its home.
    if (startPosition.empty()) {
      for (const Ref<Node>& node : targetNodes) {
        startPosition.push_back(node ? node->Object().Position() : Vec3());
        startLocalPosition.push_back(node ? node->Object().LocalPosition() : Vec3());
      }
    }
    for (size_t i = 0; i < targetNodes.size(); ++i) {
      Ref<Node> node = targetNodes[i];
      if (!node || !node->meshComponent) {
        // A target without a mesh leaves an empty entry, so each loop over this list has to check
        // before use.
        dragAndDrops.emplace_back();
        continue;
      }
      Ref<DraggedNode> drag = node->Object().AddComponent<DraggedNode>();
      drag->Setup(*this, *node, static_cast<int>(i), area, startPosition[i], targetVector);
      dragAndDrops.push_back(drag);
      MeshComponent& mesh = *node->meshComponent;
      // One collider reference per piece. It is given back either in StopPlaying or in
      // DragComplete, which takes the piece off the list first so that it is not returned twice.
      mesh.SetColliderReferenceCount(mesh.ColliderReferenceCount() + 1);
    }
  }

  void StopPlaying() override {
    // The member list is emptied before the loop, so code reached from the loop finds no pieces
    // that are about to go.
    for (const Ref<DraggedNode>& drag : std::exchange(dragAndDrops, {})) {
      if (!drag) continue;
      if (Ref<Node> node = drag->node) {
        TweenUI::Stop(node->Object(), GlideTag);
        if (Ref<MeshComponent> mesh = node->meshComponent) {
          mesh->SetColliderReferenceCount(mesh->ColliderReferenceCount() - 1);
        }
      }
      drag->DestroyComponent();
    }
    startPosition.clear();
    startLocalPosition.clear();
  }

  virtual void DragStart(DraggedNode&, Node& node) {
    // Tweens are stopped before the lift. The settle callback of a glide sets the order back to 0,
    // and if it ran after the lift the piece would sink again.
    TweenUI::Stop(node.Object());
    TweenUI::Stop(node);
    SetShiftOrder(node, LiftedOrder);
    KeepPageStill(*scene);
    InvokeRelations("Start");
  }

  virtual bool IsValidDropPosition(Vec3 position) const {
    Vec3 way = position - targetVector;
    // Depth counts in 3D scenes alone. With a minimum distance of 2 the limit is 1: a piece off by
    // (0.6, 0.6) is 0.85 away and accepted, one off by (0.8, 0.8) is 1.13 away and refused.
    if (scene->type != Scene::Type::Scene3D) way.z = 0;
    return glm::length(way) <= minDistance * 0.5f;
  }

  virtual void DragComplete(DraggedNode& drag, Node& node, Vec3 start, Vec3 current) {
    // The callbacks run later, so they hold a reference they can test instead of the bare node.
    Ref<Node> dropped = node;
    auto settle = [this, dropped] {
      if (dropped) SetShiftOrder(*dropped, 0);
    };
    if (IsValidDropPosition(current)) {
      // The piece leaves the list and loses its DraggedNode before the glide begins, so this
      // action no longer lets it be picked up on the way to its target.
      std::erase(dragAndDrops, Ref<DraggedNode>(drag));
      if (Ref<MeshComponent> mesh = node.meshComponent) {
        mesh->SetColliderReferenceCount(mesh->ColliderReferenceCount() - 1);
      }
      drag.DestroyComponent();
      TweenUI::Move(node.Object(), time)
          ->To(targetVector)
          ->Global()
          ->Ease(TweenUI::EaseType::easeOutQuad)
          ->Tags({GlideTag, scene->tweenSceneTag})
          ->OnStop(this, settle)
          ->OnComplete(this, [this] { Complete(); })
          ->Start();
    } else if (drag.area) {
      // The piece stays where it was left and no tween runs, so the order is put back directly.
      settle();
      InvokeRelations("Abort");
    } else {
      // The home is a local position, so this move is not Global as the one to the target is.
      // Without a recorded home the piece glides to where it already is, and "Abort" still
      // follows.
      Vec3 home = drag.index < static_cast<int>(startLocalPosition.size())
                      ? startLocalPosition[drag.index]
                      : node.Object().LocalPosition();
      TweenUI::Move(node.Object(), time)
          ->To(home)
          ->Ease(TweenUI::EaseType::easeOutQuad)
          ->Tags({GlideTag, scene->tweenSceneTag})
          ->OnStop(this, settle)
          ->OnComplete(this, [this] { InvokeRelations("Abort"); })
          ->Start();
    }
  }

  virtual void SetShiftOrder(Node& node, int order) {
    // The children are lifted with the node, or parts of the piece could end up behind the page.
    // Each mesh is passed to the render order manager after its order has changed.
    std::vector<Ref<BaseBehaviour>> all = node.ChildrenEnumerator();
    all.insert(all.begin(), Ref<BaseBehaviour>(node));
    for (const Ref<BaseBehaviour>& each : all) {
      if (!each || !each->meshComponent) continue;
      each->meshComponent->shiftSortingOrder = order;
      player->renderOrderManager->UpdatePosition(each->meshComponent);
    }
  }

  // For a drag along a path.
  struct PathRules {
    bool local = false, pingPong = false, offset = false;
    // On a path, minDistance limits how far one drag event may carry the piece, not how near a
    // drop must be.
    float speed = 1, minDistance = 1;
  };
  // Null means a free drag. DraggedNode asks this each time to choose between following the finger
  // and following the spline.
  virtual const PathRules* Path() const { return nullptr; }

  Vec3 targetVector;
  float minDistance = 1;
  std::vector<Vec3> startPosition, startLocalPosition;
  std::vector<Ref<DraggedNode>> dragAndDrops;
  Ref<TapZoneComponent> area;
  int areaId = -1;
};

// --- The piece under the finger ---

void DraggedNode::Setup(DragAction& owner, Node& dragged, int place, Ref<TapZoneComponent> zone,
                        Vec3 start, Vec3 end) {
  dragAction = owner;
  node = dragged;
  index = place;
  area = zone;
  startPosition = start;
  endPosition = end;
  // Comes last because Listen finds the mesh through node.
  Listen(true);
}

void DraggedNode::Listen(bool on) {
  Ref<MeshComponent> mesh = node ? node->meshComponent : nullptr;
  if (!mesh) return;
  // Adding and removing go through the same five lines, so each listener added has its matching
  // removal.
  auto wire = [&](PointerEventType type, auto method) {
    on ? mesh->AddEvent(type, this, method) : mesh->RemoveEvent(type, this, method);
  };
  int count = mesh->ColliderReferenceCount();
  wire(PointerEventType::Down, &DraggedNode::Down);
  wire(PointerEventType::Up, &DraggedNode::Up);
  wire(PointerEventType::BeginDrag, &DraggedNode::BeginDrag);
  wire(PointerEventType::Drag, &DraggedNode::Drag);
  wire(PointerEventType::EndDrag, &DraggedNode::EndDrag);
  // The action holds the collider; the listeners do not.
  mesh->SetColliderReferenceCount(count);
}

void DraggedNode::OnFirstFrame() {
  if (area) {
    SceneObject& zone = area->Object();
    // The zone is a square of Side units stretched by its world scale and centred on its position.
    // The rectangle is worked out once, on the first frame.
    Vec2 size = Vec2(zone.WorldScale()) * TapZoneComponent::Side;
    dragArea =
        Rect::FromCorners(Vec2(zone.Position()) - size / 2.f, Vec2(zone.Position()) + size / 2.f);
  }
  _dragging = false;
  pointerId = -1;
  currentLength = targetLength = 0;
  // The spline arrives after Setup, from DragPathAction::Start. The piece is then put at the
  // beginning of the path.
  if (spline && node && dragAction && dragAction->Path()) {
    Vec3 up(0, 1, 0);
    currentRotation = targetRotation = spline->GetRotationAt(0, up);
    if (dragAction->Path()->local) node->Object().SetRotation(currentRotation);
    node->Object().SetPosition(spline->GetPointAt(0));
  }
}

void DraggedNode::OnFrame() {
  const DragAction::PathRules* rules = dragAction ? dragAction->Path() : nullptr;
  if (!_dragging || !spline || !rules || !node) return;
  float k = rules->speed * 10, dt = Time::Delta();
  // Without pingPong this easing moves forwards alone. At speed 1 and 60 frames a second, k is 10
  // and each frame closes 10 / 60 * 5, about 0.83 of the gap; the clamp keeps a long frame from
  // overshooting.
  if (rules->pingPong || targetLength > currentLength) {
    currentLength += (targetLength - currentLength) * std::clamp(k * dt * 5, 0.f, 1.f);
  }
  float at = spline->LengthToIndex(currentLength);
  targetRotation = spline->GetRotationAt(at, Vec3(0, 1, 0));
  currentRotation = glm::slerp(currentRotation, targetRotation, std::clamp(k * dt, 0.f, 1.f));
  node->Object().SetPosition(spline->GetPointAt(at));
  if (rules->local && rules->offset) node->Object().SetRotation(currentRotation);
}

void DraggedNode::OnDestroy() {
  Listen(false);
  // Covers a piece destroyed while a finger is still down, when no Up would reach it.
  _cameraHold.Release();
}

void DraggedNode::Down(const PointerEvent& event) {
  if (!node || node->scene->IsPaused()) return;
  _cameraHold.Hold(*node->scene);
  // A second finger touching down must not change the offset of the drag in progress.
  if (_dragging) return;
  // Keeps the gap between the touched point and the node's origin, so the piece does not jump to
  // centre itself under the finger.
  deltaPosition = event.hit.worldPosition - node->Object().Position();
}

void DraggedNode::BeginDrag(const PointerEvent& event) {
  if (_dragging || !dragAction || !node) return;
  // Several Drag actions may each have put a DraggedNode on this node. The first to begin moves
  // it, and the others stand back.
  for (const Ref<DraggedNode>& other : node->Object().GetComponents<DraggedNode>()) {
    if (other && other->Dragging()) return;
  }
  _dragging = true;
  pointerId = event.pointerId;
  dragAction->DragStart(*this, *node);
  TweenUI::Stop(node->Object(), DragAction::GlideTag);
}

void DraggedNode::Drag(const PointerEvent& event) {
  if (!_dragging || event.pointerId != pointerId || !dragAction) return;
  KeepPageStill(*node->scene);
  Ref<Camera> camera = event.pressHit.camera;
  if (!camera) return;
  Vec3 c = camera->Object().Position();
  Ray ray = camera->ScreenRay(event.position);
  Vec3 s = startPosition + deltaPosition, e = endPosition + deltaPosition;
  // Returns zero for a vector too short to normalize, which would otherwise divide by nearly
  // nothing.
  auto unit = [](Vec3 v) { return glm::length(v) < 1e-5f ? Vec3(0) : glm::normalize(v); };
  Vec3 us = unit(s - c), ue = unit(e - c);
  float ds = glm::length(s - c), de = glm::length(e - c);
  Vec3 aim = ray.origin + ray.direction;
  float towardsEnd = glm::length(c + ue - aim);
  // Compares how far the finger's direction is from the start with how far it is from the end,
  // capped at 1. Pointing exactly at the end gives 1 and avoids a division by zero.
  float k = towardsEnd > 0 ? std::min(glm::length(c + us - aim) / towardsEnd, 1.f) : 1.f;
  // The distance from the camera slides from that of the start to that of the end. With ds = 10,
  // de = 14 and k = 0.25 it is 11.
  float distance = std::clamp(ds + k * (de - ds), std::min(ds, de), std::max(ds, de));
  Vec3 p = ray.At(distance) - deltaPosition;

  // Held here because CompleteDragging below may destroy this component, while the action is still
  // needed afterwards.
  Ref<DragAction> owner = dragAction;
  bool leaves = false;
  if (area) {
    Vec2 low = dragArea.Min(), high = dragArea.Max();
    leaves = p.x < low.x || p.y < low.y || p.x > high.x || p.y > high.y;
    p.x = std::clamp(p.x, low.x, high.x);
    p.y = std::clamp(p.y, low.y, high.y);
  }
  if (leaves) {
    // Leaving the zone counts as letting go. The drop is judged where the node stood before this
    // event, as p has not been applied yet.
    CompleteDragging();
  } else {
    owner->InvokeRelations("OnDrag");
  }
  if (!node) return;
  if (const DragAction::PathRules* rules = owner->Path(); rules && spline) {
    SplineComponent::Closest nearest = spline->GetClosestPoint(p);
    // Ignores a path point too far from the piece, so the finger cannot make it jump to another
    // stretch of the path.
    if (glm::distance(nearest.point, node->Object().Position()) > rules->minDistance) return;
    // Limits the step along the path as well. With a limit of 1 and a target length of 4, a
    // nearest point at length 9 is ignored even if the path passes close by.
    if (nearest.index >= 0 && std::abs(targetLength - nearest.lengthAlong) <= rules->minDistance) {
      targetLength = nearest.lengthAlong;
    }
    // Without offset both lengths are equal, so OnFrame has no gap to ease and puts the piece
    // right there.
    if (!rules->offset) currentLength = targetLength = nearest.lengthAlong;
    return;
  }
  if (node->scene->type != Scene::Type::Scene3D) {
    if (camera->IsOrthographic()) {
      p.z = 0;
    } else {
      Vec3 u = unit(p - c);
      // Follows the line from the camera through p to the plane z = 0, which keeps the piece under
      // the finger. From a camera at (0, 0, -10) through (1, 0, -5) it lands at (2, 0, 0);
      // clearing z alone would give x = 1.
      if (u.z != 0) p = c + u * (-c.z / u.z);
    }
  }
  node->Object().SetPosition(p);
}

void DraggedNode::EndDrag(const PointerEvent& event) {
  if (event.pointerId == pointerId) CompleteDragging();
}

void DraggedNode::CompleteDragging() {
  // A drag may already have ended at the edge of the zone; the finger lifting later then changes
  // nothing.
  if (!_dragging || !node) return;
  _dragging = false;
  pointerId = -1;
  Vec3 at = node->Object().Position();
  Ref<DraggedNode> taker = this;
  for (const Ref<DraggedNode>& other : node->Object().GetComponents<DraggedNode>()) {
    // Any action on this node may claim the drop, not just the one being dragged for. With targets
    // A and B on two actions, a piece dragged for A but left at B completes B. If none accepts,
    // the dragging one handles it.
    if (other && other->dragAction && other->dragAction->IsValidDropPosition(at)) {
      taker = other;
      break;
    }
  }
  if (taker && taker->dragAction) {
    taker->dragAction->DragComplete(*taker, *node, taker->startPosition, at);
  }
}

// Lets its "objects" be dragged only along the spline of its "object": forwards, or both ways
// with "pingpong", easing after the finger with "offset", and turning with the path with "local".
// It never completes: the piece stays lifted where it was left.
class DragPathAction : public DragAction {
  void Initialize(const Hashtable& data) override {
    DragAction::Initialize(data);
    _rules = {.local = data.Get("local", false),
              .pingPong = data.Get("pingpong", false),
              .offset = data.Get("offset", false),
              .speed = data.GetFloat("speed", 1),
              .minDistance = data.GetFloat("min_distance", 1)};
  }

  void Start() override {
    // The base creates the pieces first, so that the spline can be handed to them here.
    DragAction::Start();
    _spline = targetNode ? targetNode->Object().GetComponent<SplineComponent>() : nullptr;
    // Without a spline Path() stays null and the pieces move freely, though the empty DragComplete
    // still leaves them where they are let go.
    if (!_spline) return;
    for (const Ref<DraggedNode>& drag : dragAndDrops) {
      if (drag) drag->spline = _spline;
    }
  }

  const PathRules* Path() const override { return _spline ? &_rules : nullptr; }
  void DragComplete(DraggedNode&, Node&, Vec3, Vec3) override {}

  PathRules _rules;
  Ref<SplineComponent> _spline;
};

namespace {

const ActionKind<DragAction> drag("Drag");
const ActionKind<DragPathAction> dragPath("DragPath");

}  // namespace

}  // namespace BookPlayer
