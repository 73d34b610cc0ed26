// A wheel that the finger spins, and a piece that goes where it is sent.
#include "bookplayer/Player.h"
#include "bookplayer/actions/motion/TransformAction.h"
#include "bookplayer/actions/touch/KeepPageStill.h"
#include "bookplayer/components/drawing/MeshComponent.h"
#include "bookplayer/model/Project.h"

namespace BookPlayer {
namespace {

// Node angles are in degrees and wheel speeds in radians, so code that mixes the two converts with
// this.
constexpr float DegreesPerRadian = 57.29578f;

// Where the ray of the pressing camera meets the plane of the node, facing the camera.
std::optional<Vec3> HitOnPlane(const PointerEvent& event, const SceneObject& object) {
  // The camera of the press is used for the whole gesture, even if the finger has moved over
  // something else.
  Ref<Camera> camera = event.pressHit.camera;
  if (!camera) return std::nullopt;
  Ray ray = camera->ScreenRay(event.position);
  Vec3 back = -(object.Rotation() * Vec3(0, 0, 1));
  // A vector too short to normalize becomes zero, which makes the denominator zero and ends in no
  // hit, not in NaN.
  back = glm::length(back) < 1e-5f ? Vec3(0) : glm::normalize(back);
  float denominator = glm::dot(back, ray.direction);
  float tolerance = std::max(1e-6f * std::abs(denominator), 8 * std::numeric_limits<float>::min());
  if (std::abs(denominator) <= tolerance) return std::nullopt;
  float distance = glm::dot(object.Position() - ray.origin, back) / denominator;
  // A negative distance means that the plane lies behind the start of the ray.
  if (distance < 0) return std::nullopt;
  return ray.At(distance);
}

}  // namespace

// The rotator and the action refer to each other, so the rotator's methods that call the action
// are defined after both classes.
class InfluenceAction;

// Turns a node with the finger, and lets it coast on. Speeds are in radians a frame.
class InfluenceRotator : public Component {
 public:
  Ref<Node> node;
  Ref<InfluenceAction> action;
  float friction = 0, sleepVelocity = 0, maxVelocity = 0, minVelocity = 0, minForStop = 0;
  float angularVelocity = 0;
  bool dragging = false, dragged = false;

  void Listen(bool on);

 private:
  // Lies outside the -180 to 180 that GetHitAngle returns, so it can't be mistaken for a measured
  // angle.
  static constexpr float NoAngle = -999;

  // Angle of the finger around the node's origin, in degrees, or nothing if the ray misses the
  // plane. It is measured in the node's frame as BeginDrag stored it: with the live matrix, the
  // wheel's own turn would cancel the movement of the finger.
  std::optional<float> GetHitAngle(const PointerEvent& event) const {
    std::optional<Vec3> hit = HitOnPlane(event, node->Object());
    if (!hit) return std::nullopt;
    Vec3 local = _worldToLocal * Vec4(*hit, 1);
    return std::atan2(local.y, local.x) * DegreesPerRadian;
  }

  // The wheel begins by turning at sleepVelocity. Nothing else sets that speed, so after a press
  // the idle turn does not come back by itself.
  void OnFirstFrame() override {
    dragging = dragged = false;
    angularVelocity = sleepVelocity;
  }
  void OnFrame() override;
  // Takes the handlers off the mesh and lets go of the camera, which may still be held if the
  // component goes during a press.
  void OnDestroy() override {
    Listen(false);
    _cameraHold.Release();
  }
  void Down(const PointerEvent& event);
  void Up(const PointerEvent&) {
    dragging = false;
    _cameraHold.Release();
  }
  void BeginDrag(const PointerEvent& event) {
    _worldToLocal = glm::inverse(node->Object().LocalToWorld());
    // The offset between wheel and finger, so that the wheel doesn't jump when caught. With the
    // node at 30 degrees and the finger at 10 it is 20; a finger at 50 then puts the node at 70.
    _startAngle = node->LocalRotation().z - GetHitAngle(event).value_or(0);
    angularVelocity = 0;
  }
  void Drag(const PointerEvent& event);
  void EndDrag(const PointerEvent&) {
    dragging = false;
    // Set here and not on release, so that a press without a drag never leads to "Stop".
    dragged = true;
  }
  void SetAngle(float z) {
    Vec3 angles = node->LocalRotation();
    node->SetLocalRotation({angles.x, angles.y, z});
  }

  float _startAngle = 0, _previousAngle = NoAngle;
  BookCameraHold _cameraHold;
  Mat4 _worldToLocal{1};

  ENGINE_COMPONENT(InfluenceRotator, Component);
};

// With "influence_type" "spin" its "object" becomes a wheel whose turn drives the Transform
// actions linked from "Update", halfway round being their end; with "move" a tap sends the node
// towards the tapped point through them.
class InfluenceAction : public BaseAction {
 public:
  enum class Type { Spin, Move };

  void Initialize(const Hashtable& data) override {
    BaseAction::Initialize(data);
    // Anything but "move" means a wheel.
    _type = data.Get("influence_type", "spin") == std::string("move") ? Type::Move : Type::Spin;
    friction = data.GetFloat("friction");
    sleepVelocity = data.GetFloat("sleep_velocity");
    maxVelocity = data.GetFloat("max_velocity");
    minVelocity = data.GetFloat("min_velocity");
    minForStop = data.GetFloat("min_for_stop");
    _banRotation = data.Get("ban_rotation", false);
    _banX = data.Get("ban_x", false);
    _banY = data.Get("ban_y", false);
  }

  void Start() override {
    // Takes off what an earlier Start has added, so that a restart doesn't listen or count twice.
    StopPlaying();
    if (!targetNode || !targetNode->meshComponent) return;
    MeshComponent& mesh = *targetNode->meshComponent;
    if (_type == Type::Move) {
      // The count is read before AddEvent and written after it, so that the net change is exactly
      // one, whatever AddEvent does to it. StopPlaying does the same in reverse.
      int count = mesh.ColliderReferenceCount();
      mesh.AddEvent(PointerEventType::Click, this, &InfluenceAction::Tapped);
      mesh.SetColliderReferenceCount(count + 1);
      _listening = targetNode->meshComponent;
      for (const Ref<TransformAction>& driven : Driven()) driven->StopPlaying();
      return;
    }
    mesh.SetColliderReferenceCount(mesh.ColliderReferenceCount() + 1);
    _rotator = targetNode->Object().AddComponent<InfluenceRotator>();
    _rotator->node = targetNode;
    _rotator->action = this;
    // Copied by position: both lists must keep the same order.
    std::tie(_rotator->friction, _rotator->sleepVelocity, _rotator->maxVelocity,
             _rotator->minVelocity, _rotator->minForStop) =
        std::tie(friction, sleepVelocity, maxVelocity, minVelocity, minForStop);
    _rotator->Listen(true);
    // The tweens are built on the first Start and kept for later ones. Each is started and stopped
    // at once, since the angle of the wheel, not time, is to move it through SetProgress.
    if (!_prepared) {
      _prepared = true;
      for (const Ref<TransformAction>& driven : Driven()) {
        if (!driven->SetupTweens()) continue;
        std::vector<TweenUI::Handle> prepared = driven->Tweens();
        for (const TweenUI::Handle& tween : prepared) {
          if (!tween) continue;
          tween->Start();
          tween->Stop();
        }
        _tweens.push_back(prepared);
      }
    }
  }

  void StopPlaying() override {
    // The mesh listened to is remembered, so the handler leaves the mesh that it was put on.
    // Exchanging the fields for null makes a second call harmless.
    if (Ref<MeshComponent> mesh = std::exchange(_listening, nullptr)) {
      int count = mesh->ColliderReferenceCount();
      mesh->RemoveEvent(PointerEventType::Click, this, &InfluenceAction::Tapped);
      mesh->SetColliderReferenceCount(count - 1);
    }
    if (Ref<InfluenceRotator> rotator = std::exchange(_rotator, nullptr)) {
      if (targetNode && targetNode->meshComponent) {
        MeshComponent& mesh = *targetNode->meshComponent;
        mesh.SetColliderReferenceCount(mesh.ColliderReferenceCount() - 1);
      }
      rotator->DestroyComponent();
    }
    BaseAction::StopPlaying();
  }

  // Puts the prepared tweens at a point from 0 to 1; the rotator calls it from OnFrame.
  void UpdateSpinProgress(float progress) {
    for (const auto& prepared : _tweens) {
      for (const TweenUI::Handle& tween : prepared) {
        if (tween) tween->SetProgress(progress);
      }
    }
  }

  // Sends the first target node of each driven action to the point. "Start" fires once a tap,
  // before any of them moves.
  void SetMovePosition(Vec3 p) {
    InvokeRelations("Start");
    for (const Ref<TransformAction>& driven : Driven()) {
      if (driven->targetNodes.empty() || !driven->targetNodes.front()) continue;
      Node& moved = *driven->targetNodes.front();
      Vec3 q = moved.Object().Position();
      if (!_banRotation) {
        Vec3 angles = moved.Object().LocalAngles();
        // Turns the node about its y axis by the side of the tap: with the node at x 5, a tap at x
        // 2 gives 0 and one at x 8 gives 180. An equal x also gives 180.
        moved.Object().SetLocalAngles({angles.x, p.x < q.x ? 0 : 180, angles.z});
      }
      driven->StopPlaying();
      // A banned axis keeps the node's present coordinate, so it adds nothing to the distance
      // below.
      Vec3 target(_banX ? q.x : p.x, _banY ? q.y : p.y, p.z);
      driven->Retarget(target);
      // Here maxVelocity is distance per unit of the action's time, not radians: 6 units at 3 take
      // a time of 2. At zero the action keeps its own time, which also avoids dividing by zero.
      if (maxVelocity != 0) driven->time = glm::length(target - q) / maxVelocity;
      driven->Start();
    }
  }

  float friction = 0, sleepVelocity = 0, maxVelocity = 0, minVelocity = 0, minForStop = 0;

 private:
  // Looks the actions up anew on each call, in the order of the relations; targets of other kinds
  // are left out.
  std::vector<Ref<TransformAction>> Driven() const {
    std::vector<Ref<TransformAction>> found;
    for (const Relation& relation : relations) {
      if (relation.exitPoint != "Update") continue;
      if (Ref<TransformAction> driven = TargetOf(relation).As<TransformAction>()) {
        found.push_back(driven);
      }
    }
    return found;
  }

  void Tapped(const PointerEvent& event) {
    if (!targetNode) return;
    if (std::optional<Vec3> hit = HitOnPlane(event, targetNode->Object())) SetMovePosition(*hit);
  }

  Type _type = Type::Spin;
  bool _banRotation = false, _banX = false, _banY = false, _prepared = false;
  Ref<MeshComponent> _listening;
  Ref<InfluenceRotator> _rotator;
  std::vector<std::vector<TweenUI::Handle>> _tweens;
};

// --- The wheel ---

void InfluenceRotator::Listen(bool on) {
  Ref<MeshComponent> mesh = node ? node->meshComponent : nullptr;
  if (!mesh) return;
  // Restored at the end, so that wiring leaves the collider count as it was; InfluenceAction does
  // the counting for the wheel.
  int count = mesh->ColliderReferenceCount();
  auto wire = [&](PointerEventType type, auto method) {
    on ? mesh->AddEvent(type, this, method) : mesh->RemoveEvent(type, this, method);
  };
  wire(PointerEventType::Down, &InfluenceRotator::Down);
  wire(PointerEventType::Up, &InfluenceRotator::Up);
  wire(PointerEventType::BeginDrag, &InfluenceRotator::BeginDrag);
  wire(PointerEventType::Drag, &InfluenceRotator::Drag);
  wire(PointerEventType::EndDrag, &InfluenceRotator::EndDrag);
  mesh->SetColliderReferenceCount(count);
}

void InfluenceRotator::Down(const PointerEvent&) {
  if (node->scene->IsPaused()) return;
  _cameraHold.Hold(*node->scene);
  // A press stops a coasting wheel, and forgetting the previous angle keeps the gap since the last
  // drag from counting as speed.
  angularVelocity = 0;
  _previousAngle = NoAngle;
  if (action) action->InvokeRelations("Start");
  dragging = true;
}

void InfluenceRotator::Drag(const PointerEvent& event) {
  KeepPageStill(*node->scene);
  std::optional<float> a = GetHitAngle(event);
  if (!a) return;
  SetAngle(*a + _startAngle);
  if (_previousAngle != NoAngle) {
    float d = _previousAngle - *a;
    // Takes the short way across the seam of atan2: from 179 to -179 the difference is 358, which
    // becomes -2.
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    // A frame counts as at least FrameSeconds long, so a very short one can't inflate the speed.
    float frameMs = std::max(Time::Delta(), Time::FrameSeconds) * 1000;
    // Older movement fades by a fifth with each drag event. A steady 2 degrees in frames of 20 ms
    // adds about 0.0087 each time and settles at five times that, about 0.044 radians or 2.5
    // degrees a frame.
    angularVelocity = angularVelocity * 0.8f + (d * -5 / DegreesPerRadian) / frameMs;
  }
  _previousAngle = *a;
}

void InfluenceRotator::OnFrame() {
  if (!node || node->scene->IsPaused()) return;
  if (!dragging) {
    SetAngle(node->LocalRotation().z + angularVelocity * DegreesPerRadian);
    // Friction spares the idle speed, which would otherwise die away.
    if (angularVelocity != sleepVelocity && angularVelocity != 0) angularVelocity *= friction;
    // Each direction is clamped on its own and zero is left alone, so a stopped wheel isn't pushed
    // on by minVelocity. std::clamp needs minVelocity to be no greater than maxVelocity.
    if (angularVelocity > 0)
      angularVelocity = std::clamp(angularVelocity, minVelocity, maxVelocity);
    if (angularVelocity < 0) {
      angularVelocity = std::clamp(angularVelocity, -maxVelocity, -minVelocity);
    }
    // Checked after the clamp, so a coasting wheel gets here only if minForStop is above
    // minVelocity. Clearing the flag makes "Stop" fire once a drag.
    if (dragged && std::abs(angularVelocity) < minForStop) {
      dragged = false;
      angularVelocity = 0;
      if (action) action->InvokeRelations("Stop");
    }
  }
  // Runs during a drag too, so the driven actions follow the finger. The angle is brought into 0
  // to 360 and folded at 180: 90 gives 0.5, 180 gives 1, and 270, like -90, gives 0.5 again.
  float a = std::fmod(node->LocalRotation().z, 360.f);
  if (a < 0) a += 360;
  if (action) action->UpdateSpinProgress((a > 180 ? 360 - a : a) / 180);
}

namespace {

const ActionKind<InfluenceAction> influence("Influence");

}  // namespace

}  // namespace BookPlayer
