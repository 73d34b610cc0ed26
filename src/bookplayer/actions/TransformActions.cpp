// The actions that move nodes, and move them about the tree.
#include "bookplayer/Player.h"
#include "bookplayer/actions/BaseAction.h"
#include "bookplayer/actions/EaseNames.h"
#include "bookplayer/components/MeshComponent.h"
#include "bookplayer/model/Node.h"
#include "bookplayer/model/Project.h"
#include "bookplayer/model/Scene.h"
#include "bookplayer/model/TweenRotate.h"
#include "bookplayer/resources/RenderOrderManager.h"
#include "ui/tween/TweenUI.h"

namespace BookPlayer {

// Takes the position, rotation or scale of its "objects" to "target_vector", or by it with
// "is_offset", over "time"; there and back with "ping_pong", for ever with "loop".
class TransformAction : public BaseAction {
 public:
  void Initialize(const Hashtable& data) override {
    BaseAction::Initialize(data);
    _type = data.Get("transform_type", "");
    _loop = data.Get("loop", false);
    _pingPong = data.Get("ping_pong", false);
    _isLocal = data.Get("is_local", true);
    _isOffset = data.Get("is_offset", false);
    _resetOnStop = data.Get("reset_on_stop", false);
    std::optional<TweenUI::EaseType> ease = EaseOf(data);
    if (!ease) return;
    _ease = *ease;
    targetVector = data.Get("target_vector", Vec3(0));
    // Book data gives angles in radians, while the nodes are turned in degrees: 1.5708 becomes 90.
    if (_type == "rotation") targetVector = glm::degrees(targetVector);
  }

  void Initialize(const BaseAction& source) override {
    BaseAction::Initialize(source);
    // The cast relies on the source being of the same kind, as Copy ensures. The vector is already
    // in degrees and must not be converted again; running state is not taken over, so the copy is
    // at rest.
    const auto& other = static_cast<const TransformAction&>(source);
    std::tie(_type, _loop, _pingPong, _isLocal, _isOffset, _resetOnStop, _ease, targetVector) =
        std::tie(other._type, other._loop, other._pingPong, other._isLocal, other._isOffset,
                 other._resetOnStop, other._ease, other.targetVector);
  }

  void Start() override {
    // A start while it plays is ignored: it neither begins again nor fires an exit. Without
    // targets nothing fires either, not even "Complete".
    if (targetNodes.empty() || _playing) return;
    // Set before the exit fires, so that a relation leading back to this Start ends at the test
    // above.
    _playing = true;
    BaseAction::Start();
    DropTweens();
    if (!SetupTweens()) return;

    // All tweens run for the same time, so the last one speaks for the group: with three targets
    // "Complete" fires once, not three times.
    auto last = std::ranges::find_if(_tweens.rbegin(), _tweens.rend(),
                                     [](const TweenUI::Handle& tween) { return bool(tween); });
    // Reached when the type is none of the three: two targets then give two null handles, and the
    // action completes at once, even with "loop".
    if (last == _tweens.rend()) return Complete();
    TweenUI::Handle& final = *last;
    if (_loop) {
      final->OnRepeat(this, [this] {
        // Puts every target back where the run began before the next round and before relations
        // hear of it.
        ResetState();
        InvokeRelations("Repeat");
      });
    } else {
      final->OnStop(this, [this] { _playing = false; });
      final->OnComplete(this, [this] {
        // When the last tween ends, the others are finished and not merely stopped, so that each
        // target arrives. The list is emptied first, so the stop within Complete finds nothing
        // left to drop.
        for (const TweenUI::Handle& tween : std::exchange(_tweens, {})) {
          if (tween) tween->Finish();
        }
        Complete();
      });
    }
    if (_pingPong) final->OnReverse(this, [this] { InvokeRelations("Reverse"); });
    // Walks a copy, because a callback that runs during a start may empty _tweens.
    for (const TweenUI::Handle& tween : std::vector(_tweens)) {
      if (tween) tween->Start();
    }
  }

  void Stop() override {
    // Before the first start _initial is empty, the sizes differ and nothing moves. The values are
    // kept after the end, so a stop that comes after completion still puts the targets back. This
    // happens before "Stop" fires, so its relations see the restored state.
    if (_resetOnStop && _initial.size() == targetNodes.size()) ResetState();
    BaseAction::Stop();
  }

  void StopPlaying() override {
    _playing = false;
    DropTweens();
  }

  void ResetAction() override {
    BaseAction::ResetAction();
    _playing = false;
  }

  // Where the influence of a finger sends it.
  Vec3 targetVector;

 private:
  void DropTweens() {
    // The member is emptied before any tween stops, so a callback that comes back here finds no
    // tweens.
    for (const TweenUI::Handle& tween : std::exchange(_tweens, {})) {
      if (tween) tween->Stop();
    }
  }

  // False when a target has gone.
  bool SetupTweens() {
    if (!_tweens.empty()) return true;
    if (std::ranges::any_of(targetNodes, [](const Ref<Node>& node) { return !node; })) return false;
    _tweens.resize(targetNodes.size());
    _initial.clear();
    // Taken anew at each start, so offsets add up: from x 100 with an offset of 50, the first run
    // ends at 150 and the second at 200.
    for (const Ref<Node>& node : targetNodes) _initial.push_back(ValueOf(*node));
    if (_type != "rotation" && _type != "scale" && _type != "position") return true;

    for (size_t i = 0; i < targetNodes.size(); ++i) {
      Node& node = *targetNodes[i];
      Vec3 end = _isOffset ? targetVector + _initial[i] : targetVector;
      std::shared_ptr<TweenUI::TweenVector3> tween;
      if (_type == "rotation") {
        auto rotate = TweenRotate::Rotate(node, time);
        rotate->DisableAngleFixing();
        tween = rotate;
      } else if (_type == "scale") {
        TweenUI::Finish(node.Object(), "tap-bounce");
        tween = TweenUI::Scale(node.Object(), time);
      } else {
        tween = TweenUI::Move(node.Object(), time);
        tween->SetLocal(_isLocal);
        // _initial is local, so a world target needs the world position. With an unturned,
        // unscaled parent at x 100, the node at local 10 and an offset of 5, the local end is 15
        // and the world end 115.
        if (!_isLocal) end = _isOffset ? targetVector + node.Object().Position() : targetVector;
        if (Ref<MeshComponent> mesh = node.meshComponent) {
          tween->OnUpdate(this, [this, mesh] {
            // The draw order depends on position and has to follow each step; the mesh may go
            // while the tween runs.
            if (mesh) player->renderOrderManager->UpdatePosition(mesh);
          });
        }
      }
      tween->To(end)->SetLoop(_loop)->SetPingPong(_pingPong)->Ease(_ease);
      tween->Tags({"transform", scene->tweenSceneTag});
      // A pause by tag reaches only the tweens that exist at that moment, so one made in a paused
      // scene has to be paused here.
      if (scene->IsPaused()) tween->Pause();
      _tweens[i] = tween;
    }
    return true;
  }

  Vec3 ValueOf(Node& node) const {
    if (_type == "rotation") return node.LocalRotation();
    if (_type == "scale") return node.Object().LocalScale();
    // Local even for a move in world space, because ResetState writes the value back as a local
    // one.
    return node.Object().LocalPosition();
  }

  void ResetState() {
    for (size_t i = 0; i < std::min(_initial.size(), targetNodes.size()); ++i) {
      const Ref<Node>& node = targetNodes[i];
      // A target may have gone since the start; the rest are still restored.
      if (!node) continue;
      if (_type == "rotation") {
        node->SetLocalRotation(_initial[i]);
      } else if (_type == "scale") {
        node->Object().SetLocalScale(_initial[i]);
      } else if (_type == "position") {
        node->Object().SetLocalPosition(_initial[i]);
      }
    }
  }

  std::string _type;
  bool _loop = false, _pingPong = false, _isLocal = true, _isOffset = false, _resetOnStop = false;
  bool _playing = false;
  TweenUI::EaseType _ease = TweenUI::EaseType::linear;
  // Index for index with targetNodes, as is _tweens once set up.
  std::vector<Vec3> _initial;
  std::vector<TweenUI::Handle> _tweens;
};

// Moves its "object" under the node or scene "object2", or to the top of its own scene, where it
// stays until the page is next shown.
class SetParentAction : public BaseAction {
  void Initialize(const Hashtable& data) override {
    BaseAction::Initialize(data);
    _parentId = NumberOf(data["object2"], -1);
  }

  void Initialize(const BaseAction& source) override {
    BaseAction::Initialize(source);
    // Without this a copy would keep -1 and move its node to the top of the scene.
    _parentId = static_cast<const SetParentAction&>(source)._parentId;
  }

  void Start() override {
    BaseAction::Start();
    if (targetNode) Move(*targetNode);
    // Completes whether or not anything moved, so the chain goes on.
    Complete();
  }

  void Move(Node& node) {
    Ref<BaseBehaviour> parent = _parentId < 0 ? nullptr : project->Find<BaseBehaviour>(_parentId);
    if (!parent) parent = scene;
    // A node that is already there keeps its place among its siblings.
    if (parent == node.parent) return;
    // A node cannot go below itself.
    for (Ref<BaseBehaviour> above = parent; above; above = above->parent) {
      // If B is a child of A and A is to go under B, the climb from B meets A and the tree stays
      // as it was.
      if (above.Get() == &node) return;
    }
    // The children lists, the parent reference and the scene objects describe one tree and must
    // change together; left in the old list, the node would have two parents.
    if (node.parent) std::erase(node.parent->children, Ref<BaseBehaviour>(node));
    parent->children.push_back(node);
    node.parent = parent;
    // The node keeps its place on the screen, so its local values change with the new parent.
    node.Object().SetParent(parent->Object(), Keep::World);
    node.UpdateVisibility();
    // Runs once the tree has its new shape, and before the draw positions of the top nodes are
    // renewed below.
    scene->UpdateHierarchyOrder();
    for (const Ref<BaseBehaviour>& top : scene->children) {
      if (top && top->meshComponent) player->renderOrderManager->UpdatePosition(top->meshComponent);
    }
  }

  int _parentId = -1;
};

namespace {

const ActionKind<TransformAction> transform("Transform");
const ActionKind<SetParentAction> setParent("SetParent");

}  // namespace

}  // namespace BookPlayer
