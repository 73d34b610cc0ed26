// The actions that move nodes, and move them about the tree.
#include "bookplayer/Player.h"
#include "bookplayer/actions/motion/EaseNames.h"
#include "bookplayer/actions/motion/TransformAction.h"
#include "bookplayer/components/drawing/MeshComponent.h"
#include "bookplayer/model/Node.h"
#include "bookplayer/model/Project.h"
#include "bookplayer/model/Scene.h"
#include "bookplayer/model/TweenRotate.h"
#include "bookplayer/resources/RenderOrderManager.h"
#include "ui/tween/TweenUI.h"

namespace BookPlayer {

bool TransformAction::SetupTweens() {
  // Tweens already made are kept, so repeated calls neither build a second set nor note new
  // initial values.
  if (!_tweens.empty()) return true;
  // Tested before anything is changed: one missing node leaves the action without any tweens.
  if (std::ranges::any_of(targetNodes, [](const Ref<Node>& node) { return !node; })) return false;
  _tweens.resize(targetNodes.size());
  _initial.clear();
  for (const Ref<Node>& node : targetNodes) _initial.push_back(ValueOf(*node));
  // The handles stay null here, which Start() takes as nothing to do.
  if (_type != "rotation" && _type != "scale" && _type != "position") return true;

  for (size_t i = 0; i < targetNodes.size(); ++i) {
    Node& node = *targetNodes[i];
    // With an offset of 3 a node at 5 ends at 8; without "is_offset" it ends at 3.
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
      // The noted values are local, so a move in the world must add its offset to the world
      // position instead. A node at local x 5 under an unscaled, unturned parent at 100 ends at
      // 108 for an offset of 3, not at 8.
      if (!_isLocal) end = _isOffset ? targetVector + node.Object().Position() : targetVector;
      if (Ref<MeshComponent> mesh = node.meshComponent) {
        // The drawing order is refreshed at each step, as the node moves, and not just at the end.
        tween->OnUpdate(this, [this, mesh] {
          if (mesh) player->renderOrderManager->UpdatePosition(mesh);
        });
      }
    }
    tween->To(end)->SetLoop(_loop)->SetPingPong(_pingPong)->Ease(_ease);
    tween->Tags({"transform", scene->tweenSceneTag});
    if (scene->IsPaused()) tween->Pause();
    _tweens[i] = tween;
  }
  return true;
}

// Moves its "object" under the node or scene "object2", or to the top of its own scene, where it
// stays until the page is next shown.
class SetParentAction : public BaseAction {
  void Initialize(const Hashtable& data) override {
    BaseAction::Initialize(data);
    _parentId = NumberOf(data["object2"], -1);
  }

  void Initialize(const BaseAction& source) override {
    BaseAction::Initialize(source);
    _parentId = static_cast<const SetParentAction&>(source)._parentId;
  }

  void Start() override {
    BaseAction::Start();
    if (targetNode) MoveUnder(*targetNode);
    Complete();
  }

  void MoveUnder(Node& node) {
    // A negative number is never looked up. That case and a number that finds nothing both lead to
    // the scene.
    Ref<BaseBehaviour> parent = _parentId < 0 ? nullptr : project->Find<BaseBehaviour>(_parentId);
    if (!parent) parent = scene;
    if (parent == node.parent) return;
    // A node cannot go below itself.
    for (Ref<BaseBehaviour> above = parent; above; above = above->parent) {
      // Walks from the new parent up to the root. Meeting the node there means the move would
      // close a loop in the tree, so nothing is done.
      if (above.Get() == &node) return;
    }
    // The first of the page's moves of a node knows where it belongs.
    auto knows = [&node](const Ref<BaseAction>& action) {
      Ref<SetParentAction> other = action.As<SetParentAction>();
      return other && std::ranges::any_of(other->_moved, [&node](const Move& move) {
               return move.node.Get() == &node;
             });
    };
    // Looks through all SetParent actions of the page, this one included. If one takes a node from
    // P to Q and another from Q to R, only the first notes a place, P, and the reset leads
    // straight back there.
    if (std::ranges::none_of(scene->allSceneActions, knows)) {
      auto& siblings = node.parent->children;
      auto at = std::ranges::find(siblings, Ref<BaseBehaviour>(node));
      // Must come before Reparent(), which takes the node out of the list that the index refers
      // to.
      _moved.push_back({node, node.parent, static_cast<size_t>(at - siblings.begin()),
                        node.Object().SiblingIndex()});
    }
    Reparent(node, *parent, std::nullopt, Keep::World);
  }

  // The page is shown as its data has it, whatever was moved the last time.
  void ResetAction() override {
    BaseAction::ResetAction();
    // Undone last move first, so each index fits the list it was taken from. From [a, b, c], a
    // leaves at index 0, then b at index 0 of [b, c]. Putting back b and then a gives [a, b, c];
    // the other way round would give [b, a, c].
    for (auto move = _moved.rbegin(); move != _moved.rend(); ++move) {
      if (!move->node || !move->parent) continue;
      Reparent(*move->node, *move->parent, move->index, Keep::Local);
      move->node->Object().SetSiblingIndex(move->objectIndex);
    }
    _moved.clear();
  }

  void Reparent(Node& node, BaseBehaviour& parent, std::optional<size_t> index, Keep keep) {
    // The node leaves its old list before the place in the new one is worked out, which matters
    // when both are the same list.
    if (node.parent) std::erase(node.parent->children, Ref<BaseBehaviour>(node));
    auto& siblings = parent.children;
    // No index means the end, and one beyond the end is cut to it: 5 in a list of three becomes 3.
    siblings.insert(siblings.begin() + std::min(index.value_or(siblings.size()), siblings.size()),
                    Ref<BaseBehaviour>(node));
    node.parent = parent;
    node.Object().SetParent(parent.Object(), keep);
    node.UpdateVisibility();
    scene->UpdateHierarchyOrder();
    for (const Ref<BaseBehaviour>& top : scene->children) {
      if (top && top->meshComponent) player->renderOrderManager->UpdatePosition(top->meshComponent);
    }
  }

  struct Move {
    Ref<Node> node;
    Ref<BaseBehaviour> parent;
    // The place among the parent's children; objectIndex is the place among the scene objects,
    // which is restored separately.
    size_t index = 0;
    int objectIndex = 0;
  };

  int _parentId = -1;
  // Where each node that it moved was first.
  std::vector<Move> _moved;
};

namespace {

const ActionKind<TransformAction> transform("Transform");
const ActionKind<SetParentAction> setParent("SetParent");

}  // namespace

}  // namespace BookPlayer
