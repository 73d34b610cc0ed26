/*
 * Builds the boxes of a scene's action graph and passes control between them. A box is created by
 * its type, initialised, prepared once the nodes exist, and then driven through InvokeMethod.
 * Start, Stop and Complete end in InvokeRelations, which calls straight into the wired targets, so
 * a whole chain runs on one call stack. File-wide counters cut short a graph that loops, and
 * dropped actions wait in a shared list because they may still be on that stack.
 */
#include "bookplayer/actions/BaseAction.h"

#include "bookplayer/model/Node.h"
#include "bookplayer/model/Project.h"
#include "bookplayer/model/Scene.h"
#include "engine/tasks/Phase.h"
#include "ui/tween/TweenUI.h"

namespace BookPlayer {
namespace {

int64_t renderedFrameCount = 0;
int recursionCount = 0;
int directDepth = 0;

// FreeRetired moves the list out before destroying it, so an action retired by a destructor lands
// in a fresh list and is taken by the next round.
std::vector<std::unique_ptr<BaseAction>> retired;

// Freeing one may retire more.
void FreeRetired() {
  while (!retired.empty()) std::exchange(retired, {});
}

const FrameStep freeRetired(Phase::Input, FreeRetired);
const FrameStep forget(Phase::Shutdown, [] {
  FreeRetired();
  renderedFrameCount = 0;
});

bool IsCycling(int count) {
  if (count <= BaseAction::MAX_RECURSION_COUNT) return false;
  Log::Error("Actions cycling detected");
  return true;
}

}  // namespace

void RetireAction::operator()(BaseAction* action) const {
  action->EndLife();
  retired.emplace_back(action);
}

ActionPtr BaseAction::Create(std::string_view type, Scene& scene) {
  const ActionMaker* maker = Kinds<ActionMaker>::Find(type);
  if (!maker) return nullptr;
  ActionPtr action = Create(*maker, scene);
  action->type = type;
  return action;
}

ActionPtr BaseAction::Create(ActionMaker maker, Scene& scene) {
  ActionPtr action = maker();
  // Copy makes its twin with this maker, which is what guarantees that both are of the same kind.
  action->_maker = maker;
  action->player = scene.player;
  action->project = scene.project;
  action->scene = scene;
  return action;
}

ActionPtr BaseAction::Copy() const {
  ActionPtr copy = Create(_maker, *scene);
  copy->type = type;
  copy->Initialize(*this);
  return copy;
}

std::string BaseAction::LogName() const {
  return fmt::format("{} {}", ShortName(typeid(*this)), id);
}

void BaseAction::Initialize(const Hashtable& data) {
  // Relations are appended, not replaced. An entry with action 12, in "Start" and out "Complete"
  // starts action 12 when this one completes.
  for (const Hashtable& entry : ItemsOf<Hashtable>(data["relations"])) {
    relations.push_back({.actionId = entry.Get("action", 0),
                         .inPoint = entry.Get("in", ""),
                         .exitPoint = entry.Get("out", "")});
  }
  time = data.GetFloat("time");
  targetObjectId = data.Get("object", -1);
  targetObjectIds = ItemsOf<int>(data["objects"]);
}

void BaseAction::Initialize(const BaseAction& source) {
  relations = source.relations;
  time = source.time;
  targetObjectId = source.targetObjectId;
  targetObjectIds = source.targetObjectIds;
}

void BaseAction::Prepare() {
  callingAction = nullptr;
  if (targetObjectId >= 0) targetNode = project->Find<Node>(targetObjectId);
  targetNodes.clear();
  for (int nodeId : targetObjectIds) {
    // Ids that name no node are dropped, so an index into targetNodes need not match
    // targetObjectIds.
    if (Ref<Node> node = project->Find<Node>(nodeId)) targetNodes.push_back(node);
  }
  ForEachChild(&BaseAction::Prepare);
}

void BaseAction::Awake() { ForEachChild(&BaseAction::Awake); }

void BaseAction::AutoStart() {
  callingAction = nullptr;
  if (autoStart) Start();
}

void BaseAction::InvokeMethod(std::string_view name) {
  if (name == "Start" || name == "On") return Start();
  if (name == "Stop" || name == "Off") return Stop();
  if (name == "In") In();
}

void BaseAction::Start() { InvokeRelations("Start"); }

void BaseAction::Stop() {
  // The work is dropped before the exit fires: a relation may lead back to Start, and what begins
  // there must survive.
  StopPlaying();
  InvokeRelations("Stop");
}

void BaseAction::Complete() {
  StopPlaying();
  InvokeRelations("Complete");
}

void BaseAction::ResetAction() {
  StopPlaying();
  ForEachChild(&BaseAction::ResetAction);
}

void BaseAction::Pause() { TweenUI::Pause(scene->tweenSceneTag); }
void BaseAction::Unpause() { TweenUI::Unpause(scene->tweenSceneTag); }

Ref<BaseAction> BaseAction::TargetOf(const Relation& relation) const {
  // A null test would not do, as it cannot tell a target never given from one whose life has
  // ended.
  bool isGiven = relation.action.Lifetime().Id() != 0;
  return isGiven ? relation.action : project->Find<BaseAction>(relation.actionId);
}

bool BaseAction::HasRelation(std::string_view exitPoint) const {
  return std::ranges::find(relations, exitPoint, &Relation::exitPoint) != relations.end();
}

void BaseAction::InvokeRelations(std::string_view exitPoint) {
  for (const Relation& relation : relations) {
    if (relation.exitPoint != exitPoint) continue;
    // Its memory outlasts this call, even if the delivery ends its life.
    BaseAction* target = TargetOf(relation).Get();
    if (!target) continue;

    if (std::exchange(renderedFrameCount, Time::Frame()) != Time::Frame()) recursionCount = 0;
    // The 1000th delivery of a frame still goes through; the 1001st is refused, along with the
    // remaining relations of this exit.
    if (IsCycling(++recursionCount)) return;
    target->callingAction = this;
    target->InvokeMethod(relation.inPoint);
    // It holds only during the call, so a kind that needs its caller must read it before firing
    // exits that could lead back to it.
    target->callingAction = nullptr;
  }
}

void BaseAction::InvokeDirectly(const Relation& relation) {
  // Counts down on every way out, so calls made one after another do not add up; only a chain
  // nested more than 1000 deep is refused.
  struct Nesting {
    Nesting() { ++directDepth; }
    ~Nesting() { --directDepth; }
  } nesting;
  Ref<BaseAction> target = TargetOf(relation);
  if (target && !IsCycling(directDepth)) target->InvokeMethod(relation.inPoint);
}

}  // namespace BookPlayer
