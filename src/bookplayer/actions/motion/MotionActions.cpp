// The actions that watch nodes move.
#include "bookplayer/actions/BaseAction.h"
#include "bookplayer/components/drawing/MeshComponent.h"
#include "bookplayer/model/Node.h"

namespace BookPlayer {

// Fires "Enter" and "Exit" as one of its "objects" begins and ceases to overlap its "object".
class TriggerAction : public BaseAction {
  void Start() override {
    BaseAction::Start();
    if (_zone || !targetNode || !targetNode->meshComponent || targetNodes.empty()) return;
    _zone = targetNode->meshComponent;
    CountColliders(+1);
    MakeTrigger();
    _zone->onContactEnter.Add(this, [this](Collider3D& other) { Report(other, "Enter"); });
    _zone->onContactExit.Add(this, [this](Collider3D& other) { Report(other, "Exit"); });
  }

  void StopPlaying() override {
    if (!_zone) return;
    // Taking a collider away ends its contacts, which is nothing that happened on the page.
    _zone->onContactEnter.RemoveAllOf(this);
    _zone->onContactExit.RemoveAllOf(this);
    CountColliders(-1);
    _zone = nullptr;
  }

  // A zone that is hidden at the start gets its collider only when it is shown.
  void Update() override { MakeTrigger(); }

  void MakeTrigger() {
    if (_zone && _zone->GetCollider()) _zone->GetCollider()->SetTrigger(true);
  }

  void CountColliders(int change) {
    auto count = [change](const Ref<MeshComponent>& mesh) {
      if (mesh) mesh->SetColliderReferenceCount(mesh->ColliderReferenceCount() + change);
    };
    count(_zone);
    for (const Ref<Node>& node : targetNodes) {
      if (node) count(node->meshComponent);
    }
  }

  void Report(const Collider3D& other, std::string_view exit) {
    for (const Ref<Node>& node : targetNodes) {
      if (_zone && node && &node->Object() == &other.Object()) InvokeRelations(exit);
    }
  }

  // While it is active.
  Ref<MeshComponent> _zone;
};

// Tells which way its node has moved since the start before. The first start only takes note.
class CheckDirectionAction : public BaseAction {
  void Start() override {
    if (targetNode) {
      Vec2 now = targetNode->Object().Position();
      std::optional<Vec2> before = std::exchange(_position, now);
      if (!before) return;
      Vec2 way = now - *before;
      if (way.x != 0) InvokeRelations(way.x > 0 ? "Right" : "Left");
      if (way.y != 0) InvokeRelations(way.y > 0 ? "Up" : "Down");
      if (way == Vec2(0)) InvokeRelations("None");
    }
    BaseAction::Start();
  }

  void StopPlaying() override { _position.reset(); }

  std::optional<Vec2> _position;
};

namespace {

const ActionKind<TriggerAction> trigger("Trigger");
const ActionKind<CheckDirectionAction> checkDirection("CheckDirection");

}  // namespace
}  // namespace BookPlayer
