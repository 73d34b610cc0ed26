/*
 * Clones a whole Component action, with its nested actions and the nodes they drive, as one group
 * that lives and dies together. The first start that finds the Component collects the nodes; each
 * start then copies the nodes, clones the action tree onto them, rewires the relations between the
 * clones, sets the optional timer and only then starts the Component's clone. The map from
 * original to copied nodes links the first two steps, and the map from original to copied actions
 * links the next two. Groups end through DestroyGroup, whether by "Destroy", by the timer or by
 * StopPlaying.
 */
#include <list>
#include <map>
#include <set>

#include "bookplayer/Player.h"
#include "bookplayer/actions/flow/FlowActions.h"
#include "bookplayer/components/controls/TapZoneComponent.h"
#include "bookplayer/components/drawing/FrameAnimationComponent.h"
#include "bookplayer/components/drawing/MeshComponent.h"
#include "bookplayer/components/drawing/ParticlesComponent.h"
#include "bookplayer/model/Node.h"
#include "bookplayer/model/Project.h"
#include "bookplayer/model/Scene.h"
#include "ui/tween/TweenUI.h"

namespace BookPlayer {

// Copies the nodes that a "Component" action (its "action") drives, together with that action and
// all inside it, and starts the copy; each start adds a group. A group goes when its own Component
// copy reaches the entry "Destroy", after "delay" seconds, or when this stops. With
// "spawn_at_scane" the copies stand at the top of the page.
class InstantiateGroupAction : public BaseAction {
  // The kinds that a group takes along. A "DragPath" is copied as a plain "Drag".
  static bool CanCopy(std::string_view kind) {
    static const std::set<std::string_view> kinds = {
        "Component", "ComponentIn", "ComponentOut", "Particle",  "Transform", "HideShow",
        "Sender",    "Trigger",     "Animate",      "ToolTip",   "TimeLine",  "Timer",
        "Random",    "TapTween",    "SetParent",    "Condition", "Tunnel",    "Dispatcher",
        "Audio",     "Drag",        "DragPath"};
    return kinds.contains(kind);
  }

  // One copy of everything. The nodes are just the topmost copies, whose children go with them,
  // while the actions are a flat list of the whole cloned tree, parents before children.
  struct Group {
    // Lets the timer find its group again without holding an iterator to it.
    int serial = 0;
    TweenUI::Handle destroyTimer;
    Ref<BaseAction> baseAction;
    std::vector<Ref<Node>> nodes;
    std::vector<ActionPtr> actions;
  };

  void Initialize(const Hashtable& data) override {
    BaseAction::Initialize(data);
    _actionId = NumberOf(data["action"], -1);
    _spawnAtScene = data.Get("spawn_at_scane", false);
    _delay = data.GetFloat("delay", -1);
  }

  void InvokeMethod(std::string_view name) override {
    if (name != "Destroy") return BaseAction::InvokeMethod(name);
    if (!_action) return;
    // A relation that leads out of the Component still leads to this action in the clone, so the
    // calling action tells which group has finished. A call from any other action, the original
    // Component included, destroys nothing.
    auto own = std::ranges::find_if(_groups, [this](const Group& group) {
      return callingAction && group.baseAction == callingAction;
    });
    if (own != _groups.end()) DestroyGroup(own);
  }

  void StopPlaying() override {
    BaseAction::StopPlaying();
    while (!_groups.empty()) DestroyGroup(_groups.begin());
  }

  void Start() override {
    Ref<BaseAction> found = project->Find<BaseAction>(_actionId);
    // An id that leads to another kind of action counts as none: no group is made, but "Start" and
    // "Complete" still fire.
    _action = found && found.As<ComponentAction>() ? found : nullptr;
    if (_action && !_nodesFound) FindNodes();
    InstantiateOne();
    InvokeRelations("Start");
    InvokeRelations("Complete");
  }

  // --- What is copied ---

  void FindNodes() {
    _nodesFound = true;
    std::vector<Ref<Node>> collected;
    auto collect = [&](const Ref<Node>& node) {
      if (node && std::ranges::find(collected, node) == collected.end()) collected.push_back(node);
    };
    auto walk = [&](auto& self, const BaseAction& action) -> void {
      // A time line adds neither its own nodes nor those of its children. CloneAction likewise
      // leaves its targets alone.
      if (action.type == "TimeLine") return;
      if (action.targetNode) {
        collect(action.targetNode);
      } else {
        for (const Ref<Node>& node : action.targetNodes) collect(node);
      }
      for (const Ref<BaseAction>& child : action.actions) {
        if (child) self(self, *child);
      }
    };
    walk(walk, *_action);

    auto isCollected = [&](const BaseBehaviour* behaviour) {
      return std::ranges::any_of(collected,
                                 [&](const Ref<Node>& n) { return n.Get() == behaviour; });
    };
    // Keeps only nodes with no collected node above them, at any depth, since a copied parent
    // brings its children along. If A, B under A and a separate C are collected, A and C are
    // cloned and B comes with A; cloning B too would make it twice.
    for (const Ref<Node>& node : collected) {
      bool under = false;
      for (Ref<BaseBehaviour> above = node->parent; above && !under; above = above->parent) {
        under = isCollected(above.Get());
      }
      if (under) continue;
      _nodesToClone.push_back(node);
      _subNodesToClone.push_back(node);
      for (const Ref<BaseBehaviour>& below : node->ChildrenEnumerator()) {
        Ref<Node> child = below.As<Node>();
        if (child && std::ranges::find(_subNodesToClone, child) == _subNodesToClone.end()) {
          _subNodesToClone.push_back(child);
        }
      }
    }
  }

  // The special kinds are tested first, as "mesh" is the answer for whatever is left.
  static const char* CopyKey(const MeshComponent& mesh) {
    if (dynamic_cast<const FrameAnimationComponent*>(&mesh)) return "frame_animation";
    if (dynamic_cast<const ParticlesComponent*>(&mesh)) return "particles";
    if (dynamic_cast<const TapZoneComponent*>(&mesh)) return "tapzone";
    return "mesh";
  }

  // --- Making a group ---

  void InstantiateOne() {
    if (!_action) return;
    for (const Ref<Node>& node : _subNodesToClone) {
      if (!node || !node->meshComponent) continue;
      // Written into the original's own data, from which the copy is built below. It is refreshed
      // at each start, so a group takes the look the nodes have now.
      node->data.Set("components",
                     Hashtable{{CopyKey(*node->meshComponent), node->meshComponent->CopyForm()}});
    }

    Group& group = _groups.emplace_back();
    group.serial = ++_serials;
    std::map<const BaseBehaviour*, Ref<Node>> copies;
    for (const Ref<Node>& original : _nodesToClone) {
      if (!original) continue;
      Ref<BaseBehaviour> parent = _spawnAtScene ? Ref<BaseBehaviour>(scene) : original->parent;
      if (!parent) continue;
      Ref<Node> copy = parent->CreateChild<Node>(original->data);
      parent->instantiatedChildren.push_back(copy);
      for (const Ref<BaseBehaviour>& below : copy->ChildrenEnumerator()) {
        Ref<Node> each = below.As<Node>();
        if (!each) continue;
        // The copied child's id is looked up in the project to find the original that serves as
        // its key.
        if (Ref<Node> source = project->Find<Node>(each->id)) copies[source.Get()] = each;
      }
      SceneObject& object = copy->Object();
      // Inactive while it is being set up, and active again once place, opacity and visibility are
      // right.
      object.SetActive(false);
      copy->Reset();
      // Position and rotation are those in the world, because the new parent may be the page. They
      // are set after Reset, so that Reset cannot undo them.
      object.SetPosition(original->Object().Position());
      object.SetRotation(original->Object().Rotation());
      object.SetLocalScale(original->Object().LocalScale());
      copy->SetOpacity(original->Opacity());
      copy->SetVisible(true);
      copies[original.Get()] = copy;
      group.nodes.push_back(copy);
      object.SetActive(true);
    }

    std::vector<std::pair<const BaseAction*, BaseAction*>> made;
    std::map<const BaseAction*, BaseAction*> copyOf;
    Ref<BaseAction> base = CloneAction(nullptr, *_action, copies, group, made, copyOf);
    if (base) {
      group.baseAction = base;
      // A second pass, since a relation may lead to an action that is cloned later than its
      // source. If A leads to B and both were cloned, the copy of A leads to the copy of B; if A
      // leads to an action outside the group, its copy leads to that same action.
      for (const auto& [source, copy] : made) {
        for (const Relation& relation : source->relations) {
          Ref<BaseAction> target = source->TargetOf(relation);
          auto copied = copyOf.find(target.Get());
          copy->relations.push_back({.actionId = relation.actionId,
                                     .action = copied != copyOf.end() ? copied->second : target,
                                     .inPoint = relation.inPoint,
                                     .exitPoint = relation.exitPoint});
        }
      }
    }
    // The default of -1, like 0, sets no timer.
    if (_delay > 0) {
      int serial = group.serial;
      group.destroyTimer = TweenUI::Delay(_delay, this, [this, serial] {
                             // The group may have gone by another way in the meantime, in which
                             // case its serial is no longer found.
                             auto found = std::ranges::find(_groups, serial, &Group::serial);
                             if (found != _groups.end() && found->destroyTimer) DestroyGroup(found);
                           })->Tags({scene->tweenSceneTag});
      group.destroyTimer->Start(this);
      if (scene->IsPaused()) group.destroyTimer->Pause();
    }
    // Comes last, as the clone may run through to "Destroy" at once and take the group with it.
    // The group must not be used after this.
    if (base) base->Start();
  }

  // Clones one action and then its children, recording each in the group, in the ordered list and
  // in the lookup map. A kind that cannot be copied is logged and gives null, and its children are
  // not visited.
  Ref<BaseAction> CloneAction(Ref<BaseAction> parentCopy, const BaseAction& source,
                              const std::map<const BaseBehaviour*, Ref<Node>>& copies, Group& group,
                              std::vector<std::pair<const BaseAction*, BaseAction*>>& made,
                              std::map<const BaseAction*, BaseAction*>& copyOf) {
    if (!CanCopy(source.type)) {
      Log::Error("Not Implemented: BookPlayer::{}", ShortName(typeid(source)));
      return nullptr;
    }
    ActionPtr copy;
    if (source.type == "DragPath") {
      copy = BaseAction::Create("Drag", *scene);
      if (copy) copy->Initialize(source);
    } else {
      copy = source.Copy();
    }
    if (!copy) return nullptr;
    BaseAction& made_ = *copy;
    made.emplace_back(&source, &made_);
    copyOf[&source] = &made_;
    made_.parent = parentCopy;
    made_.scene = scene;
    made_.project = project;
    made_.player = player;
    // Filled again by InstantiateOne when all clones exist.
    made_.relations.clear();

    // A node that was not cloned stands for itself, so an action may still drive something outside
    // the group.
    auto copyOfNode = [&](const Ref<Node>& node) -> Ref<Node> {
      auto found = node ? copies.find(node.Get()) : copies.end();
      return found != copies.end() ? found->second : node;
    };
    if (source.type == "TimeLine") {
      made_.Prepare();
      made_.Awake();
    } else {
      // As the ids are cleared before Prepare and Awake, the targets have to be set by hand
      // afterwards.
      made_.targetObjectId = -1;
      made_.targetObjectIds.clear();
      made_.Prepare();
      made_.Awake();
      made_.targetNode = copyOfNode(source.targetNode);
      made_.targetNodes.clear();
      for (const Ref<Node>& node : source.targetNodes)
        made_.targetNodes.push_back(copyOfNode(node));
    }
    // Refers to the object itself, and so still holds after the pointer moves into the group.
    Ref<BaseAction> kept = &made_;
    group.actions.push_back(std::move(copy));
    for (const Ref<BaseAction>& child : source.actions) {
      if (!child) continue;
      // A child that could not be cloned goes in as null, so whoever walks this list must test for
      // it.
      made_.actions.push_back(CloneAction(kept, *child, copies, group, made, copyOf));
    }
    return kept;
  }

  void DestroyGroup(std::list<Group>::iterator at) {
    // Taken out of the list before anything is stopped. Whatever the stopping sets off no longer
    // finds this group, and so cannot destroy it a second time.
    Group group = std::move(*at);
    _groups.erase(at);
    if (TweenUI::Handle timer = std::exchange(group.destroyTimer, nullptr)) timer->Stop();
    for (const ActionPtr& action : group.actions) {
      if (action) action->StopPlaying();
    }
    for (const Ref<Node>& node : group.nodes) {
      if (!node) continue;
      if (node->parent) std::erase(node->parent->instantiatedChildren, Ref<BaseBehaviour>(node));
      node->Object().Destroy();
    }
  }

  int _actionId = -1;
  bool _spawnAtScene = false, _nodesFound = false;
  float _delay = -1;
  Ref<BaseAction> _action;
  std::vector<Ref<Node>> _nodesToClone, _subNodesToClone;
  // A list, so that adding or erasing one group leaves references to the others valid.
  std::list<Group> _groups;
  int _serials = 0;
};

namespace {

const ActionKind<InstantiateGroupAction> instantiateGroup("InstantiateGroup");

}  // namespace

}  // namespace BookPlayer
